#include "desktop/backends/sdl_pictures.h"

#include <SDL_image.h>

#include "desktop/sdl_handle.h"

namespace Desktop {

Engine::Image TakeAsImage(SDL_Surface* surface) {
    Surface rgba(surface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return {};

    Engine::Image image{rgba->w, rgba->h};
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    image.pixels.reserve(rowBytes * image.height);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y, row += rgba->pitch) {
        image.pixels.insert(image.pixels.end(), row, row + rowBytes);
    }
    return image;
}

Engine::Image SdlPictures::Decode(std::span<const uint8_t> bytes) {
    return TakeAsImage(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

bool SdlPictures::SaveAsRgb(const Engine::Image& image, const std::string& path) {
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    return rgb &&
           SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                             SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

}  // namespace Desktop
