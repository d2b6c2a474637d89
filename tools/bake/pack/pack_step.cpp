#include "bake/pack/pack_step.h"

namespace Bake {

std::vector<Job> PlanPack(const Content& content) {
    std::vector<Job> jobs;
    for (const Path& source : content.List("pack")) {
        const Path target = source.lexically_relative("pack");
        jobs.push_back({.name = target.generic_string(), .inputs = {source}, .run = [=](Output& output) {
                            output.Write(target, content.Read(source));
                        }});
    }
    return jobs;
}

}  // namespace Bake
