/*
 * Builds the model of a map's ground and water and colours it point by point. BuildGround lays one
 * sheet that follows the terrain and one flat sheet at the water level, and hangs a pattern on
 * each. Those patterns hold a reference to the terrain and call PaintGround or PaintWater for a
 * surface point, which read the terrain's distances and heights there. LavaLamps works separately,
 * from the strokes of the source.
 */
#include "bake/maps/ground.h"

#include "bake/maps/castle.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

using glm::mix;
using glm::smoothstep;

// The layer is the third noise coordinate, so features of different layers read different slices
// and do not line up. A new feature needs a layer of its own.
float Grain(Vec2 p, float size, float layer) { return Noise({p / size, layer}); }

Colour Blend(const Colour (&pair)[2], Vec2 p, float size, float layer) {
    return mix(pair[0], pair[1], smoothstep(-0.45f, 0.45f, Fractal({p / size, layer}, 3)));
}

// One of the irregular cells that pave the plane: a cobble, or a plate of cooled lava.
struct Tile {
    float toEdge;  // 0 on the joint, up to about 0.7.
    float shade;   // 0 to 1, its own.
};

// Each unit cell holds one jittered point, and a tile is the ground nearest to such a point. The 3
// x 3 cells around p are searched because the nearest point may lie in a neighbour. On a joint the
// two nearest points are equally far, so their difference falls to 0 there.
Tile TileAt(Vec2 p) {
    float nearest = 9, second = 9, shade = 0;
    const glm::ivec2 home = glm::floor(p);
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 c = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const float distance = glm::distance(p, Vec2(c) + 0.15f + 0.7f * Vec2(Hash(c.x, c.y, 1), Hash(c.x, c.y, 2)));
        // The second must be updated before the nearest, so that a beaten nearest moves down. With
        // 0.5 and 0.8 held, a distance of 0.3 gives min(0.8, max(0.5, 0.3)) = 0.5 as second, then
        // 0.3 as nearest.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) shade = Hash(c.x, c.y, 3);
        nearest = std::min(nearest, distance);
    }
    return {second - nearest, shade};
}

Colour Paving(Colour stone, Vec2 p) {
    const Tile tile = TileAt(p / 78.f);
    return stone * (0.62f + 0.36f * tile.shade) * (0.42f + 0.58f * smoothstep(0.03f, 0.2f, tile.toEdge));
}

void PaintWild(const Terrain& terrain, Surface& surface) {
    const Palette& palette = terrain.source.palette;
    const Vec2 p = surface.position;
    const float roughness = palette.snowy ? 0.05f : 0.26f;
    surface.colour = Blend(palette.wild, p, 520, 1) * (1 + roughness * (Grain(p, 22, 2) + Grain(p, 70, 3)));

    // The higher edge comes first to make the step fall: without the noise, a normal.z of 0.86
    // gives no rock, 0.79 half and 0.72 bare rock.
    const float steep = smoothstep(0.86f, 0.72f, surface.normal.z + 0.07f * Grain(p, 60, 4));
    // Height is divided by far less than x and y, so the noise changes fastest upwards and forms
    // flat bands.
    const float strata = Fractal(surface.position / Vec3(170, 170, 26), 3);
    surface.colour = mix(surface.colour, Blend(palette.rock, p, 300, 5) * (0.9f + 0.75f * strata), steep);
    surface.normal += Vec3(Grain(p, 110, 6), Grain(p, 110, 7), 0) * (0.16f + 0.4f * steep);

    if (palette.molten) {
        const Tile plate = TileAt(p / 190.f + 0.25f * Grain(p, 90, 8));
        const float crack = smoothstep(0.09f, 0.02f, plate.toEdge) * (1 - steep);
        // Nearness to the lava adds up to 0.7, so at its edge this first factor is full wherever
        // the noise is above -0.2. A crack without heat is still drawn, but dark and without glow.
        const float heat = smoothstep(0.1f, 0.5f, Grain(p, 900, 9) + smoothstep(600.f, 0.f, terrain.water(p)) * 0.7f) *
                           smoothstep(60.f, 200.f, terrain.open(p));
        surface.colour =
            mix(surface.colour * (0.8f + 0.4f * plate.shade), palette.deep * heat + surface.colour * 0.4f, crack);
        surface.glow = 0.95f * crack * heat;
    }
}

Colour LawnColour(const Terrain& terrain, Vec2 p) {
    // Faint stripes, as if it were mown: they mark it as ground that is kept, and so can be built on.
    const float stripe = smoothstep(-0.3f, 0.3f, std::sin(p.x / 41 + Grain(p, 500, 10)));
    const float rim = smoothstep(-90.f, 0.f, terrain.lawn(p));
    return Blend(terrain.source.palette.lawn, p, 430, 11) *
           (0.95f + 0.1f * stripe + 0.13f * Grain(p, 17, 12) + 0.08f * Grain(p, 55, 13) - 0.12f * rim);
}

Colour RoadColour(const Terrain& terrain, Vec2 p) {
    const Palette& palette = terrain.source.palette;
    const float inside = -terrain.road(p);
    const float rut = smoothstep(30.f, 6.f, std::abs(inside - 112)) * smoothstep(-0.5f, 0.3f, Grain(p, 330, 14));
    const float pebble = smoothstep(0.5f, 0.62f, Grain(p, 21, 15));
    const Colour earth = Blend(palette.road, p, 240, 16) * (0.74f + 0.26f * smoothstep(0.f, 70.f, inside)) *
                         (1 - 0.24f * rut + 0.1f * Grain(p, 30, 17) + 0.26f * pebble);

    // The paving before the gate gives out stone by stone.
    const float worn = glm::distance(p, terrain.source.castle.at) / 1150 + 0.55f * TileAt(p / 78.f).shade;
    const bool paved = worn < 1.1f || worn - 0.3f * Grain(p, 420, 18) < 1.05f;
    return paved && inside > 15 ? mix(earth, Paving(palette.stone, p), 0.85f) : earth;
}

// Paints in layers, each over the last: wild, lawn, bank, road, then the ground inside the castle.
// The order decides what wins where they overlap, so a road crosses a lawn and not the reverse.
void PaintGround(const Terrain& terrain, Surface& surface) {
    const Palette& palette = terrain.source.palette;
    const Vec2 p = surface.position;
    // Kept from before PaintWild roughens the normal, so that cover can smooth the ground again
    // under each layer.
    const Vec3 smoothNormal = surface.normal;
    const float fray = 16 * Grain(p, 34, 20) + 9 * Grain(p, 14, 21);
    // Fades a layer in over 18 units around distance 0, shifted by the fray. The colour is passed
    // as a function so that it is worked out only where the layer shows, and the glow fades so
    // that embers do not shine through.
    const auto cover = [&](float distance, const auto& colour) {
        const float share = smoothstep(9.f, -9.f, distance + fray);
        if (share <= 0) return;
        surface.colour = mix(surface.colour, colour(), share);
        surface.normal = mix(surface.normal, smoothNormal, share);
        surface.glow *= 1 - share;
    };

    PaintWild(terrain, surface);
    if (!palette.snowy) surface.colour *= 0.78f + 0.22f * smoothstep(0.f, 70.f, terrain.open(p));
    cover(terrain.lawn(p), [&] { return LawnColour(terrain, p); });
    // The offset carries the bank 62 beyond the water's edge; it is darkest within 5 of the water.
    cover(terrain.water(p) - 62, [&] {
        const Colour bank = palette.molten || palette.snowy ? palette.rock[0] : palette.road[0];
        return bank * (0.45f + 0.55f * smoothstep(5.f, 50.f, terrain.water(p)) + 0.25f * Grain(p, 25, 22));
    });
    cover(terrain.road(p), [&] { return RoadColour(terrain, p); });
    cover(DistanceFromCastle(terrain.source.castle, p) + 60, [&] {
        const Vec2 local = terrain.source.castle.Local(p);
        // In the castle's space the town has negative x. Paved are a street 460 wide along the
        // axis, the first 520 behind the gate, and a cross street 300 wide centred 1500 behind it.
        const bool street = std::abs(local.y) < 230 || local.x > -520 || std::abs(local.x + 1500) < 150;
        return street ? Paving(palette.stone, p) : Blend(palette.wild, p, 300, 23) * (1 + 0.15f * Grain(p, 25, 24));
    });
}

// The game's ripples only displace the picture, so the surface needs fine detail for them to show.
void PaintWater(const Terrain& terrain, Surface& surface) {
    const Palette& palette = terrain.source.palette;
    const Vec2 p = surface.position;
    const float depth = Terrain::kWaterLevel - terrain.height(p);
    const Vec2 swirled = p + 60.f * Vec2(Grain(p, 170, 30), Grain(p, 170, 31));

    if (palette.molten) {
        const Tile crust = TileAt(swirled / 135.f);
        // Crust covers the middle of a plate and thins with depth: a plate of shade 0 lasts to a
        // depth of 190, one of shade 1 only to about 63.
        const float cooled = smoothstep(0.1f, 0.4f, crust.toEdge) * smoothstep(95.f, 5.f, depth * (0.5f + crust.shade));
        const Colour lava =
            mix(palette.deep, palette.shallows, smoothstep(0.45f, 0.f, crust.toEdge) * smoothstep(0.f, 60.f, depth));
        surface.colour = mix(lava, palette.rock[0] * 0.35f, 0.9f * cooled);
        return;
    }
    const float glint =
        smoothstep(0.13f, 0.f, TileAt(swirled / 115.f).toEdge) * smoothstep(-0.4f, 0.5f, Grain(p, 260, 32));
    const float foam = smoothstep(palette.snowy ? 26.f : 6.f, 1.f, depth * (1 + 0.8f * Grain(p, 45, 33)));
    surface.colour = mix(palette.shallows, palette.deep, smoothstep(0.f, 80.f, depth + 14 * Grain(p, 150, 34)));
    // The larger of the two is taken, not the sum, so foam and glint together never whiten more
    // than the stronger alone.
    surface.colour = mix(surface.colour, Colour(0.85f, 0.95f, 1), std::max(0.75f * foam, 0.2f * glint));
    surface.normal += 0.05f * Vec3(Grain(p, 50, 35), Grain(p, 50, 36), 0);
}

// u and v are scaled to the whole raster, so a sheet covers the same area whatever its number of
// cells; one cell is enough for the flat water.
Mesh Sheet(int columns, int rows, const std::function<float(Vec2)>& height) {
    return Patch(columns, rows,
                 [&](float u, float v) {
                     const Vec2 point = Raster::Point(u * (Raster::kColumns - 1), v * (Raster::kRows - 1));
                     return Vec3(point, height(point));
                 })
        .Smooth();
}

}  // namespace

Model BuildGround(const Terrain& terrain) {
    const bool molten = terrain.source.palette.molten;
    Model model;
    model.Add(Sheet(Raster::kColumns - 1, Raster::kRows - 1, [&](Vec2 p) { return terrain.height(p); }),
              {.pattern = [&](Surface& surface) { PaintGround(terrain, surface); }});
    model.Add(Sheet(1, 1, [](Vec2) { return Terrain::kWaterLevel; }),
              {.mirror = molten ? 0 : 0.1f,
               .glow = molten ? 1.15f : 0.2f,
               .tag = kWaterTag,
               .pattern = [&](Surface& surface) { PaintWater(terrain, surface); }});
    return model;
}

std::vector<Lamp> LavaLamps(const Terrain& terrain) {
    constexpr float kSpacing = 420;
    std::vector<Lamp> lamps;
    if (!terrain.source.palette.molten) return lamps;
    for (const Stroke& flow : terrain.source.waters) {
        for (const Vec2 point : flow.points) {
            // Only the last lamp is compared, even across flows, so the first point of a flow is
            // skipped too when it lies within 420 of the lamp before it.
            if (!lamps.empty() && glm::distance(point, Vec2(lamps.back().position)) < kSpacing) continue;
            lamps.push_back({{point, 110}, {2.2f, 0.62f, 0.1f}, flow.width / 2 + 620});
        }
    }
    return lamps;
}

}  // namespace Bake
