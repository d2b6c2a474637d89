// The pixel format of the battlefield's pictures.
#pragma once

#include "engine/types.h"

// Bytes per colour of a sprite and of a map, and the texture format of the tiles; set by InitGraphicsMode.
inline int COMPONENT_TILE_SIZE = 0;
inline int COMPONENT_MAP_SIZE = 0;
inline Engine::PixelFormat imageMapFormat = Engine::PixelFormat::None;

// Call before the renderer is created.
void InitGraphicsMode();

// Pixels of the battlefield's pictures per pixel of their standard size, along each axis.
int PixelDensity();
