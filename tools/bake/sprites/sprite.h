// Turns a figure into one frame of the game: rendered, outlined, shadowed, cropped, and with its anchor points.
#pragma once

#include "bake/models/figure.h"
#include "bake/trace/scene.h"
#include "render/sprite/sprite_frame.h"

namespace Bake {

enum class Shadow {
    None,
    Contact,  // A short one under the figure, in the same frame.
    Only,     // The sun's long one, without the figure.
};

struct SpriteStyle {
    float outline;  // 0 to 1: how dark the line around the figure is.
    Shadow shadow;
    int samples;  // For each ninth of a pixel.
};

// `scene` holds the figure's model. It is passed in so that one scene serves all eight facings.
SpriteFrame RenderSprite(const Figure& figure, const Scene& scene, float facing, const SpriteStyle& style);

}  // namespace Bake
