// A picture decoded from a file. Copies share its texels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/types.h"

namespace Engine {
struct Image;
}

class CIwImage {
public:
    // A copy in the writable directory goes before the resource. A file that cannot be read gives a picture of 0 x 0;
    // the caller knows whether that is worth a log line.
    void LoadFromFile(const std::string& name);

    int GetWidth() const;
    int GetHeight() const;
    // 1 before any load.
    int GetBytesPerPixel() const;
    int GetPitch() const { return GetWidth() * GetBytesPerPixel(); }
    int GetTexelsMemSize() const { return GetPitch() * GetHeight(); }
    // RGBA8888 once loaded.
    Engine::PixelFormat GetFormat() const;
    const std::string& GetFileName() const { return imageName_; }
    // Top row first; null when there are none.
    std::uint8_t* GetTexels() const;

private:
    std::string imageName_;
    std::shared_ptr<Engine::Image> engineImage_;
};
