/*
 * Builds a jagged bolt with at most one branch by shifting midpoints, and draws it as strips of
 * textured quads. update lets Calculate make a new shape whenever the jitter period has passed.
 * The points are displaced on screen but stored on the field, and getVertexs projects them again,
 * so the bolt keeps its place while the view moves. Drawing relies on points_ being sorted by
 * branch and index, with branchStart set on the first point of a run.
 */
#include "particles/weapons/lightning.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "particles/pool/particle_pool.h"
#include "particles/pool/spawn.h"
#include "render/sprite/pixel.h"

namespace ParticleEngine {
namespace {

// The first displacement, as a share of the bolt's length; each level displaces half as far as the one before.
constexpr float kRoughness = 0.25f;
constexpr float kDecay = 0.5f;
constexpr float kForkChance = 0.5f;
constexpr int kForkingLevels = 2;
constexpr float kBranchWidth = 0.7f;
constexpr float kStartWidth = 0.5f;

vector3d Perpendicular(vector3d from, vector3d to) { return vector3d{from.y - to.y, to.x - from.x, 0}.normilize(); }

vector3d OnField(vector3d screenPoint) { return EffectScene::Current().ScreenToField(screenPoint); }

constexpr Colour White(int alpha) { return {255, 255, 255, static_cast<std::uint8_t>(alpha)}; }

}  // namespace

// What the runs of one drawing share. The fade carries over from the main bolt, so a branch begins at full alpha.
struct pLightning::Strip {
    int first;
    Projection toScreen;
    float halfWidth;
    int alphaDelta;
    int alphaLimit;
    int nearAlpha = 0;
    // One step ahead of nearAlpha, so the bolt begins transparent. The default reads alphaDelta,
    // which must therefore stay declared above it.
    int farAlpha = alphaDelta;
};

void pLightning::update(int ms) {
    // While the bolt is hidden neither its jitter nor its remaining time moves on.
    if (!Visible()) return;
    jitterClock_ += static_cast<float>(ms);
    if (jitterClock_ >= jitterPeriod_) {
        Calculate();
        // Keeps what exceeds the period, so the rhythm does not drift: with a period of 50, a
        // clock of 60 goes on from 10.
        jitterClock_ -= jitterPeriod_;
    }
    remainingMs_ -= ms;
}

void pLightning::Calculate() {
    const Projection toScreen = EffectScene::Current().FieldToScreen();
    vector3d start = toScreen(EmitPosition());
    // EmitDirection() is used as the far end point here, and so is projected like a position.
    vector3d end = toScreen(EmitDirection());
    depth_ = RoundDepth((start.z + end.z) / 2);
    // The whole bolt shares one depth, and with z at 0 lengths and displacements are measured in
    // the plane of the screen.
    start.z = end.z = 0;

    // The main bolt has 2^level + 1 points, and a branch at most half of that.
    const int segments = 1 << std::max(level_, 0);
    points_.clear();
    // At level 3 this is 8 + 4 + 2 = 14: 9 points for the main bolt and 5 for a branch that forks
    // at the first level.
    points_.reserve(segments + segments / 2 + 2);
    branchCounter_ = 0;
    float forkChance = kForkChance;
    CalculateRun(start, end, kRoughness * (start - end).ExactLength(), level_,
                 {.branch = 0, .width = 1, .taperLength = 2 * segments}, forkChance);
    // A branch is pushed before its parent run is finished, so the runs have to be put together
    // again.
    std::ranges::sort(points_, {}, [](const LightningPoint& point) { return std::tuple(point.branch, point.index); });
}

void pLightning::CalculateRun(vector3d from, vector3d to, float amplitude, int levels, Run run, float& forkChance) {
    points_.push_back({0, run.branch, OnField(from), true, kStartWidth * run.width});
    // The recursion counts the midpoints in run.points by reference, which gives the end point
    // below its index. The run itself is a copy, so a branch counts from 0 without disturbing its
    // parent.
    Calculate(from, to, amplitude, levels, run, forkChance);
    points_.push_back({run.points + 1, run.branch, OnField(to), false, 0});
}

void pLightning::Calculate(vector3d a, vector3d b, float amplitude, int levelsLeft, Run& run, float& forkChance) {
    if (levelsLeft < 1) return;
    const vector3d normal = Perpendicular(a, b);
    const float offset = amplitude * RandomRange(-1, 1);
    const vector3d middle = (a + b) / 2 + normal * offset;

    Calculate(a, middle, amplitude * kDecay, levelsLeft - 1, run, forkChance);
    // Counting between the two halves numbers the points from start to end: with two levels the
    // quarter point gets 1, the middle 2 and the last 3.
    const int index = ++run.points;
    // taperLength is twice the number of segments, so a run narrows to about half before its tip.
    // With 8 segments, point 4 has 1 - 4 / 16 = 0.75 of the run's width.
    const float width = std::max(1 - static_cast<float>(index) / static_cast<float>(run.taperLength), 0.f) * run.width;
    points_.push_back({index, run.branch, OnField(middle), false, width});
    Calculate(middle, b, amplitude * kDecay, levelsLeft - 1, run, forkChance);

    // Forks start at the two coarsest levels: with level_ at 5, where levelsLeft is 5 or 4.
    if (levelsLeft > level_ - kForkingLevels && Math::RandomFloat() < forkChance) {
        const vector3d tip = b + normal * (2 * offset * RandomRange(-1, 1));
        // Shared by reference through the whole recursion, so this rules out a second fork. It
        // must come before CalculateRun, because the branch makes the same test.
        forkChance = -1;
        CalculateRun(middle, tip, amplitude * kDecay, levelsLeft - 1,
                     {.branch = ++branchCounter_, .width = kBranchWidth * width, .taperLength = 1 << levelsLeft},
                     forkChance);
    }
}

const vector2d<float>* pLightning::getVertexs(int first) {
    ClearQuads();
    if (points_.size() >= 2) {
        Strip strip{.first = first,
                    .toScreen = EffectScene::Current().FieldToScreen(),
                    .halfWidth = widthFactor_ * Scale() * CurrentViewRatio().x,
                    .alphaDelta = ColorAlphaDelta(),
                    .alphaLimit = ColorAlphaUppLimit()};
        const int count = static_cast<int>(points_.size());
        for (int begin = 0, end = 1; end <= count; ++end) {
            // end goes one past the last point to close the final run. With 9 and 5 points the
            // calls cover 0 to 9 and 9 to 14.
            if (end == count || points_[end].branchStart) DrawRun(strip, std::exchange(begin, end), end);
        }
    }
    return vertex_buffer + first;
}

void pLightning::DrawRun(Strip& strip, int begin, int end) {
    vector3d near = strip.toScreen(points_[begin].position);
    vector3d nearSide;
    // A run of n points gives n - 1 quads, or fewer when the buffer runs out of room.
    for (int k = begin; k + 1 < end && QuadRoom(strip.first) > 0; ++k) {
        const vector3d far = strip.toScreen(points_[k + 1].position);
        const vector3d normal = Perpendicular(near, far);
        float halfWidth = strip.halfWidth * points_[k + 1].width;
        if (k == begin) {
            // The first segment has no earlier quad to take its near edge from.
            nearSide = normal * (strip.halfWidth * points_[k].width);
        } else {
            const float along = static_cast<float>(k + 1 - begin) / static_cast<float>(end - begin);
            // Narrows the strip further towards its end, with up to a tenth of random flicker at
            // each drawing.
            halfWidth *= (0.6f + 0.4f * (1 - along)) * RandomRange(0.9f, 1);
        }
        const vector3d farSide = normal * halfWidth;

        // Every other segment is mirrored, so that any picture meets itself at the joints.
        Corners<vector2d<float>> uvs = ParticleTextureManager::PointsOf(Frame::Lightning);
        if (k % 2 == 0) std::ranges::reverse(uvs);
        const Colour nearColour = White(strip.nearAlpha);
        const Colour farColour = White(strip.farAlpha);
        SetNextQuadDepth(strip.first, depth_);
        AddQuad(strip.first,
                {WithoutDepth(near - nearSide), WithoutDepth(near + nearSide), WithoutDepth(far + farSide),
                 WithoutDepth(far - farSide)},
                uvs, {nearColour, nearColour, farColour, farColour});

        near = far;
        // The far edge becomes the next near edge, so neighbouring quads meet without a gap.
        nearSide = farSide;
        strip.nearAlpha = strip.farAlpha;
        // With a step of 30 and a limit of 100 the far alpha goes 30, 60, 90, 100 and stays there.
        strip.farAlpha = std::min(strip.farAlpha + strip.alphaDelta, strip.alphaLimit);
    }
}

}  // namespace ParticleEngine
