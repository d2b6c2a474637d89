// A texture that survives the loss of the graphics context: it comes back from the texels it kept, or from its file.
// Give it a source, set `mipMapping` and `keepData`, then Upload.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ref.h"
#include "platform/graphics/image.h"

namespace Engine {
class Texture;
}

class CIwTexture {
public:
    CIwTexture();
    ~CIwTexture();
    CIwTexture(const CIwTexture&) = delete;
    CIwTexture& operator=(const CIwTexture&) = delete;

    // A missing file gives a texture of 0 x 0, and is not logged.
    void LoadFromFile(const std::string& name);
    void SetImage(const CIwImage* image);
    // Copies packed rows, or takes zeros when `data` is null. The pitch and the palette are not used.
    void CopyFromBuffer(std::uint16_t width, std::uint16_t height, Engine::PixelFormat format, std::uint16_t pitch,
                        const void* data, const void* palette = nullptr);
    // A copy of a part of the image, cut to fit and not uploaded. Null when no image is kept or nothing is left.
    std::unique_ptr<CIwTexture> ExtractSubTexture(int x, int y, int width, int height,
                                                  const std::string& name = {}) const;

    // Makes the engine's texture, once, and drops the source unless `keepData`.
    void Upload();
    bool IsUploaded() const { return uploaded_; }
    // Frees the engine's texture until the next use.
    void UnloadTexture();
    // Brings back a texture that was unloaded or lost. Everything below does so by itself.
    void ReloadTexture();
    // Replaces all texels of the engine's texture, in its own format; nothing happens before Upload.
    void ChangeTexels(const void* data, Engine::PixelFormat format = Engine::PixelFormat::None);

    int GetWidth() { return Describe().width; }
    int GetHeight() { return Describe().height; }
    int GetPitch();
    int GetTexelsMemSize() { return GetPitch() * GetHeight(); }
    Engine::PixelFormat GetFormat() { return Describe().format; }
    // The source's texels; null once they have been dropped.
    std::uint8_t* GetTexels();
    // Null before Upload, and for an empty picture.
    const std::shared_ptr<Engine::Texture>& EngineTextureID();

    // Only textures whose sides are both powers of two get mip-maps.
    bool mipMapping = true;
    bool keepData = false;

private:
    class NotificationHandler;

    struct Shape {
        int width = 0;
        int height = 0;
        Engine::PixelFormat format = Engine::PixelFormat::None;
    };

    Shape Describe();
    Shape SourceShape() const;
    std::uint8_t* SourceTexels();

    std::string textureName_;
    bool uploaded_ = false;
    // Tells a lost texture from one that came out empty, whose file is not worth reading on every use.
    bool lost_ = false;
    std::shared_ptr<Engine::Texture> engineTexture_;
    std::vector<std::uint8_t> texels_;
    Shape texelsShape_;
    std::optional<CIwImage> image_;
    AutoRef<NotificationHandler> contextHandler_;
};
