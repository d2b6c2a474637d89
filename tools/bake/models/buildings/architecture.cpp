/*
 * Builds the parts that the towers share, in two families. Walls, bands, battlements, roofs and
 * footings are profiles of {radius, z} turned by Prism about the tower's axis, so their radii can
 * be compared directly whatever the number of sides. Doors, windows and banners are flat outlines
 * made at the origin to face +x, and OnWall then carries them out to a wall. A tower stacks these
 * into one Model and hands it to FinishTower last.
 */
#include "bake/models/buildings/architecture.h"

namespace Bake {
namespace {

// A lathe's radius runs to its corners; walls are measured to their flats.
Mesh Prism(std::vector<Vec2> profile, int sides) {
    // With 4 sides a wall of radius 100 gets corners at 100 / Cos(45), about 141, which leaves its
    // flats at 100.
    for (Vec2& step : profile) step.x /= Cos(180.f / sides);
    const Mesh mesh = Lathe(profile, sides);
    return sides <= 8 ? mesh.Faceted() : mesh;
}

Mesh Arch(float width, float height, float depth) {
    // The curve springs at height - width / 2 and peaks at exactly `height`, so the height must be
    // at least half the width. A 66 by 112 door springs at 79.
    std::vector<Vec2> outline = {{-width / 2, 0}, {width / 2, 0}};
    for (float angle = 0; angle <= 180; angle += 30)
        outline.emplace_back(Cos(angle) * width / 2, height + (Sin(angle) - 1) * width / 2);
    return Slab(outline, depth).Turned(90);
}

}  // namespace

// Read from the right: the part is moved out along +x, then swung about the axis, so it still
// faces outwards. Callers append a Pitch to lean it with a tapering wall.
Transform OnWall(float degrees, float radius, float z) { return Turn(degrees) * Move({radius, 0, z}); }

Model Door(float width, float height, Colour frame) {
    Model door = Window(width, height, Planks(Rgb(0x74421e), 24), frame);
    // The straps are 40 deep and the pane is 34, so they stand out from the planks.
    for (float z : {0.25f, 0.62f}) door.Add(Box({40, width, 9}).At({0, 0, height * z}), Iron());
    return door;
}

Model Window(float width, float height, const Material& pane, Colour frame) {
    // The frame is 13 wider on each side and sunk by 7, so both arches spring from the same height
    // and the border is an even 13 round the curve. The pane is deeper than the frame, or the
    // frame would hide it.
    return Model()
        .Add(Arch(width + 26, height + 20, 28).At({0, 0, -7}), Mottled(frame, 20))
        .Add(Arch(width, height, 34), pane);
}

Model WallBanner(float width, float length, Colour colour) {
    const float half = width / 2;
    // The cloth ends in a point at -length, and its sides stop half a width higher, so the length
    // must exceed half the width.
    const Mesh cloth =
        Slab({{-half, 0}, {-half, half - length}, {0, -length}, {half, half - length}, {half, 0}}, 8).Turned(90);
    return Model()
        .Add(cloth.At({10, 0, 0}), {.colour = colour, .glow = 0.15f})
        .Add(Box({8, half * 0.8f, half * 0.8f}).Rolled(45).At({14, 0, -length * 0.45f}), Glowing(Gold().colour, 0.4f))
        .Add(Rod({12, -half - 8, 0}, {12, half + 8, 0}, 7), Gold());
}

Model Steps(float width, int count, Colour colour) {
    Model steps;
    // Each step is a whole block from the same origin. With two, one is 96 deep and 20 tall, the
    // other 48 deep and 40 tall; the treads are what the deeper, lower blocks leave showing.
    for (int i = 0; i < count; ++i)
        steps.Add(Block({48.f * (count - i), width, 20.f * (i + 1)}, 3), Mottled(colour, 25));
    return steps;
}

Model RoundWall(Vec2 bottom, Vec2 top, Colour stone) {
    return FlatWall(bottom, top, kRound, RoundMasonry(stone, (bottom.x + top.x) / 2));
}

Model FlatWall(Vec2 bottom, Vec2 top, int sides, const Material& material) {
    // The profile starts and ends on the axis, which closes the wall at top and bottom.
    return Model().Add(Prism({{0, bottom.y}, bottom, top, {0, top.y}}, sides), material);
}

Model Band(float radius, float z, float height, int sides, const Material& material) {
    return Model().Add(Prism({{0, z},
                              {radius - 6, z},
                              {radius, z + 5},
                              {radius, z + height - 5},
                              {radius - 6, z + height},
                              {0, z + height}},
                             sides),
                       material);
}

Model Battlement(float radius, int sides, Colour stone) {
    constexpr float kThickness = 30;
    const Material dressed = Mottled(stone * 1.15f, 30, 0.15f);
    const float inner = radius - kThickness;
    // The underside slopes out from the wall as a corbel, the parapet rises to 22, and the inner
    // face drops back to the floor at 0.
    Model model =
        Model().Add(Prism({{inner, -34}, {radius, -22}, {radius, 22}, {inner, 22}, {inner, 0}}, sides), dressed);
    model.Add(FlatWall({inner, -30}, {inner, 0}, sides, Planks(Rgb(0x9a7048))));
    const Model merlon =
        Model()
            .Add(Block({kThickness + 4, 52, 44}, 5).At({radius - kThickness / 2, 0, 20}), dressed)
            .Add(Slab({{0, -44}, {kThickness, -6}, {kThickness, 0}, {0, 0}}, 26).At({inner - 4, 0, -26}), dressed);
    // One merlon for every 15 of radius keeps them some 94 or more apart: a radius of 150 gets 10.
    if (sides != 4) return model.AddAround(static_cast<int>(radius / 15), merlon);

    // Merlons run from one corner to the other at up to radius - 24, where those of neighbouring
    // sides overlap. A radius of 160 gives three, at -136, 0 and 136. The radius must be at least
    // 84, since the spacing divides by perSide - 1.
    const int perSide = static_cast<int>(radius / 42);
    for (int i = 0; i < perSide; ++i) {
        model.AddAround(4, Model().Add(merlon, Move({0, (radius - 24) * (2.f * i / (perSide - 1) - 1), 0})));
    }
    return model;
}

Model Spire(float radius, float height, int sides, Colour tiles) {
    // A straight cone would still have 70% of its radius at 30% of its height; 62% bends the slope
    // inwards and flares the eaves.
    return Model()
        .Add(Prism({{0, 0}, {radius, 0}, {radius * 0.62f, height * 0.3f}, {0, height}}, sides),
             Shingles(tiles, sides > 8 ? radius * 0.6f : 0))
        .Add(Band(radius + 2, -10, 14, sides, Leather()))
        .Add(Ball(14, 8).At(kUp * height), Gold());
}

// Its top is at 40, and the towers start their lowest walls there or just below.
Model Plinth(float radius, int sides, Colour stone) {
    // It reaches below the ground, so that no gap shows on a slope.
    return Model().Add(Prism({{radius, -12}, {radius, 26}, {radius - 14, 40}, {0, 40}}, sides),
                       RoundMasonry(stone * 0.72f, sides > 8 ? radius : 0, {84, 60}));
}

Figure FinishTower(const Model& model, Vec3 weapon, float radius, float height) {
    // The ruin points are staggered in height and kept within 45 degrees of the camera's side, so
    // that none is hidden behind the shaft.
    return {.model = model,
            .weapon = weapon,
            .body = kUp * height * 0.5f,
            .ruinPoints = {Around(kFront - 35, radius, height * 0.85f), Around(kFront + 45, radius, height * 0.55f),
                           Around(kFront - 20, radius, height * 0.25f)}};
}

}  // namespace Bake
