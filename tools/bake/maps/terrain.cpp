/*
 * Turns the strokes of a map source into rasters of distance, negative inside, for water, road and
 * lawn, and derives from them the open ground, the headroom, the height and the bridges. Later
 * rasters read the finished earlier ones, so the order of building matters. Once built, the
 * terrain tells whether a spot can be walked on or built over, and how high a walker stands there.
 */
#include "bake/maps/terrain.h"

#include <algorithm>

#include "bake/maps/castle.h"
#include "bake/pipeline/parallel.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

using glm::smoothstep;

constexpr float kFar = 1e5f;
constexpr Vec2 kRight = {kScreenRight.x, kScreenRight.y};
constexpr Vec2 kAway = {-kScreenRight.y, kScreenRight.x};

float Wander(Vec2 point, float size, float layer) { return Fractal({point / size, layer}, 2); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor of 1 keeps a segment of no length from dividing by zero; it then counts as a
    // point.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1.f);
    return glm::distance(point, from + along * std::clamp(share, 0.f, 1.f));
}

// Where two shapes meet they flow together over about `blend`, as trodden ground and water do.
float SoftUnion(float a, float b, float blend) {
    // Two distances of 100 with a blend of 160 give 100 - 40 = 60. Once they differ by the blend
    // or more, the smaller comes back unchanged, which makes kFar a harmless start for
    // DistanceToStrokes.
    const float overlap = std::max(blend - std::abs(a - b), 0.f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

float DistanceToStrokes(Vec2 point, const std::vector<Stroke>& strokes, float blend) {
    float distance = kFar;
    for (const Stroke& stroke : strokes) {
        // A stroke needs at least one point; a single one makes a disc.
        float nearest = glm::distance(point, stroke.points.front());
        for (size_t i = 1; i < stroke.points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(point, stroke.points[i - 1], stroke.points[i]));
        }
        distance = SoftUnion(distance, nearest - stroke.width / 2, blend);
    }
    return distance;
}

// How tall a thing may stand on this very spot: what the player must see, or should enjoy seeing, allows little.
float RoomAt(const Terrain& terrain, Vec2 point) {
    constexpr float kAboveWater = 70, kAboveLandmarks = 110, kLandmarkRadius = 260;
    const auto isLandmark = [point](const Prop& prop) {
        return glm::distance(point, prop.placement.at) < kLandmarkRadius;
    };
    const bool beforeWall = std::abs(DistanceFromCastle(terrain.source.castle, point) - 150) < 150 &&
                            terrain.source.castle.Local(point).x > 0;

    // The order decides: where a road crosses water there is no room at all, not the 70 allowed
    // above water.
    if (terrain.open(point) < 0) return 0;
    if (terrain.water(point) < 0) return kAboveWater;
    return beforeWall || std::ranges::any_of(terrain.source.props, isLandmark) ? kAboveLandmarks : kFar;
}

Raster Headroom(const Terrain& terrain) {
    // The slope of the line of sight; and how fast the limit eases to either side of what must stay in view.
    constexpr float kSightSlope = 0.577f, kSideSlope = 1.3f;

    Raster headroom([&](Vec2 point) { return RoomAt(terrain, point); });
    // Higher rows lie farther away. Coming nearer, each row takes the limit of the row behind it
    // plus the slope, so 300 in front of a road there is room for at most 173. A row must be eased
    // both ways before the next one reads it, so the rows cannot run in parallel.
    for (int row = Raster::kRows - 2; row >= 0; --row) {
        for (int column = 0; column < Raster::kColumns; ++column) {
            float& here = headroom.At(column, row);
            here = std::min(here, headroom.At(column, row + 1) + kSightSlope * Raster::kStep);
        }
        const auto ease = [&](int column, int neighbour) {
            float& value = headroom.At(column, row);
            value = std::min(value, headroom.At(neighbour, row) + kSideSlope * Raster::kStep);
        };
        for (int column = 1; column < Raster::kColumns; ++column) ease(column, column - 1);
        for (int column = Raster::kColumns - 2; column >= 0; --column) ease(column, column + 1);
    }
    return headroom;
}

std::vector<Bridge> FindBridges(const std::vector<Stroke>& roads, const Raster& water) {
    constexpr float kAbutment = 190;

    std::vector<Bridge> bridges;
    for (const Stroke& road : roads) {
        const auto isDry = [&](Vec2 point) { return water(point) > kAbutment; };
        const auto end = road.points.end();
        for (auto wet = road.points.begin() + 1;;) {
            // Finds a road point in the water, then the nearest points before and after it that
            // are more than 190 from the water. Only the points of the stroke are tested, so a
            // crossing needs one in the water. Without a dry point on both sides there is no
            // bridge.
            wet = std::find_if(wet, end, [&](Vec2 point) { return water(point) < 0; });
            const auto farBank = std::find_if(wet, end, isDry);
            const auto nearBank = std::find_if(std::make_reverse_iterator(wet), road.points.rend(), isDry);
            if (farBank == end || nearBank == road.points.rend()) break;

            const Vec2 span = *farBank - *nearBank;
            const float facing = glm::degrees(std::atan2(span.y, span.x));
            bridges.push_back({{*nearBank + span / 2.f, facing}, glm::length(span) / 2});
            wet = farBank;
        }
    }
    return bridges;
}

// Turns a slope into ledges with steep faces between them.
float Terrace(float height, float ledge) {
    // Most of the climb falls between 0.38 and 0.62 of a ledge. With ledges of 210, a height of
    // 273 is 1.3 steps and sinks to 221, while 357 is 1.7 steps and rises to 409.
    const float steps = height / ledge;
    return (std::floor(steps) + glm::mix(glm::fract(steps), smoothstep(0.38f, 0.62f, glm::fract(steps)), 0.82f)) *
           ledge;
}

}  // namespace

Raster::Raster(const std::function<float(Vec2)>& valueAt) : Raster() {
    // Rows may be filled at the same time, so `valueAt` must not change shared state or read this
    // raster.
    ParallelFor(kRows, [&](int row) {
        for (int column = 0; column < kColumns; ++column) At(column, row) = valueAt(Point(column, row));
    });
}

Vec2 Raster::Point(float column, float row) {
    return (kRight * (column - kColumns / 2) + kAway * (row - kRows / 2)) * kStep;
}

float Raster::operator()(Vec2 point) const {
    // Points off the grid read its edge. Stopping 1.001 below the count leaves a cell at column +
    // 1 to blend with.
    const float x = std::clamp(glm::dot(point, kRight) / kStep + kColumns / 2, 0.f, kColumns - 1.001f);
    const float y = std::clamp(glm::dot(point, kAway) / kStep + kRows / 2, 0.f, kRows - 1.001f);
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    return glm::mix(glm::mix(At(column, row), At(column + 1, row), x - column),
                    glm::mix(At(column, row + 1), At(column + 1, row + 1), x - column), y - row);
}

bool Bridge::Carries(Vec2 point) const {
    const Vec2 local = glm::abs(placement.Local(point));
    return local.x < halfLength && local.y < kHalfWidth;
}

float Bridge::DeckHeight(float along) const {
    constexpr float kRise = 95;
    const float share = along / halfLength;
    return kRise * (1 - share * share);
}

// C++ initialises members in the order the class declares them, whatever the order here. That must
// put water and road before lawn, lawn before open, open before headroom, and headroom before
// height.
Terrain::Terrain(const MapSource& map)
    : source(map),
      water([&](Vec2 p) { return DistanceToStrokes(p, map.waters, 300) + 70 * Wander(p, 420, 1); }),
      road([&](Vec2 p) { return DistanceToStrokes(p, map.roads, 160) + 26 * Wander(p, 260, 2); }),
      lawn([&](Vec2 p) {
          constexpr float kBank = 120, kBeforeWall = 330;
          const float drawn = DistanceToStrokes(p, map.lawns, 260) + 45 * Wander(p, 380, 3);
          // The last two terms can only cut the lawn back, to 120 from water and 330 from the
          // castle. IsTowerGround relies on this and tests neither: a lawn value below 30 implies
          // more than 90 to water. The soft union lets a lawn spread along a road, to about 130
          // beyond its drawn edge.
          return std::max({SoftUnion(drawn, std::max(road(p), drawn - 130), 240), kBank - water(p),
                           kBeforeWall - DistanceFromCastle(map.castle, p)});
      }),
      open([&](Vec2 p) { return std::max(std::min(road(p), lawn(p)), -DistanceFromCastle(map.castle, p)); }),
      headroom(Headroom(*this)),
      height([&](Vec2 p) { return HeightAt(p); }),
      bridges(FindBridges(map.roads, water)) {}

float Terrain::HeightAt(Vec2 p) const {
    float level = 42 * Wander(p, 1100, 4);
    // The edges are given high to low, which makes smoothstep fall: 1 at the centre, 0.5 at half
    // the radius, 0 at the rim.
    for (const Hill& hill : source.hills)
        level += hill.height * smoothstep(hill.radius, 0.f, glm::distance(p, hill.centre));
    // Lawns lie a little proud of the wild, and the road is worn into the land.
    level += 16 * smoothstep(40.f, -40.f, lawn(p)) * smoothstep(-10.f, 70.f, road(p)) -
             10 * smoothstep(30.f, -60.f, road(p));

    // Crags keep away from what needs even ground: there are none within 390 of a placed prop, and
    // they reach full strength 1220 from it.
    float fromLevelGround = std::min(open(p), water(p) + 60);
    for (const Prop& prop : source.props)
        fromLevelGround = std::min(fromLevelGround, glm::distance(p, prop.placement.at) - 320);
    const float wildness = smoothstep(70.f, 900.f, fromLevelGround);
    const float crags = source.relief * wildness * (0.62f + 0.9f * Fractal({p / 1300.f, 5}, 4));
    level += Terrace(std::max(0.f, std::min(crags, 0.8f * headroom(p)) + 60 * wildness * Wander(p, 210, 6)), 210);

    // The castle and the bridges need level footing.
    level *= smoothstep(150.f, 800.f, DistanceFromCastle(source.castle, p)) *
             smoothstep(60.f, 420.f, water(p) + std::max(0.f, open(p)) * 0.3f);
    const float bed = kWaterLevel - 90 * smoothstep(0.f, -220.f, water(p));
    // Land gives way to the bed between 85 outside the water and 5 inside it.
    return glm::mix(level, bed, smoothstep(85.f, -5.f, water(p)));
}

float Terrain::WalkingHeight(Vec2 point) const {
    for (const Bridge& bridge : bridges) {
        if (bridge.Carries(point)) return bridge.DeckHeight(bridge.placement.Local(point).x);
    }
    return height(point);
}

bool Terrain::IsWalkable(Vec2 point) const {
    constexpr float kShoulder = 30, kBank = 70, kParapet = 30;
    for (const Bridge& bridge : bridges) {
        const Vec2 local = glm::abs(bridge.placement.Local(point));
        // Near a bridge, the bridge alone decides. Up to 90 beyond its sides only the deck, less
        // 30 along each side, is walkable, even where the ground would pass the test below.
        if (local.x < bridge.halfLength && local.y < Bridge::kHalfWidth + 3 * kParapet) {
            return local.y < Bridge::kHalfWidth - kParapet;
        }
    }
    return open(point) < kShoulder && water(point) > kBank;
}

// A little wider than it looks, so that a tower is never refused where it seems to fit.
bool Terrain::IsTowerGround(Vec2 point) const { return lawn(point) < 30 && road(point) > -50; }

}  // namespace Bake
