// How a sound fades with its distance from what the player sees.
#pragma once

#include "core/vector.h"
#include "render/sprite/sprite_view.h"

namespace Sound {

// For a point and a window in map pixels: about 1 in the middle of the window, falling evenly to 0 at one and a half
// times its longer side.
float PositionalVolume(vector2d<float> point, const PixelRect& window);

}  // namespace Sound
