/*
 * Scatters twinkling stars over the picture of a control. SetBoundTexture cuts the picture out of
 * its atlas file into mask_, and initPolicy asks RandomPlace for a spot where that mask is solid.
 * Each drawing then gives the star the look for its age and thins it by Transparent().
 */
#include "particles/screen/image_decoration_effect.h"

#include "particles/pool/spawn.h"
#include "platform/display_manager.h"
#include "ui/drawing/texture.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kSize[] = {{0, 0}, {0.2f, 24}, {0.8f, 24}, {1, 0}};
constexpr Keyframe<Colour> kColour[] = {
    {0, {255, 255, 255, 0}},
    {0.3f, {255, 255, 225, 220}},
    {0.7f, {255, 255, 225, 230}},
    {1, {255, 255, 255, 0}},
};
constexpr Keyframe<Colour> kColour2[] = {
    {0, {255, 255, 255, 0}},
    {0.3f, {255, 255, 235, 255}},
    {0.7f, {255, 255, 255, 220}},
    {1, {255, 255, 255, 0}},
};
constexpr Look kLook{kSize, kColour, kColour2};

constexpr int kLeastAlpha = 32;
// Ample for any title, and it ends the search in a picture that is transparent all over.
constexpr int kMostTries = 256;

// The count must be above zero. A random 0.37 of 10 texels gives index 3, and the cap keeps even a
// random 1 at index 9.
int RandomTexel(int count) {
    return std::min(TruncateToInt(Math::RandomFloat() * static_cast<float>(count)), count - 1);
}

// Only RGBA8888 has its alpha tested, and a texel of another format counts as solid. The pitch is
// in bytes: with a pitch of 64, texel (3, 2) has its alpha at 128 + 12 + 3 = 143.
bool IsSolid(CIwTexture& mask, int x, int y) {
    constexpr int kBytesPerTexel = 4;
    constexpr int kAlphaByte = 3;
    return mask.GetFormat() != Engine::PixelFormat::RGBA8888 ||
           mask.GetTexels()[y * mask.GetPitch() + x * kBytesPerTexel + kAlphaByte] >= kLeastAlpha;
}

}  // namespace

pImageDecorationEffect::pImageDecorationEffect(const Properties*) : UIParticleEffect(512) { Scale(MenuEffectScale(2)); }

// Deleting mask_ needs the full CIwTexture type, which texture.h supplies here.
pImageDecorationEffect::~pImageDecorationEffect() = default;

void pImageDecorationEffect::SetBoundTexture(const AutoRef<UserInterface::UITextureProxy>& image) {
    // Dropped first, so that a null image leaves no mask and the stars spread over the whole
    // control.
    mask_.reset();
    if (!image || !image->Texture()) return;

    // An atlas gives up its texels when it is uploaded, so they come from its file.
    CIwTexture atlas;
    atlas.LoadFromFile(GetResourceUIPath(image->Texture()->File_name()));
    const auto texelAt = [&](vector2d<float> uv) {
        return WholePixels({uv.x * static_cast<float>(atlas.GetWidth()), uv.y * static_cast<float>(atlas.GetHeight())});
    };
    // In an atlas 1024 texels wide, a picture from u 0.25 to 0.5 starts at texel 256 and is 256
    // wide.
    const vector2d<int> corner = texelAt(image->Uv0());
    const vector2d<int> size = texelAt(image->Uv1()) - corner;
    mask_ = atlas.ExtractSubTexture(corner.x, corner.y, size.x, size.y, "EffectImage");
}

vector2d<float> pImageDecorationEffect::RandomPlace(vector2d<float> size) const {
    const int width = mask_ ? mask_->GetWidth() : 0;
    const int height = mask_ ? mask_->GetHeight() : 0;
    if (width > 0 && height > 0 && mask_->GetTexels()) {
        // Draws texels until one is solid, then scales it to the control: texel 50 of 100 lands at
        // 150 in a control 300 wide. When every try fails, the star goes anywhere in the control,
        // as it does without a mask.
        for (int attempt = 0; attempt < kMostTries; ++attempt) {
            const int x = RandomTexel(width);
            const int y = RandomTexel(height);
            if (IsSolid(*mask_, x, y)) return {size.x * x / width, size.y * y / height};
        }
    }
    const float x = RandomRange(0, size.x);
    const float y = RandomRange(0, size.y);
    return {x, y};
}

void pImageDecorationEffect::initPolicy(ImageDecorationEffectParticle& star) {
    const ControlArea area = AreaOf(ControlElement());
    star.position = UiPointToField(ToFloat(area.origin) + RandomPlace(ToFloat(area.size)));
    star.colourMix = Math::RandomFloat();
    star.frame = Frame::Star;
    star.SetLife(2500 * RandomRange(0.7f, 1.3f));
    star.sizeFactor = relativeSize_ * RandomRange(0.9f, 1.5f);
    star.angle = RandomAngle();
    star.angularSpeed = RandomSpin(F_PI / 16);
    // Gives the newborn star its look and fade at once; the time passed is ignored there.
    updateOnScreenPolicy(star, 0);
}

void pImageDecorationEffect::updatePolicy(ImageDecorationEffectParticle& star, float ms) {
    star.Fly(ms);
    star.Turn(ms);
}

void pImageDecorationEffect::updateOnScreenPolicy(ImageDecorationEffectParticle& star, float) {
    ApplyLook(star, kLook);
    // Scales the alpha in place, so it must follow ApplyLook. An alpha of 220 with Transparent()
    // at 0.25 becomes 165.
    star.colour.a = static_cast<std::uint8_t>(RoundHalfAway((1 - Transparent()) * star.colour.a));
}

}  // namespace ParticleEngine
