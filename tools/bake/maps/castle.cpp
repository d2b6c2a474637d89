/*
 * Models a castle that faces +x, and an arched stone bridge. One half of the castle's walls and
 * towers is built at positive y and mirrored; the gatehouse, the keep and the town are then added,
 * stretching back along -x from the front at x = 0. The builder makes its two main stone materials
 * once and its parts share them. The free functions for defenders, ruin points, torches and
 * distance use the same frame and constants but also literal positions, so a change of layout has
 * to be carried into them by hand.
 */
#include "bake/maps/castle.h"

#include "bake/maps/props.h"
#include "bake/maps/terrain.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

constexpr float kHalfFront = 1500;
constexpr float kDepth = 3600;
constexpr float kWallHeight = 300;
constexpr float kWallThickness = 190;
constexpr float kGatehouseHeight = 450;
constexpr float kGateTowerY = 365;
constexpr float kGateTowerRadius = 150;
constexpr float kFooting = 80;  // Walls go this far into the ground, so that no unevenness shows under them.

const Colour kGold = Rgb(0xf0c040);
const Colour kIron = Rgb(0x3a3a42);
const Colour kOak = Rgb(0x8a5628);
const Colour kFlame = Rgb(0xffb040);

// Shared by the model of the torch and the lamps of CastleTorches, so the light moves with the
// flame. The torch at -y is its mirror image.
constexpr Vec3 kTorch = {40, 205, 235};

class CastleBuilder {
public:
    explicit CastleBuilder(const Palette& palette)
        : palette_(palette),
          wall_(Weathered(palette, Masonry(palette.stone), 0.8f)),
          trim_(Weathered(palette, Mottled(palette.stone * 1.12f, 50, 0.1f), 0.8f)) {}

    Model Build() const {
        Model side;
        side.Add(Wall(kHalfFront - kGateTowerY), Move({0, kGateTowerY, 0}));
        // The turn points the wall's length from +y to -x and its outer face from +x to +y, before
        // the wall is moved to the corner. No wall closes the back.
        side.Add(Wall(kDepth), Move({0, kHalfFront, 0}) * Turn(90));
        side.Add(Tower(kGateTowerRadius, 540), Move({-70, kGateTowerY, 0}));
        for (const float x : {-80.f, -1800.f}) side.Add(Tower(175, 430), Move({x, kHalfFront - 70, 0}));
        side.Add(Hanging(), Move({10, 900, kWallHeight - 35}));

        Model castle;
        castle.Add(side).Add(side, Scale({1, -1, 1})).Add(Gatehouse());
        castle.Add(Keep(), Move({-2150, 0, 0}));
        AddTown(castle);
        return castle;
    }

private:
    // Merlons along y, low enough to leave the defenders in sight.
    void AddBattlement(Model& model, Vec3 from, float length) const {
        // Rounded down, then stretched to fill the length: a front wall of 1135 gets 10 merlons,
        // one every 113.5. Below 108 there are none.
        const int count = static_cast<int>(length / 108);
        model.Add(Block({44, length, 52}).At(from + Vec3(0, length / 2, -30)), trim_);
        for (int i = 0; i < count; ++i)
            model.Add(Block({44, 58, 66}, 5).At(from + Vec3(0, (i + 0.5f) * length / count, 0)), trim_);
    }

    // Its outer face is the plane x = 0, from the origin along y.
    Model Wall(float length) const {
        Model model;
        const Vec3 foot = {-kWallThickness / 2, length / 2, -kFooting};
        model.Add(Block({kWallThickness, length, kWallHeight + kFooting}).At(foot), wall_);
        model.Add(Block({kWallThickness + 44, length, kFooting + 62}, 18).At(foot),
                  Masonry(palette_.stone * 0.68f, {110, 50}));
        AddBattlement(model, {-6, 0, kWallHeight}, length);
        return model;
    }

    Model Tower(float radius, float height) const {
        const Material stone = RoundMasonry(palette_.stone, radius);
        const float peak = height + radius * 2.1f;
        Model model;
        // Pairs of radius and height: a flared foot, a body that narrows by 6, then an overhang of
        // 28 for the top storey. A tower of radius 150 and height 540 goes from 144 at 430 to 172
        // at 460.
        model.Add(Lathe({{radius + 26, -kFooting},
                         {radius + 22, 50},
                         {radius, 95},
                         {radius - 6, height - 110},
                         {radius + 22, height - 80},
                         {radius + 22, height}},
                        24),
                  stone);
        model.AddAround(12, Box({30, 26, 44}).At({radius + 6, 0, height - 108}), trim_);
        model.AddAround(8, Box({10, 26, 40}).At({radius + 19, 0, height - 42}), Matte(kIron * 0.3f), 22);
        model.AddAround(5, Box({12, 15, 72}).At({radius - 5, 0, height * 0.5f}), Matte(kIron * 0.3f));
        model.Add(
            Lathe({{0, height}, {radius + 50, height - 6}, {radius * 0.55f, height + radius * 0.8f}, {0, peak}}, 24),
            Weathered(palette_, Shingles(palette_.roof, radius * 0.8f), 0.62f));
        model.Add(Rod({0, 0, peak - 20}, {0, 0, peak + 125}, 5), Matte(kIron));
        model.Add(Ball(15).At({0, 0, peak}), Metal(kGold));
        model.Add(Patch(10, 2,
                        [=](float u, float v) {
                            // u runs from the staff to the tip. The wave is 0 at u = 0, which
                            // keeps the cloth on the staff, and the width shrinks from 62 to 6.2.
                            return Vec3(125 * u, 20 * std::sin(u * 7), peak + 92 + 62 * (v - 0.5f) * (1 - 0.9f * u));
                        })
                      .Turned(125),
                  Glowing(palette_.banner, 0.3f));
        return model;
    }

    // A banner with a gold lozenge, hung from the origin and facing +x.
    Model Hanging() const {
        Model model;
        model.Add(Slab({{-50, 0}, {-50, -150}, {0, -190}, {50, -150}, {50, 0}}, 8), Glowing(palette_.banner, 0.15f));
        model.Add(Slab({{0, -42}, {-28, -85}, {0, -128}, {28, -85}}, 14), Glowing(kGold, 0.3f));
        return Model().Add(model, Turn(90));
    }

    Model Gatehouse() const {
        constexpr float kDoorRadius = 150, kSpring = 165;
        std::vector<Vec2> door = {{-kDoorRadius, -20}, {kDoorRadius, -20}};
        for (int angle = 0; angle <= 180; angle += 15)
            door.emplace_back(kDoorRadius * Cos(angle), kSpring + kDoorRadius * Sin(angle));

        Model model;
        model.Add(Block({300, 2 * kGateTowerY, kGatehouseHeight + kFooting}).At({-150, 0, -kFooting}), wall_);
        // Spans the gap between the towers and runs 30 into each: from -365 + 150 - 30 = -245 to
        // 245.
        AddBattlement(model, {0, -kGateTowerY + kGateTowerRadius - 30, kGatehouseHeight},
                      2 * (kGateTowerY - kGateTowerRadius + 30));
        model.Add(Slab(door, 16).Turned(90), Planks(kOak, 38));
        model.Add(Block({22, 8, kSpring + kDoorRadius}), Matte(kIron * 0.4f));
        for (const float z : {55.f, 185.f}) model.Add(Box({26, 2 * kDoorRadius - 6, 20}).At({0, 0, z}), Glossy(kIron));
        model.AddPair(Ring(19, 5, 12).Pitched(90).At({14, 32, 120}), Metal(kGold));
        for (int angle = 0; angle <= 180; angle += 18) {
            model.Add(Box({64, 50, 47}, 5).At({0, kDoorRadius + 22, 0}).Rolled(angle).At({0, 0, kSpring}), trim_);
        }
        model.AddPair(Block({64, 50, kSpring}, 5).At({0, kDoorRadius + 22, -22}), trim_);
        model.Add(Hanging(), Move({36, 0, kGatehouseHeight - 14}) * Scale({1, 0.8f, 0.5f}));
        model.AddPair(Spike(kTorch, kTorch - Vec3(25, 0, 70), 14), Matte(kIron));
        model.AddPair(Ellipsoid({17, 17, 30}).At(kTorch + kUp * 20.f), Glowing(kFlame, 2.2f));
        return model;
    }

    Model Keep() const {
        constexpr float kHalf = 330, kHeight = 640;
        // One side with one corner tower; the four turns give the keep its sides and corners, with
        // a door in each side.
        Model face;
        AddBattlement(face, {kHalf, -kHalf, kHeight}, 2 * kHalf);
        for (const float y : {-110.f, 110.f}) face.Add(Box({10, 44, 90}).At({kHalf, y, 440}), Glowing(kFlame, 0.7f));
        face.Add(Block({16, 130, 220}).At({kHalf, 0, 0}), Planks(kOak));
        face.Add(Tower(100, kHeight + 130), Move({kHalf, kHalf, 0}));

        Model model;
        model.Add(Block({2 * kHalf, 2 * kHalf, kHeight}), wall_).AddAround(4, face);
        return model.Add(Tower(170, 330), Move({0, 0, kHeight}));
    }

    void AddTown(Model& castle) const {
        constexpr struct {
            std::string_view kind;
            Placement placement;
        } kTown[] = {
            {"cottage", {{-860, 560}, 0}},    {"cottage", {{-830, -580}, 90}}, {"cottage", {{-820, -1030}, 0}},
            {"cottage", {{-900, 1020}, 90}},  {"cottage", {{-2000, 950}, 0}},  {"cottage", {{-1950, -930}, 90}},
            {"cottage", {{-2700, -900}, 0}},  {"cottage", {{-2750, 920}, 90}}, {"oak", {{-1230, 400}}},
            {"oak", {{-1240, -800}}},         {"oak", {{-1220, -380}, 70}},    {"barrels", {{-420, 640}}},
            {"barrels", {{-440, -900}, 100}}, {"haystack", {{-1230, 800}}},    {"oak", {{-3100, 300}}},
        };
        // Counts up with the table, so a new row anywhere but at the end reseeds those after it.
        int seed = 0;
        for (const auto& [kind, placement] : kTown) {
            const bool bare = kind == "oak" && (palette_.snowy || palette_.molten);
            // Oaks give way to pines if the palette is snowy, even when it is molten too, and
            // otherwise to dead trees.
            const std::string_view grown = !bare ? kind : palette_.snowy ? "pine" : "dead-tree";
            castle.Add(PropKindNamed(grown).build(palette_, ++seed), placement.On(0));
        }
    }

    // Held by reference, so the palette has to outlive the builder.
    const Palette& palette_;
    Material wall_;
    Material trim_;
};

}  // namespace

Model BuildCastle(const Palette& palette) { return CastleBuilder(palette).Build(); }

// In the castle's own frame, with z on top of the walls: two posts on the gatehouse and three
// along each front wall, all behind the battlement.
std::vector<Vec3> DefenderPosts() {
    std::vector<Vec3> posts;
    for (const float side : {-1.f, 1.f}) {
        posts.emplace_back(-70, 85 * side, kGatehouseHeight);
        for (const float y : {690.f, 870.f, 1050.f}) posts.emplace_back(-80, y * side, kWallHeight);
    }
    return posts;
}

std::vector<Vec3> GateRuinPoints() {
    return {{50, -70, 130}, {100, kGateTowerY, 330}, {100, -kGateTowerY, 260}, {40, 60, 400}, {30, 720, 200}};
}

std::vector<Lamp> CastleTorches() {
    // In front of the modelled flame, whose radius is 17, so that the light does not start inside
    // it.
    const Vec3 flame = kTorch + Vec3(50, 0, 20);
    return {{flame, kFlame * 1.2f, 330}, {flame * Vec3(1, -1, 1), kFlame * 1.2f, 330}};
}

float DistanceFromCastle(const Placement& castle, Vec2 point) {
    const Vec2 local = castle.Local(point);
    // The walls count as a rectangle from x = -3600 to 0 and y = -1500 to 1500, negative inside.
    // The point (300, 365) is 300 from it but 370 - 170 = 200 from the gate tower, and the smaller
    // wins. Dropping the sign of y tests both towers at once.
    const Vec2 outside = glm::abs(local + Vec2(kDepth / 2, 0)) - Vec2(kDepth / 2, kHalfFront);
    const float walls = glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f);
    return std::min(walls, glm::distance(Vec2(local.x, std::abs(local.y)), {-70, kGateTowerY}) - kGateTowerRadius - 20);
}

Model BuildBridge(const Palette& palette, const Bridge& bridge) {
    constexpr int kSlices = 24;
    constexpr float kSide = Bridge::kHalfWidth + 14;
    const Material stone = Masonry(palette.stone * 0.9f, {70, 40});
    const Material coping = Weathered(palette, Mottled(palette.stone * 1.1f, 40, 0.15f));
    const auto along = [&](float share) { return (2 * share - 1) * bridge.halfLength; };
    // The underside of the arch, which comes down to the water well before the ends.
    const auto soffit = [&](float x) {
        const float share = x / (0.6f * bridge.halfLength);
        // Half an ellipse over the middle 0.6 of the bridge. With a half length of 500, x = 180
        // gives a share of 0.6, a root of 0.8 and a height of 90 above the water. Beyond a share
        // of 1 the max keeps the root real and the soffit stays 30 under water.
        return Terrain::kWaterLevel - 30 + 150 * std::sqrt(std::max(0.f, 1 - share * share));
    };

    Model model;
    model.Add(
        Patch(kSlices, 1,
              [&](float u, float v) { return Vec3(along(u), (2 * v - 1) * kSide, bridge.DeckHeight(along(u)) + 2); }),
        {.colour = palette.stone * 0.75f, .pattern = [flags = stone.pattern](Surface& surface) {
             // Set before the pattern runs, which then lays its stones as on a level floor,
             // however the deck slopes.
             surface.localNormal = kUp;
             flags(surface);
         }});
    model.AddPair(Patch(2 * kSlices, 1,
                        [&](float u, float v) {
                            return Vec3(along(u), kSide + 20,
                                        glm::mix(soffit(along(u)), bridge.DeckHeight(along(u)) + 20, v));
                        }),
                  stone);
    for (int i = 0; i < kSlices; i += 2) {
        const auto top = [&](int slice) {
            const float x = along(static_cast<float>(slice) / kSlices);
            return Vec3(x, kSide, bridge.DeckHeight(x) + 24);
        };
        // A coping stone bridges two slices, so kSlices has to be even for the last one to finish
        // at the end of the bridge. Stopping at 0.95 leaves an open joint.
        model.AddPair(Beam(top(i), glm::mix(top(i), top(i + 2), 0.95f), 46, 58), coping);
    }
    for (const float end : {-bridge.halfLength, bridge.halfLength}) {
        model.AddPair(Block({66, 66, 170}, 7).At({end, kSide, -80}), coping);
        model.AddPair(Ball(27).At({end, kSide, 108}), coping);
    }
    return model;
}

}  // namespace Bake
