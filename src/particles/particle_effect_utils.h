// Finds places on a body for effects to start from.
#pragma once

#include <optional>

#include "core/ref.h"
#include "core/vector.h"

class CBody;
struct SpriteView;

namespace ParticleEngine::ParticleEffectUtils {

struct SolidPixel {
    vector2d<short> place;
    int depth;
};

// A random pixel that is all but opaque; none if a bounded search finds none.
std::optional<SolidPixel> FindSolidPixel(const SpriteView& picture);

// A random field point on a solid pixel of the body's current picture, or close to the body when it has no such pixel.
// `addDepth` adds the depth offset of the body's kind. The body must be alive.
vector3d GetRandonPositionInBody(const WeakRef<CBody>& body, bool addDepth);

}  // namespace ParticleEngine::ParticleEffectUtils
