// The engine's plain values. Its space is in design pixels, with the origin at the bottom left and y growing upwards.
#pragma once

#include <cstdint>

namespace Engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
};

// Alpha is straight, never premultiplied.
struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255, 255};

// v = 0 is a picture's top row.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
    Colour colour;
    float u = 0;
    float v = 0;
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;
};

static_assert(sizeof(Quad) == 96, "quads go to the graphics card as they are");

enum class Blend {
    Off,    // one, zero
    Alpha,  // source alpha, one minus source alpha
};

enum class PixelFormat { None = -1, RGBA8888 = 2, RGB565 = 4 };

constexpr int BitsPerPixel(PixelFormat format) {
    return format == PixelFormat::RGBA8888 ? 32 : format == PixelFormat::RGB565 ? 16 : 0;
}

}  // namespace Engine
