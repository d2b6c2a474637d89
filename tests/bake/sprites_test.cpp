// What the game takes for granted about its sprites, checked on every frame of the baked pack.
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/models/figure.h"
#include "bake/sprites/sprite.h"
#include "bake/trace/view.h"
#include "render/animation/animation_catalogue.h"
#include "render/sprite/pixel.h"
#include "support/paths.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The catalogue writes its paths with backslashes, which are ordinary name characters outside
// Windows, so they are turned round before the file is opened. The path is taken by value to leave
// the catalogue's own string alone. If the bytes do not form a frame, value() throws and the test
// fails.
SpriteFrame Load(std::string path) {
    std::ranges::replace(path, '\\', '/');
    const std::string bytes = ReadFile(Testing::BakedAssets() / path);
    return ReadSpriteFrame(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).value();
}

// Runs a check on each catalogue frame whose kind is wanted, with the frame's path added to
// failure messages. The filter is a plain function pointer, so a lambda passed for it cannot
// capture anything.
template <class Check>
void ForEachFrame(bool (*isWanted)(EnumCBody), const Check& check) {
    for (const CatalogueEntry& entry : AnimationCatalogue()) {
        for (const CatalogueFrame& slot : FramesOf(entry)) {
            // An ASSERT inside the check returns from that lambda alone, so the loop has to look
            // for failures itself. Without this, one broken rule could be reported for thousands
            // of frames. Testing here also avoids loading frames that will not be checked.
            if (!isWanted(entry.kind) || slot.sheet.empty() || testing::Test::HasFailure()) continue;
            SCOPED_TRACE(slot.path);
            check(slot, Load(slot.path));
        }
    }
}

// From the anchor, in field units.
Vec3 Unproject(const SpriteFrame& frame, FramePoint point) {
    // Pixel rows count downwards while the up axis points upwards, hence the swapped subtraction
    // for y. With the centre at (50, 80), the point (60, 60) lies 10 pixels right and 20 up before
    // scaling. The depth is not divided, as it is in field units already.
    const Vec2 units = Vec2(point.x - frame.centre.x, frame.centre.y - point.y) / kPixelsPerUnit;
    return kScreenRight * units.x + kScreenUp * units.y + kTowardsViewer * static_cast<float>(point.z);
}

TEST(Sprites, EveryFrameHasDepthsAndTightSpansWithKeyedGaps) {
    ForEachFrame([](EnumCBody) { return true; },
                 [](const CatalogueFrame&, const SpriteFrame& frame) {
                     ASSERT_FALSE(frame.texels.empty());
                     // The two arrays run in parallel, one depth for each texel.
                     ASSERT_EQ(frame.depths.size(), frame.texels.size());
                     EXPECT_LE(std::max(frame.width, frame.Rows()), 256);
                     // The key colour and zero alpha must imply each other: a visible texel may
                     // not have the key colour, and a transparent one must have it.
                     for (std::size_t i = 0; i < frame.texels.size(); ++i)
                         ASSERT_EQ(frame.texels[i] == kKeyColour, frame.alphas[i] == 0);
                     // Rows are stored one after another without padding, so this running index
                     // marks where the current row begins. Spans 2 to 5 and 1 to 3 hold 3 and 2
                     // texels, which puts the second row at index 3.
                     std::size_t first = 0;
                     for (int row = 0; row < frame.Rows(); ++row) {
                         const int length = frame.rowEnds[row] - frame.rowStarts[row];
                         // A span is tight when its first and last texels are visible. An empty
                         // row passes before any alpha is read, as it has no texels of its own.
                         ASSERT_TRUE(length == 0 || (frame.alphas[first] > 0 && frame.alphas[first + length - 1] > 0));
                         first += length;
                     }
                 });
}

TEST(Sprites, AMonstersBodyPointLiesOnSolidTexels) {
    ForEachFrame(ObjectGenerator::IsMonster, [](const CatalogueFrame&, const SpriteFrame& frame) {
        const auto [x, y, depth] = frame.bodyPoint;
        // This must hold before the index is worked out, or the lookups below could leave the
        // arrays. A row's end is exclusive.
        ASSERT_TRUE(y >= 0 && y < frame.Rows() && x >= frame.rowStarts[y] && x < frame.rowEnds[y]);
        int index = x - frame.rowStarts[y];
        // Adds the lengths of the rows above to the offset within the row. For x = 4 in a span
        // starting at 2, below rows of 3 and 5 texels, the index is 2 + 3 + 5 = 10.
        for (int row = 0; row < y; ++row) index += frame.rowEnds[row] - frame.rowStarts[row];
        EXPECT_GE(frame.alphas[index], kOpaqueAlpha);
        EXPECT_GT(frame.depths[index], depth) << "the point is inside the body, so the skin is nearer";
    });
}

TEST(Sprites, ADragonsMouthPointsTheWayItFaces) {
    ForEachFrame(ObjectGenerator::IsDragon, [](const CatalogueFrame& slot, const SpriteFrame& frame) {
        // The vector runs from the anchor to the weapon point, and dropping its height leaves the
        // heading over the ground.
        const Vec2 heading = glm::normalize(Vec2(Unproject(frame, frame.weaponPoint)));
        // With unit vectors the dot product is the cosine of the angle between them, so a larger
        // value means a smaller deviation.
        EXPECT_GT(glm::dot(heading, Vec2(Around(slot.angle, 1))), Cos(6));
    });
}

TEST(Sprites, TowersGrowWithTheirLevelAndStayWithinTheHeightThatIsRevealed) {
    for (const CatalogueEntry& entry : AnimationCatalogue()) {
        if (!IsTower(entry.kind)) continue;
        // Reset for each tower, so the lowest level's weapon must itself stand above 200.
        float lowerWeapon = 200;
        for (const CatalogueFrame& slot : FramesOf(entry)) {
            const int level = slot.movement == ID_MOVEMENT::Level1   ? 1
                              : slot.movement == ID_MOVEMENT::Level2 ? 2
                              : slot.movement == ID_MOVEMENT::Level3 ? 3
                                                                     : 0;
            // Frames of other movements have no level and are passed over.
            if (level == 0) continue;
            SCOPED_TRACE(slot.path);
            const SpriteFrame frame = Load(slot.path);
            const Vec3 weapon = Unproject(frame, frame.weaponPoint);
            EXPECT_LT(glm::length(Vec2(weapon)), 10);
            // The exchange hands back the previous height and stores the new one. Heights of 250,
            // 320 and 400 are compared with 200, 250 and 320. This relies on the levels being
            // listed in ascending order.
            EXPECT_GT(weapon.z, std::exchange(lowerWeapon, weapon.z));
            EXPECT_LT(Tower(entry.kind, level).model.Measure().high.z, 1000);
            // Limits the rows from the anchor down: 100 rows with the anchor at row 70 leave 30.
            EXPECT_LE(frame.Rows() - frame.centre.y, 32);
            EXPECT_EQ(frame.ruinHelpers.size(), 3u);
        }
    }
}

TEST(Sprites, AFigureRendersTheSameEveryTime) {
    constexpr int kFacings[] = {0, 225};
    const auto render = [&] {
        return RenderSprites(Fence(192, true), kFacings, {.outline = 1, .shadow = Shadow::Short, .samples = 2});
    };
    // Rendering twice and comparing whole results exposes any dependence on random state or on the
    // order of work.
    EXPECT_EQ(render(), render());
}

TEST(Looks, AMistakeIsReportedWithItsFileAndLine) {
    const std::string goblin = "rig biped\nface goblin #ffffff\nhold dagger #ffffff\n";
    const std::pair<std::string, std::string> kCases[] = {
        {goblin + "wear top-hat #000000", "Goblin.look:4: \"top-hat\" is not one of: topknot"},
        {goblin + "skin green", "Goblin.look:4: \"green\" is not a colour"},
        {goblin + "wear cape #ff0000 sise=2", "Goblin.look:4: wear has no sise="},
        {goblin + "mount size=0", "Goblin.look:4: size= must be above 0"},
        {"skin #00ff00", "Goblin.look:1: a look has one rig"},
        {"rig dragon", "Goblin.look: has a body without a face"},
    };
    for (const auto& [text, complaint] : kCases) {
        const Testing::TempDir content;
        content.Write(LookFile(EnumCBody::Goblin), text);
        // Construction and posing share the lambda, so the complaint may come from either one.
        EXPECT_THAT([&] { Character(Content(content.Path()), EnumCBody::Goblin).Pose(Action::Walk, 0); },
                    ThrowsMessage<BakeError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Bake
