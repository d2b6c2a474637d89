/*
 * Checks a picture and has the director's graphics back end make the texture; the overload for
 * images passes its pixels on as RGBA8888 through the same checks.
 */
#include "engine/texture.h"

#include "engine/director.h"
#include "engine/image.h"

namespace Engine {

std::shared_ptr<Texture> Texture::Create(const Image& image) {
    return Create(image.pixels.data(), PixelFormat::RGBA8888, image.width, image.height);
}

std::shared_ptr<Texture> Texture::Create(const void* texels, PixelFormat format, int width, int height) {
    const Director* director = Director::Instance();
    if (!director || !texels || format == PixelFormat::None || width <= 0 || height <= 0) return nullptr;
    return director->GetBackends().graphics.CreateTexture(texels, format, width, height);
}

}  // namespace Engine
