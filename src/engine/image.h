// A decoded picture in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Always RGBA8888 with straight alpha, top row first. A picture that could not be decoded is 0 x 0.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // `name` is an absolute path or the name of an asset. Failure is not logged: the caller knows whether it matters.
    static Image Load(const std::string& name);
    static Image Decode(std::span<const uint8_t> bytes);
    // Writes a PNG without alpha.
    bool SaveAsRgb(const std::string& path) const;

    bool Empty() const { return pixels.empty(); }
};

}  // namespace Engine
