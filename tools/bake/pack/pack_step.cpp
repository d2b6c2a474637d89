/*
 * Plans a copy job for each file listed under pack/ and for each statement in system_files.txt. A
 * job is named after its target, so two sources for one target clash as duplicate job names in the
 * runner.
 */
#include "bake/pack/pack_step.h"

#include "bake/pipeline/source_file.h"

namespace Bake {
namespace {

Job Copy(const Content& content, const Path& source, const Path& target) {
    return {.name = target.generic_string(), .inputs = {source}, .run = [=](Output& output) {
                output.Write(target, content.Read(source));
            }};
}

}  // namespace

std::vector<Job> PlanPack(const Content& content) {
    std::vector<Job> jobs;
    for (const Path& source : content.List("pack"))
        jobs.push_back(Copy(content, source, source.lexically_relative("pack")));
    for (const Statement& file : ReadStatements(content.FullPath("system_files.txt"))) {
        if (file.keyword.Text() != "copy") file.Fail("expected \"copy SOURCE TARGET\"");
        // SOURCE may be absolute: joining an absolute path to the content root leaves it
        // unchanged.
        jobs.push_back(Copy(content, file.Word(0).Text(), file.Word(1).Text()));
    }
    return jobs;
}

}  // namespace Bake
