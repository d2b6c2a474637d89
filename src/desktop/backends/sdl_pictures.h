// Decoding and saving pictures with SDL2_image. Needs no window.
#pragma once

#include "engine/backends.h"

struct SDL_Surface;

namespace Desktop {

class SdlPictures final : public Engine::PictureBackend {
public:
    Engine::Image Decode(std::span<const uint8_t> bytes) override;
    bool SaveAsRgb(const Engine::Image& image, const std::string& path) override;
};

// Converts a surface of any format, and frees it. Null gives the empty picture.
Engine::Image TakeAsImage(SDL_Surface* surface);

}  // namespace Desktop
