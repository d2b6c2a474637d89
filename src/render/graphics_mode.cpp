/*
 * Sets two-byte colours for sprites and map to match the 16-bit tiles, and rounds the display's
 * scale to a whole number.
 */
#include "render/graphics_mode.h"

#include <cstdint>

#include "platform/display_manager.h"

void InitGraphicsMode() {
    COMPONENT_TILE_SIZE = sizeof(std::uint16_t);
    COMPONENT_MAP_SIZE = sizeof(std::uint16_t);
    imageMapFormat = Engine::PixelFormat::RGB565;
}

int PixelDensity() { return RoundHalfAway(DisplayManager::GetHDCoef()); }
