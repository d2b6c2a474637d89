/*
 * Ties a proxy to a shared atlas and converts fractions of its sub-image into atlas coordinates.
 * Construction fetches the atlas through Init and then asks its map for the rectangle, which stays
 * at 0 to 1 if there is no atlas or no id. Sizes, the part in use and the aspect-fill crop are all
 * worked out from that rectangle on each call, so changing it takes effect at once.
 */
#include "ui/drawing/texture_proxy.h"

#include "platform/display_manager.h"
#include "ui/drawing/texture.h"

namespace UserInterface {

UITextureProxy::UITextureProxy(const char* file, TextureScalingType scaling, bool upload)
    : UITextureProxy(file, nullptr, scaling, upload) {}

UITextureProxy::UITextureProxy(const char* file, const char* id, TextureScalingType scaling, bool upload)
    : scaling_(scaling) {
    if (!file) return;
    Init(file, upload);
    if (!id || !texture_) return;
    const UITexture::Uvs uvs = texture_->GetUvsById(id);
    absUv0_ = uvs.uv0;
    absUv1_ = uvs.uv1;
}

void UITextureProxy::Init(const char* file, bool upload) {
    auto* atlases = ImageMannagerImp<UITexture>::Instance();
    if (!atlases) return;
    // Stays in force until Init returns, so it has to be declared before the load.
    const SafeSwitchToImageModeImp<UITexture> loadAtOnce;
    texture_ = atlases->LoadFromFile(file);
    if (!texture_ || !upload || texture_->IsUploaded()) return;

    const bool savesMemory = (DisplayManager::IsPadScreen() && DisplayManager::IsSupportHD()) || IsLowEndDevice();
    // The flag sits on the shared atlas and so affects every proxy that holds it.
    if (savesMemory) texture_->mipMapping = false;
    texture_->Upload();
}

float UITextureProxy::GetWidth() const {
    // Without an atlas the factor is 1, so an empty proxy measures 1 by 1 and counts as having an
    // area. SizeForHeight and SizeForWidth then give a square.
    return (absUv1_.x - absUv0_.x) * (texture_ ? static_cast<float>(texture_->GetWidth()) : 1);
}

float UITextureProxy::GetHeight() const {
    return (absUv1_.y - absUv0_.y) * (texture_ ? static_cast<float>(texture_->GetHeight()) : 1);
}

vector2d<float> UITextureProxy::UvAt(vector2d<float> fraction) const {
    const vector2d<float> span = absUv1_ - absUv0_;
    // For a sub-image from 0.25 to 0.75, the fraction 0.5 gives 0.25 + 0.5 * 0.5 = 0.5.
    return {absUv0_.x + span.x * fraction.x, absUv0_.y + span.y * fraction.y};
}

void UITextureProxy::GetScalingUvs(vector2d<float>& uv0, vector2d<float>& uv1, vector2d<float> size) const {
    uv0 = Uv0();
    uv1 = Uv1();
    if (scaling_ != ScalingAspectFill || size.x <= 0 || size.y <= 0) return;

    // On each axis, by how much the span exceeds the one that would match the rectangle at the other's full span.
    const vector2d<float> span = uv1 - uv0;
    // A span of (1, 1) for a rectangle of 200 by 100 gives an excess of (-1, 0.5). The height is
    // cut by 0.25 at each end, which leaves 0.25 to 0.75.
    const vector2d<float> excess{span.x - span.y * size.x / size.y, span.y - span.x * size.y / size.x};
    const bool cutsWidth = excess.y < 0 || (excess.x >= 0 && excess.x < excess.y);
    const vector2d<float> cut = cutsWidth ? vector2d<float>{excess.x / 2, 0} : vector2d<float>{0, excess.y / 2};
    uv0 += cut;
    uv1 -= cut;
}

float UITextureProxy::CapWidth() const {
    if (capWidth_ == 0) return 0;  // asked for every picture of every frame
    return capWidth_ * DisplayManager::ScaleGraphicsUI() * DisplayManager::GetHDCoefUI();
}

void UITextureProxy::CopyTextureData(UITextureProxy& destination) const {
    destination.texture_ = texture_;
    destination.absUv0_ = absUv0_;
    destination.absUv1_ = absUv1_;
    destination.relUv0_ = relUv0_;
    destination.relUv1_ = relUv1_;
    destination.scaling_ = scaling_;
    // Taken from the field, as CapWidth() would give pixels where design units are stored.
    destination.capWidth_ = capWidth_;
}

vector2d<float> SizeForHeight(const UITextureProxy* picture, float height) {
    // HasArea keeps the divisor above zero. A picture of 200 by 100 at height 50 comes out as 100
    // by 50.
    return {picture && picture->HasArea() ? picture->GetWidth() * height / picture->GetHeight() : height, height};
}

vector2d<float> SizeForWidth(const UITextureProxy* picture, float width) {
    return {width, picture && picture->HasArea() ? picture->GetHeight() * width / picture->GetWidth() : width};
}

}  // namespace UserInterface
