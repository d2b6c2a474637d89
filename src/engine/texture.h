// A picture on the graphics card: linear filter, clamped to its edges. It is freed with its last handle.
#pragma once

#include <memory>

#include "engine/types.h"

namespace Engine {

struct Image;

class Texture {
public:
    // Both give null for an empty picture, and when there is no director. Rows are packed, top row first.
    static std::shared_ptr<Texture> Create(const Image& image);
    static std::shared_ptr<Texture> Create(const void* texels, PixelFormat format, int width, int height);

    virtual ~Texture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }

    // Replaces all texels, in the texture's own format.
    virtual void Update(const void* texels) = 0;
    // Both sides must be powers of two.
    virtual void GenerateMipmaps() = 0;

protected:
    Texture(PixelFormat format, int width, int height) : format_(format), width_(width), height_(height) {}

private:
    PixelFormat format_;
    int width_;
    int height_;
};

}  // namespace Engine
