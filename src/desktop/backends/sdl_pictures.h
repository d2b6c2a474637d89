// Decoding and saving pictures with SDL2_image. Needs no window.
#pragma once

#include "desktop/sdl_handle.h"
#include "engine/backends.h"

namespace Desktop {

// Pictures are PNGs, and nothing else is decoded.
class SdlPictures final : public Engine::PictureBackend {
public:
    Engine::Image Decode(std::span<const uint8_t> bytes) override;
    bool SaveAsRgb(const Engine::Image& image, const std::string& path) override;
};

// The PNG the bytes hold, or null when they hold none that can be read or one far larger than any of ours.
Surface DecodePng(std::span<const uint8_t> bytes);

// Converts a surface of any format, and frees it. Null gives the empty picture.
Engine::Image TakeAsImage(SDL_Surface* surface);

}  // namespace Desktop
