// Drawing with OpenGL ES 2: one program, textured and coloured quads.
#pragma once

#include "engine/backends.h"

namespace Desktop {

class Window;

// The window must outlive it, and it must outlive its textures.
class GlGraphics final : public Engine::GraphicsBackend {
public:
    explicit GlGraphics(const Window& window);
    ~GlGraphics() override;

    std::shared_ptr<Engine::Texture> CreateTexture(const void* texels, Engine::PixelFormat format, int width,
                                                   int height) override;
    void BeginFrame(Engine::Size designSize) override;
    void DrawQuads(const Engine::Texture& texture, Engine::Blend blend, std::span<const Engine::Quad> quads) override;

    // What has been drawn since the last Present().
    Engine::Image ReadPixels() const;

private:
    const Window& window_;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int designSizeUniform_ = -1;
    int largestTexture_ = 0;
};

}  // namespace Desktop
