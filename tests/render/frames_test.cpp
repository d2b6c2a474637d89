/*
 * Tests sprite frames from bytes to cache: the binary layout read and written, the refusal of
 * damaged files, the shared cache with immediate and deferred loading, zip archives, and the
 * catalogue that gives animation slots their file names. One small byte table and the frame it
 * stands for serve several of the tests. The cache tests need a started stage, and write their
 * files before they load them.
 */
#include <set>

#include "engine/zip_file.h"
#include "platform/image_manager.h"
#include "render/animation/animation_catalogue.h"
#include "render/sprite/image_format.h"
#include "stage.h"

namespace Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using FrameCache = ImageMannagerImp<ImageFormat>;

// clang-format off
const Bytes kFrameFile = {
    0, 0, 0, 0,   1, 0, 0, 0,                  // reserved, flags
    255, 255, 255, 255,   2, 0, 0, 0,          // position
    3, 0, 0, 0,   2, 0, 0, 0,   2, 0, 0, 0,    // width, rows, texels
    1, 0, 2, 0, 3, 0,   4, 0, 5, 0, 6, 0,      // weapon point, body point
    7, 0, 8, 0,   1, 0,   9, 0, 10, 0, 11, 0,  // centre, one ruin helper
    1, 0, 3, 0,   0x34, 0x12, 200,   0x78, 0x56, 255,
    2, 0, 2, 0,
    5, 0, 251, 255,                            // depths
};
// clang-format on

const SpriteFrame kFrame{.positionX = -1,
                         .positionY = 2,
                         .width = 3,
                         .centre = {7, 8, 0},
                         .weaponPoint = {1, 2, 3},
                         .bodyPoint = {4, 5, 6},
                         .ruinHelpers = {{9, 10, 11}},
                         .rowStarts = {1, 2},
                         .rowEnds = {3, 2},
                         .texels = {0x1234, 0x5678},
                         .alphas = {200, 255},
                         .depths = {5, -5}};

// Changes one byte, so that a refusal has a single cause. The width begins at offset 16, the rows
// at 20, the texel count at 24, the helper count at 44, the first row at 52 and the second at 62.
// Numbers are little-endian, so the last byte of a field carries its sign.
Bytes With(std::size_t offset, std::uint8_t value) {
    Bytes file = kFrameFile;
    file[offset] = value;
    return file;
}

TEST(FrameFile, IsReadAndWrittenInItsByteLayout) {
    EXPECT_EQ(ReadSpriteFrame(kFrameFile), kFrame);
    EXPECT_EQ(WriteSpriteFrame(kFrame), kFrameFile);
    // Byte 4 belongs to the flags. With it cleared, the depth bytes left at the end are ignored,
    // not refused.
    EXPECT_TRUE(ReadSpriteFrame(With(4, 0)).value().depths.empty());
    // Byte 64 lowers the second row's end from 2 to 0. The reader puts it back to the start, 2, so
    // the frames compare equal.
    EXPECT_EQ(ReadSpriteFrame(With(64, 0)), kFrame) << "a row that ends before it starts is empty";
}

TEST(FrameFile, IsRefusedWhenShortOrAtOddsWithItsHeader) {
    for (std::size_t size = 0; size < kFrameFile.size(); ++size) {
        EXPECT_FALSE(ReadSpriteFrame(std::span(kFrameFile).first(size))) << size << " bytes";
    }
    // Width 2 is less than the first row's end of 3, byte 22 makes 100 * 65536 + 2 = 6553602 rows,
    // and byte 53 turns the start 1 into -255.
    const std::pair<const char*, Bytes> kCases[] = {
        {"span past the width", With(16, 2)}, {"negative width", With(19, 255)}, {"negative rows", With(23, 255)},
        {"too many rows", With(22, 100)},     {"too few texels", With(24, 1)},   {"too many texels", With(27, 100)},
        {"too many helpers", With(45, 100)},  {"negative start", With(53, 255)}, {"absurd position", With(15, 127)},
    };
    for (const auto& [what, file] : kCases) EXPECT_FALSE(ReadSpriteFrame(file)) << what;
}

TEST(FrameFile, HasItsHdTwinInTheFolderOfItsBody) {
    EXPECT_EQ(HighDefinitionFrameName("Towers\\TowerArcher\\Level1\\_0.png"), "Towers\\TowerArcher@2x\\Level1\\_0.png");
    EXPECT_EQ(HighDefinitionFrameName("Towers\\_0.png"), "Towers\\_0.png");
}

using Frames = Stage;

TEST_F(Frames, AreSharedWhileHeldAndReadAgainAfterwards) {
    Start();
    WriteFile("a/b.png", kFrameFile);
    auto frame = FrameCache::Instance()->LoadFromFile("a\\b.png");
    WriteFile("a/b.png", WriteSpriteFrame(Block(9, 9, kRed)));
    EXPECT_EQ(FrameCache::Instance()->LoadFromFile("a\\b.png"), frame);
    EXPECT_EQ(frame->Frame(), kFrame);

    frame.Reset();
    // The cache does not keep a frame alive by itself: once the last holder lets go, the entry is
    // gone and the next load reads the new file, 9 wide.
    EXPECT_FALSE(FrameCache::Instance()->GetImageById("a\\b.png"));
    EXPECT_EQ(FrameCache::Instance()->LoadFromFile("a\\b.png")->Frame().width, 9);
}

TEST_F(Frames, ThatAreMissingOrDamagedComeOutEmptyWithOneLogLine) {
    Start();
    WriteFile("short.png", std::span(kFrameFile).first(60));
    for (const char* name : {"missing.png", "short.png", kEmptyFrameName}) {
        const auto frame = FrameCache::Instance()->LoadFromFile(name);
        EXPECT_TRUE(frame->IsLoaded());
        EXPECT_EQ(frame->Frame().Rows(), 0);
    }
    EXPECT_EQ(log.Count("Can't open missing.png"), 1);
    EXPECT_EQ(log.Count("short.png"), 1);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(Frames, ThatWereDeferredKeepTheirBodyWaitingUntilTheyAreRead) {
    Start();
    WriteFrames(Kind::FencePointer, kFrame);
    AutoRef<CBody> body;
    {
        // The guard's scope covers only the creation of the body, so the loads after it read at
        // once.
        const SafeSwitchToImageModeImp<ImageFormat> deferred(ImageLoadingMode::Deferred);
        body = AddBody(Kind::FencePointer, {});
    }
    FrameCache::Instance()->LoadFromFile("Towers\\FencePointer\\0\\_0.png");
    EXPECT_EQ(LayerOf(body).Effect().GetWidth(), 3);
    // The body also waits for the empty frame, so reading its one real file is not enough.
    EXPECT_FALSE(body->IsBodyLoaded());

    FrameCache::Instance()->LoadFromFile(kEmptyFrameName);
    EXPECT_TRUE(body->IsBodyLoaded());
}

TEST_F(Frames, ArchivesAreOpenedOnceAndListTheirFiles) {
    Start();
    // Room for a central directory entry of 46 bytes, a name of one letter and an end record of 22
    // bytes. Byte 28 is the low byte of the name length. The directory offset in the end record
    // stays 0, which is where the entry begins.
    Bytes archive(46 + 1 + 22);
    std::ranges::copy(std::string_view("PK\1\2"), archive.begin());
    archive[28] = 1;
    std::ranges::copy(std::string_view("aPK\5\6"), archive.begin() + 46);
    WriteFile("pack.zip", archive);

    const Engine::ZipFile* pack = ImageFormat::ZipArchiveFile("pack");
    EXPECT_TRUE(pack->FileExists("a"));
    EXPECT_EQ(ImageFormat::ZipArchiveFile("pack"), pack);
    EXPECT_FALSE(ImageFormat::ZipArchiveFile("other")->FileExists("a"));
    ImageFormat::FreeZipArchiveFiles();
}

TEST(AnimationCatalogue, NamesEveryFrameOfThePack) {
    std::size_t slots = 0;
    std::set<std::string> files;
    for (const CatalogueEntry& entry : AnimationCatalogue()) {
        for (const CatalogueFrame& frame : FramesOf(entry)) {
            ++slots;
            if (frame.path != kEmptyFrameName) files.insert(frame.path);
        }
    }
    // There are 93 more slots than files: those slots repeat the file of another slot or hold the
    // empty frame.
    EXPECT_EQ(slots, 4939u);
    EXPECT_EQ(files.size(), 4846u);
}

TEST(AnimationCatalogue, PutsTheFilesInTheirSlots) {
    using enum ObjectGenerator::EnumCBody;
    using enum ID_MOVEMENT;
    // In both Attack rows the file number is the slot plus 5: slot 1 is _6 and slot 10 is _15. The
    // fence at 225 takes its file from the folder of the opposite angle, 45.
    const struct {
        ObjectGenerator::EnumCBody kind;
        ID_MOVEMENT movement;
        int angle, slot;
        const char* path;
    } kCases[] = {
        {OrcArcher, Attack, 45, 1, R"(Characters\OrcArcher\hit\45\_6.png)"},
        {OrcShamanBoss, Attack, 315, 10, R"(Characters\OrcShamanBoss\hit\315\_15.png)"},
        {Defender, WindUp, 0, 4, R"(Characters\Defender\hit\0\_4.png)"},
        {TowerArcher, Level2Damaged, 0, 0, R"(Towers\TowerArcher\Level2\_0.png)"},
        {TowerFireShadow, Destroyed1, 0, 0, R"(Towers\TowerFire\Level1\_0.shadow.png)"},
        {TowerFireShadow, Destroyed2, 0, 0, kEmptyFrameName},
        {FenceWood, Level1Damaged, 225, 0, R"(Towers\FenceWood\StateRuin\45\_0.png)"},
    };
    for (const auto& c : kCases) {
        auto frames = FramesOf(AnimationCatalogue()[Index(c.kind)]);
        // Leaves one movement and angle in catalogue order, so that slot can index them; at()
        // throws if too few remain.
        std::erase_if(frames,
                      [&](const auto& frame) { return frame.movement != c.movement || frame.angle != c.angle; });
        EXPECT_EQ(frames.at(c.slot).path, c.path);
    }
}

}  // namespace
}  // namespace Testing
