/*
 * Tests the baking pipeline on real files in temporary folders: what is baked again, what is
 * removed, and how failures are reported. The Baker fixture holds two small sources and one step
 * that packs them, and its Bake method runs the steps and returns the counts that the tests
 * compare. The remaining tests call the tool runner and the PNG functions directly.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "bake/pack/pack_step.h"
#include "bake/pipeline/image.h"
#include "bake/pipeline/runner.h"
#include "bake/pipeline/source_file.h"
#include "bake/pipeline/tool.h"
#include "support/paths.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Baker : public testing::Test {
protected:
    Baker() {
        content_.Write("system_files.txt", "");
        content_.Write("pack/a.txt", "first");
        content_.Write("pack/deep/b.txt", "second");
    }

    // An empty `only` bakes everything. Errors pile up in errors_ over all the bakes of a test,
    // while the progress output is dropped.
    Summary Bake(std::vector<std::string> only = {}) {
        std::ostringstream progress;
        return Bake::Run(steps_, {.content = content_.Path(), .output = pack_.Path(), .only = only}, progress, errors_);
    }

    Testing::TempDir content_, pack_;
    std::vector<Step> steps_ = {{"pack", PlanPack, "version 1"}};
    std::ostringstream errors_;
};

TEST_F(Baker, BakesAgainOnlyWhatChanged) {
    EXPECT_EQ(Bake().baked, 2);
    EXPECT_EQ(pack_.Read("deep/b.txt"), "second");
    EXPECT_EQ(Bake().baked, 0);

    content_.Write("pack/a.txt", "fresh");
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(pack_.Read("a.txt"), "fresh");

    // A missing output is baked again although its source is unchanged.
    std::filesystem::remove(pack_.Path() / "deep/b.txt");
    EXPECT_EQ(Bake().baked, 1);

    // The new version outdates both jobs. The pattern lets only deep/b.txt through, which leaves
    // a.txt for the full bake after it.
    steps_[0].codeVersion = "version 2";
    EXPECT_EQ(Bake({"pack/deep/*"}).baked, 1);
    EXPECT_EQ(Bake().baked, 1);
}

TEST_F(Baker, RemovesWhatNoSourceMakesAnyMore) {
    Bake();
    std::filesystem::remove(content_.Path() / "pack/a.txt");
    Bake();
    EXPECT_FALSE(std::filesystem::exists(pack_.Path() / "a.txt"));
    EXPECT_EQ(pack_.Read("deep/b.txt"), "second");
}

TEST_F(Baker, NamesABadSourceAndBakesTheRest) {
    content_.Write("orc.look", "# An orc.\nskin #00ff00 # green\nsize tall\n");
    const auto plan = [](const Content& content) {
        // The source is read when the job runs, so the error belongs to the job and not to the
        // planning. The content is captured by value because the job outlives this call. Statement
        // 1 is the size, and its word 0 is "tall".
        const auto run = [=](Output&) { ReadStatements(content.FullPath("orc.look")).at(1).Word(0).Number(); };
        return std::vector<Job>{{.name = "orc", .inputs = {"orc.look"}, .run = run}};
    };
    steps_.push_back({"looks", plan});

    EXPECT_EQ(Bake().baked, 2);
    // The comment in the first line is no statement, but it counts as a line, hence the 3.
    EXPECT_THAT(errors_.str(), HasSubstr("orc.look:3: \"tall\" is not a number"));
    EXPECT_EQ(Bake().failed, 1) << "a failed job is never up to date";
    // A pattern that matches no job is itself counted as a failure.
    EXPECT_EQ(Bake({"misspelt"}).failed, 1);
}

TEST(BakerTools, AFailingToolIsQuotedBesideItsSource) {
    EXPECT_NO_THROW(RunTool("a.svg", {"true"}));
    EXPECT_THAT(
        [] {
            RunTool("a.svg", {"sh", "-c", "echo bad path >&2; exit 3"});
        },
        ThrowsMessage<BakeError>(HasSubstr("a.svg: sh failed: bad path")));
    // A tool that cannot be found is reported with the same exception as one that fails.
    EXPECT_THAT([] { RunTool("a.svg", {"no-such-tool"}); }, ThrowsMessage<BakeError>(HasSubstr("no-such-tool")));
}

TEST(BakerImages, BledColourSurvivesThePngFile) {
    Image image(3, 1);
    image.At(0, 0) = {200, 100, 50, 128};
    BleedColour(image, 1);
    const Testing::TempDir folder;
    folder.Write("a.png", EncodePng(image));
    // Bleeding by one pixel gives the neighbour the colour but leaves its alpha at 0; the third
    // pixel is out of reach and stays empty.
    EXPECT_EQ(ReadPng(folder.Path() / "a.png").pixels, (std::vector<Rgba>{{200, 100, 50, 128}, {200, 100, 50, 0}, {}}));

    // An opaque picture is stored without its alpha channel, and reads back the same.
    Image opaque(3, 2, {1, 2, 3, 255});
    // One odd pixel in the last corner shows up swapped rows or columns.
    opaque.At(2, 1) = {250, 0, 9, 255};
    folder.Write("b.png", EncodePng(opaque));
    // The colour type follows 8 bytes of signature, 8 of chunk header, 8 of width and height and 1
    // of bit depth; 2 stands for RGB without alpha.
    EXPECT_EQ(ReadFile(folder.Path() / "b.png")[25], 2) << "the PNG's colour type";
    EXPECT_EQ(ReadPng(folder.Path() / "b.png").pixels, opaque.pixels);
}

}  // namespace
}  // namespace Bake
