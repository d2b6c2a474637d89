// Turns a figure into one frame of the game: rendered, outlined, shadowed, cropped, and with its anchor points.
#pragma once

#include "bake/models/figure.h"

#include "render/sprite/sprite_frame.h"

namespace Bake {

enum class Shadow {
    None,
    Blot,   // A soft oval under a walker: crowds stay readable, and the frames small.
    Short,  // A traced one from a high sun, in the same frame.
    Only,   // The sun's long one, without the figure.
};

struct SpriteStyle {
    float outline;  // 0 to 1: how dark the line around the figure is.
    Shadow shadow;
    float fill;   // Light from the viewer: small figures need it, but it flattens walls.
    int samples;  // For each ninth of a pixel.
    // Changes hands when heading right, so that the weapon stands out against the ground and not against the body.
    bool ambidextrous;
};

// A frame for each facing.
std::vector<SpriteFrame> RenderSprites(const Figure& figure, std::span<const int> facings, const SpriteStyle& style);

}  // namespace Bake
