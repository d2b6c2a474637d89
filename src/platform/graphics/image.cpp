/*
 * Loads a picture from the writable directory or the resources and answers questions about it,
 * with fallback values while nothing has been loaded.
 */
#include "platform/graphics/image.h"

#include "engine/image.h"
#include "platform/files.h"

void CIwImage::LoadFromFile(const std::string& name) {
    const std::string writable = WritablePathToResource(name);
    const std::string path = FileExists(writable) ? writable : PlatformPathFormatOrigin(name);
    imageName_ = name;
    // A new object for each load, so copies made earlier keep the texels they had. It is set even
    // for an unreadable file, and then has no size.
    engineImage_ = std::make_shared<Engine::Image>(Engine::Image::Load(path));
}

int CIwImage::GetWidth() const { return engineImage_ ? engineImage_->width : 0; }

int CIwImage::GetHeight() const { return engineImage_ ? engineImage_->height : 0; }

int CIwImage::GetBytesPerPixel() const { return engineImage_ ? Engine::BitsPerPixel(GetFormat()) / 8 : 1; }

Engine::PixelFormat CIwImage::GetFormat() const {
    return engineImage_ ? Engine::PixelFormat::RGBA8888 : Engine::PixelFormat::None;
}

std::uint8_t* CIwImage::GetTexels() const {
    return engineImage_ && !engineImage_->Empty() ? engineImage_->pixels.data() : nullptr;
}
