/*
 * Keeps a picture's source, as an image or raw texels, beside the engine's texture made from it.
 * Upload turns the source into the texture and may drop it; UnloadTexture marks the texture as
 * lost, and ReloadTexture rebuilds it from the kept source or the file name. The accessors call
 * ReloadTexture first, so a lost texture returns on its next use. On Android and PC a handler does
 * the same as soon as the engine reports a new context.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <bit>

#include "engine/director.h"
#include "engine/texture.h"
#include "platform/device.h"
#include "platform/graphics/iw_gx.h"

namespace Model {
class EventArg;
}

// Rebuilds its texture when the engine reports a new graphics context.
class CIwTexture::NotificationHandler : public IUnknownObject {
public:
    explicit NotificationHandler(CIwTexture& texture) : texture_(texture) {
        // Before every other listener, which may want to draw.
        constexpr int kPriority = -1;
        listener_->eventName = Engine::kEventRendererRecreated;
        listener_->onEvent = [this] { OnForeground(nullptr, nullptr); };
        if (auto* director = Engine::Director::Instance()) director->GetEvents().AddListener(listener_, kPriority);
    }

    ~NotificationHandler() override {
        // The listener's callback holds a bare pointer to this handler, so it must be taken out
        // before the handler dies. The director may already be gone at teardown.
        if (auto* director = Engine::Director::Instance()) director->GetEvents().RemoveListener(listener_);
    }

    void OnBackground(IUnknownObject*, Model::EventArg*) {
        // Recorded batches share ownership of engine textures, so they go first; otherwise the
        // reset below would not free this one.
        IwGxClearState();
        texture_.UnloadTexture();
    }

    void OnForeground(IUnknownObject* sender, Model::EventArg* arg) {
        // Unloading marks the texture as lost, without which ReloadTexture would do nothing.
        OnBackground(sender, arg);
        texture_.ReloadTexture();
    }

private:
    std::shared_ptr<Engine::CustomListener> listener_ = std::make_shared<Engine::CustomListener>();
    CIwTexture& texture_;
};

CIwTexture::CIwTexture() {
    if (DeviceManager::IsAndroid() || DeviceManager::IsPCPlatform())
        contextHandler_ = MakeRef<NotificationHandler>(*this);
}

// Defined here because NotificationHandler is complete only in this file.
CIwTexture::~CIwTexture() = default;

void CIwTexture::LoadFromFile(const std::string& name) {
    CIwImage image;
    image.LoadFromFile(name);
    SetImage(&image);
}

void CIwTexture::SetImage(const CIwImage* image) {
    uploaded_ = false;
    // Assigning a new vector gives the memory back, which clear() would not do.
    texels_ = std::vector<std::uint8_t>();
    image_ = image ? std::optional(*image) : std::nullopt;
    // Without an image the name is emptied too, so a later reload cannot bring the old file back.
    textureName_ = image ? image->GetFileName() : "";
}

void CIwTexture::CopyFromBuffer(std::uint16_t width, std::uint16_t height, Engine::PixelFormat format,
                                std::uint16_t /*pitch*/, const void* data, const void* /*palette*/) {
    texelsShape_ = {width, height, format};
    // Rows are packed: 4 x 2 pixels of 32 bits take 4 * 2 * 4 = 32 bytes. Without data the buffer
    // stays zeroed.
    std::vector<std::uint8_t> copy(size_t{width} * height * (Engine::BitsPerPixel(format) / 8));
    if (data) std::copy_n(static_cast<const std::uint8_t*>(data), copy.size(), copy.begin());
    texels_ = std::move(copy);
}

std::unique_ptr<CIwTexture> CIwTexture::ExtractSubTexture(int x, int y, int width, int height,
                                                          const std::string& /*name*/) const {
    if (!image_) return nullptr;
    x = std::max(x, 0);
    y = std::max(y, 0);
    // Cuts the part at the right edge: in an image 100 wide, x = 90 and width = 20 leave 10. An x
    // beyond the edge gives a negative width and ends in null below.
    width = std::min(width, image_->GetWidth() - x);
    height = std::min(height, image_->GetHeight() - y);
    if (width <= 0 || height <= 0) return nullptr;

    auto part = std::make_unique<CIwTexture>();
    part->texelsShape_ = {width, height, image_->GetFormat()};
    const size_t bytesPerPixel = image_->GetBytesPerPixel();
    part->texels_.reserve(bytesPerPixel * width * height);
    for (int row = y; row < y + height; ++row) {
        const std::uint8_t* first =
            image_->GetTexels() + (static_cast<size_t>(row) * image_->GetWidth() + x) * bytesPerPixel;
        part->texels_.insert(part->texels_.end(), first, first + width * bytesPerPixel);
    }
    return part;
}

void CIwTexture::Upload() {
    if (uploaded_) return;
    // Set even if no texture results, so an empty source is not tried again on each call.
    uploaded_ = true;
    lost_ = false;

    // Taken now, because the source may be dropped before the shape is last needed.
    const Shape shape = SourceShape();
    engineTexture_.reset();
    if (const std::uint8_t* texels = SourceTexels()) {
        engineTexture_ = Engine::Texture::Create(texels, shape.format, shape.width, shape.height);
    }
    if (!keepData) {
        image_.reset();
        texels_ = std::vector<std::uint8_t>();
    }
    const bool powersOfTwo = std::has_single_bit<unsigned>(shape.width) && std::has_single_bit<unsigned>(shape.height);
    if (engineTexture_ && mipMapping && powersOfTwo) engineTexture_->GenerateMipmaps();
}

void CIwTexture::UnloadTexture() {
    // uploaded_ stays true: together with lost_ it tells ReloadTexture that there was something to
    // bring back.
    engineTexture_.reset();
    lost_ = true;
}

void CIwTexture::ReloadTexture() {
    if (!lost_ || !uploaded_) return;
    if (keepData) {
        // Upload returns at once while this is set. In the other branch SetImage clears it by way
        // of LoadFromFile.
        uploaded_ = false;
        Upload();
    } else if (!textureName_.empty()) {
        LoadFromFile(textureName_);
        Upload();
    }
}

void CIwTexture::ChangeTexels(const void* data, Engine::PixelFormat /*format*/) {
    ReloadTexture();
    if (engineTexture_ && data) engineTexture_->Update(data);
}

int CIwTexture::GetPitch() {
    const Shape shape = Describe();
    return shape.width * Engine::BitsPerPixel(shape.format) / 8;
}

std::uint8_t* CIwTexture::GetTexels() {
    ReloadTexture();
    return SourceTexels();
}

const std::shared_ptr<Engine::Texture>& CIwTexture::EngineTextureID() {
    ReloadTexture();
    return engineTexture_;
}

CIwTexture::Shape CIwTexture::Describe() {
    ReloadTexture();
    // The engine's texture answers first, since the source may be gone after Upload.
    if (!engineTexture_) return SourceShape();
    return {engineTexture_->Width(), engineTexture_->Height(), engineTexture_->Format()};
}

CIwTexture::Shape CIwTexture::SourceShape() const {
    // An image takes precedence over raw texels, here and in SourceTexels, so that shape and data
    // belong together.
    if (image_) return {image_->GetWidth(), image_->GetHeight(), image_->GetFormat()};
    return texels_.empty() ? Shape{} : texelsShape_;
}

std::uint8_t* CIwTexture::SourceTexels() {
    if (image_) return image_->GetTexels();
    return texels_.empty() ? nullptr : texels_.data();
}
