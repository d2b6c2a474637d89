/*
 * Sends clouds across the map along parallel lines. Direction has to come first: it lays a chord
 * through the middle of the map, at right angles to the drift. For each new cloud initPolicy asks
 * RandomPath for a point on that chord and the border point upwind of it, both found with
 * GetPoint, and starts the cloud beyond that border. updatePolicy moves it until it is well
 * outside the map.
 */
#include "particles/world/clouds.h"

#include <tuple>

#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

constexpr HalfSize kSize = 80;
constexpr Colour kColour{255, 255, 255, 190};
constexpr float kLongestLifeMs = 500'000;
// A cloud starts this many half sizes outside the map, and is removed this many pixels outside it.
constexpr float kRunUp = 2.5f;
// Has to exceed the run-up, or updatePolicy would remove a cloud at its start: a half size of 80 *
// 1.2 = 96 pixels gives a run-up of 2.5 * 96 = 240.
constexpr int kMargin = 350;
// The first try all but always succeeds. Without a direction or a map, none does.
constexpr int kMostTries = 32;

}  // namespace

pClouds::pClouds(const Properties*) : ParticleManager({.capacity = 128, .runsWhilePaused = true}) {}

bool pClouds::GetPoint(vector2d<float> p1, vector2d<float> p2, vector2d<float>& first, vector2d<float>& last) const {
    const vector2d<float> map = ToFloat(EffectScene::Current().MapSize());
    const vector2d<float> d = p2 - p1;
    const auto within = [](float value, float limit) { return value >= -epsilon && value <= limit + epsilon; };

    std::array<vector2d<float>, 4> crossings;
    int count = 0;
    // A level line never meets the upper and lower borders, and its d.y would be a division by
    // zero. The next block skips the side borders of an upright line likewise.
    if (std::abs(d.y) > epsilon) {
        for (const float y : {0.f, map.y}) {
            const float x = (y - p1.y) * d.x / d.y + p1.x;
            if (within(x, map.x)) crossings[count++] = {x, y};
        }
    }
    if (std::abs(d.x) > epsilon) {
        for (const float x : {0.f, map.x}) {
            const float y = (x - p1.x) * d.y / d.x + p1.y;
            if (within(y, map.y)) crossings[count++] = {x, y};
        }
    }
    if (count < 2) return false;

    // A line through a corner meets two borders there and is counted twice. On a 100 by 100 map
    // the diagonal yields (0, 0) and (100, 100) two times each; the least and the greatest by x,
    // then y, are still its two ends.
    const auto ends = std::ranges::minmax(std::span(crossings).first(count), {},
                                          [](vector2d<float> point) { return std::tuple(point.x, point.y); });
    first = ends.min;
    last = ends.max;
    return true;
}

void pClouds::Direction(vector2d<float> direction) {
    direction_ = direction / FastLength(direction);
    const vector2d<float> centre = ToFloat(EffectScene::Current().MapSize()) / 2;
    // A drift of (1, 0) on a 1000 by 600 map gives the chord from (500, 0) to (500, 600). It is
    // fitted to the map of the moment, so a map of another size needs a new call.
    GetPoint(centre, centre + vector2d<float>{-direction_.y, direction_.x}, chordStart_, chordEnd_);
}

std::optional<pClouds::Path> pClouds::RandomPath() const {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const vector2d<float> through = chordStart_ + (chordEnd_ - chordStart_) * Math::RandomFloat();
        vector2d<float> first;
        vector2d<float> last;
        if (!GetPoint(through, through + direction_, first, last)) continue;
        for (const vector2d<float> border : {last, first}) {
            // A negative product means that the border point lies upwind. With a drift of (1, 0)
            // through (500, 200), the right end gives 500 and the left end -500, so the cloud
            // enters on the left.
            if (Dot(AtDepth(direction_, 0), AtDepth(border - through, 0)) < 0) return Path{border, through};
        }
    }
    return std::nullopt;
}

void pClouds::initPolicy(CloudsParticle& cloud) {
    const std::optional<Path> path = RandomPath();
    if (!path) return;

    cloud.halfSize = ConvertScreenToRealSizeFloat(kSize) * RandomRange(0.8f, 1.2f);
    vector2d<float> start = path->entry;
    const vector2d<float> outwards = path->entry - path->through;
    if (const float length = FastLength(outwards); length > epsilon) {
        start += outwards / length * (kRunUp * std::max(cloud.halfSize.x, cloud.halfSize.y) * Scale());
    }

    const EffectScene& scene = EffectScene::Current();
    const vector3d from = scene.MapToField(AtDepth(start, 0));
    vector3d heading = scene.MapToField(AtDepth(start + direction_, 0)) - from;
    heading.z = 0;
    cloud.position = from - EmitPosition();
    cloud.velocity = heading.normilize() * RandomRange(0.2f, 0.3f);
    cloud.frame = Frame::Cloud;
    // A backstop, as clouds normally end at the margin: even the slowest, at 0.2 a millisecond,
    // covers 100,000 field units in this time.
    cloud.SetLife(kLongestLifeMs);
    cloud.colour = kColour;
    // Between 152 and 228, so the result fits the byte. A base alpha above 212 could overflow it.
    cloud.colour.a = static_cast<std::uint8_t>(RoundHalfAway(RandomRange(0.8f, 1.2f) * kColour.a));
    cloud.angle = RandomAngle();
}

void pClouds::updatePolicy(CloudsParticle& cloud, float ms) {
    cloud.Fly(ms);
    const EffectScene& scene = EffectScene::Current();
    const vector2d<int> map = scene.MapSize();
    const vector2d<int> pixel = RoundHalfAway(WithoutDepth(scene.FieldToMap()(cloud.position)));
    if (pixel.x < -kMargin || pixel.x > map.x + kMargin || pixel.y < -kMargin || pixel.y > map.y + kMargin) {
        cloud.lifeLeft = -1;
    }
}

// Depth 0 is in front of everything on the battlefield.
vector3d pClouds::ConvertToScreenPoint(const CloudsParticle& cloud) const {
    return AtDepth(WithoutDepth(cloud.MapPoint()), 0);
}

}  // namespace ParticleEngine
