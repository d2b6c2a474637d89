// Finds a kind's tower, and knocks it down.
#include "bake/models/buildings/architecture.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

// Both Tower and TowerRuin go through here, so a kind missing from this list has neither. The
// styles last for the whole program, so the reference stays good.
const TowerStyle& StyleOf(EnumCBody kind) {
    for (const TowerStyle* style : {&kArcherTower, &kCrossbowTower, &kFireTower, &kFrostTower, &kStormTower}) {
        if (style->kind == kind) return *style;
    }
    throw std::invalid_argument(ObjectGenerator::StringToEnumCBodyConversion::ToString(kind) + " is not a tower");
}

// Laid stone by stone, highest at the back so that the burnt-out inside shows.
Model BrokenWall(const TowerStyle& style, float height, Dice& dice) {
    constexpr float kCourse = 40;
    const int stones = static_cast<int>(style.radius / 10);
    const float sideAngle = 360.f / style.sides;
    Model wall;
    for (int course = 0; course * kCourse < height; ++course) {
        for (int i = 0; i < stones; ++i) {
            // Odd courses shift by half a stone, so the joints do not line up.
            const float angle = 360 * (i + 0.5f * (course % 2)) / stones, z = course * kCourse;
            // The broken edge is lowest near the camera's side, with three waves round it. At
            // height 270 it is about 25 at -20 degrees, leaving one course, and about 244 at 160
            // degrees, leaving seven.
            if (z > height * (0.5f - 0.32f * Cos(angle - kFront - 25) + 0.25f * Sin(3 * angle + 40))) continue;
            // Stones are laid along flat sides, not a circle: each takes the angle of its nearest
            // side, and dividing by the cosine moves it out to that side's line. On a square of
            // radius 108, a stone at 36 degrees sits about 106 out.
            const float side = std::round(angle / sideAngle) * sideAngle;
            // Soot deepens with height. The floor of 200 stops a low ruin from blackening within
            // two courses.
            const float soot = dice.Between(0.75f, 1.1f) * (1 - 0.5f * z / std::max(height, 200.f));
            wall.Add(Block({42, 62, kCourse}, 5)
                         .Turned(side + dice.Between(-6, 6))
                         .At(Around(angle, (style.radius - 22) / Cos(angle - side), z + 20)),
                     Mottled(Rgb(style.stone) * soot, 25));
        }
    }
    return wall;
}

Model Rubble(const TowerStyle& style, int pieces, Dice& dice) {
    Model rubble;
    for (int i = 0; i < pieces; ++i) {
        const float distance = dice.Between(0.1f, 1), size = dice.Between(26, 52);
        const Colour colour = Rgb(i % 5 == 0 ? style.accent : style.stone) * dice.Between(0.45f, 0.95f);
        const Mesh stone = Box({size * 1.3f, size, size * 0.75f}, 5).Rolled(dice.Between(-35, 35));
        // Steps of 137.5 degrees scatter the pieces without visible rows, and they lie lower the
        // further out they are, from 57 near the middle to 12 at the rim.
        rubble.Add(stone.Turned(dice.Between(0, 180))
                       .At(Around(137.5f * i, distance * (style.radius + 62), 62 - 50 * distance)),
                   Matte(colour));
    }
    return rubble;
}

}  // namespace

Figure Tower(EnumCBody kind, int level) { return StyleOf(kind).build(std::clamp(level, 1, 3)); }

// Stage 1 leaves walls of up to about 270; any other stage leaves a low heap with more rubble.
Figure TowerRuin(EnumCBody kind, int stage) {
    const TowerStyle& style = StyleOf(kind);
    const bool standing = stage == 1;
    const float height = standing ? 270 : 70;
    // Seeded by kind, so a ruin comes out the same in every bake.
    Dice dice(Index(kind));
    Model ruin = BrokenWall(style, height, dice).Add(Rubble(style, standing ? 26 : 38, dice));
    ruin.Add(Lathe({{style.radius + 46, -4}, {style.radius + 10, 16}, {style.radius * 0.6f, 36}, {0, 44}}, 40)
                 .Roughened(16, 30)
                 .Scaled({1, 1, 0.8f}),
             Mottled(Rgb(0x70604e), 18, 0.45f));
    for (float angle : {20.f, 150.f, 255.f}) {
        ruin.Add(Beam(Around(angle + 150, 50, 36), Around(angle, style.radius + 20, height * dice.Between(0.5f, 0.9f)),
                      22, 22),
                 Wood(Rgb(0x4a3020)));
    }
    return FinishTower(ruin, kUp * height / 2.f, style.radius * 0.6f, height);
}

}  // namespace Bake
