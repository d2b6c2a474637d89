/*
 * Picks random points on a body for particles to start from. A solid pixel of the body's current
 * picture is drawn by lot, given a random depth and converted to a position by the body. Without a
 * picture or a solid pixel, the body's own position serves instead.
 */
#include "particles/particle_effect_utils.h"

#include "objects/body.h"
#include "particles/pool/spawn.h"
#include "render/animation/movement_animation.h"

namespace ParticleEngine::ParticleEffectUtils {
namespace {

constexpr int kLeastSolidAlpha = 240;
constexpr int kTriesPerRow = 3;
// Ample for any picture with a body in it, and it ends the search in one without.
constexpr int kMostRows = 256;
constexpr float kFallbackRadius = 25;

}  // namespace

// Tries at most 256 rows with 3 texels each, so a picture with very few solid pixels can also come
// back empty.
std::optional<SolidPixel> FindSolidPixel(const SpriteView& picture) {
    if (picture.width <= 0 || picture.rows <= 0) return std::nullopt;
    for (int attempt = 0; attempt < kMostRows; ++attempt) {
        const int row = Math::Lrand48() % picture.rows;
        const int span = picture.SpanLength(row);
        // An empty row has no column to draw, and the remainder by 0 below would be undefined.
        if (span == 0) continue;

        // The alphas hold the rows' spans end to end: with spans of 3, 5 and 4, row 2 starts at
        // texel 8.
        int rowTexel = 0;
        for (int above = 0; above < row; ++above) rowTexel += picture.SpanLength(above);
        for (int i = 0; i < kTriesPerRow; ++i) {
            const int column = Math::Lrand48() % span;
            if (picture.alphas[rowTexel + column] < kLeastSolidAlpha) continue;
            return SolidPixel{{static_cast<short>(picture.rowStarts[row] + column), static_cast<short>(row)},
                              picture.DepthOffset(rowTexel + column)};
        }
    }
    return std::nullopt;
}

// The body must still be alive, as the reference is used unchecked.
vector3d GetRandonPositionInBody(const WeakRef<CBody>& body, bool addDepth) {
    constexpr ComplexAnimationType kLayer = ComplexAnimationType::Body;
    const MovementAnimation* animation = body->Layer(kLayer);
    if (!animation) return body->GetObjectPosition(kLayer);

    const std::optional<SolidPixel> pixel = FindSolidPixel(animation->View());
    if (!pixel) return OnSphere(kFallbackRadius) + body->GetObjectPosition(kLayer);
    // The picture shows the body's front, so most of the body lies behind it.
    const float depth = static_cast<float>(pixel->depth) + RandomRange(-256, 32);
    return body->ComputeCoordinate(pixel->place, depth, kLayer, false, addDepth);
}

}  // namespace ParticleEngine::ParticleEffectUtils
