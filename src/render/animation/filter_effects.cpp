/*
 * Pixel filters that CalculateParamBeforeRender works out into a scratch buffer, which the getters
 * then return in place of the frame's own data, so the calculation has to run before the pixels
 * are read. Both sides test the same size condition, so an oversized frame is passed to the base
 * class's getter and its buffer is left alone. Time only matters to the glare, whose update moves
 * a factor back and forth.
 */
#include "render/animation/filter_effects.h"

#include <algorithm>

#include "render/animation/movement_animation.h"
#include "render/sprite/pixel.h"

namespace {

// The glare takes 1200 ms from full to faintest.
constexpr float kFaintestGlare = 0.6f;
// The factor travels from 1 to 0.6, and 0.4 * 3000 gives the 1200 ms.
constexpr float kGlarePerMs = 1.0f / 3000;

// Factors are fixed-point numbers with ten binary places.
constexpr int kFactorShift = 10;
// 324 / 1024 is about 0.32, so a full green of 63 becomes 20412 >> 10 = 19.
constexpr int kRedTintFactor = 324;

}  // namespace

const std::uint8_t* GlareAnimationEffect::GetAlpha() const {
    return FitsScratch() ? bufferOfAlpha.data() : BaseAnimationEffect::GetAlpha();
}

void GlareAnimationEffect::update(int ms) {
    factor_ += static_cast<float>(ms * sign_) * kGlarePerMs;
    // Stopping at the limit drops any overshoot, so even a long step keeps the factor between 0.6
    // and 1.
    if (factor_ < kFaintestGlare) {
        factor_ = kFaintestGlare;
        sign_ = 1;
    } else if (factor_ > 1) {
        factor_ = 1;
        sign_ = -1;
    }
    owner_->IsUpdatedAnimation(true);
}

void GlareAnimationEffect::CalculateParamBeforeRender() {
    if (!FitsScratch()) return;
    const int factor = static_cast<int>(factor_ * (1 << kFactorShift));
    std::ranges::transform(Frame().alphas, bufferOfAlpha.begin(), [factor](std::uint8_t alpha) {
        // The factor is at most 1024, so the result fits a byte: at the faintest, 255 * 614 >> 10
        // = 152.
        return static_cast<std::uint8_t>(alpha * factor >> kFactorShift);
    });
}

template <std::uint16_t (*kTint)(std::uint16_t)>
const std::uint16_t* TintAnimationEffect<kTint>::GetTexel() const {
    return FitsScratch() ? bufferOfTexels.data() : BaseAnimationEffect::GetTexel();
}

template <std::uint16_t (*kTint)(std::uint16_t)>
void TintAnimationEffect<kTint>::CalculateParamBeforeRender() {
    if (!FitsScratch()) return;
    // The key colour is passed through, as a tinted one might no longer compare equal to it.
    std::ranges::transform(Frame().texels, bufferOfTexels.begin(),
                           [](std::uint16_t colour) { return colour == kKeyColour ? colour : kTint(colour); });
}

std::uint16_t DimGreenAndBlue(std::uint16_t colour) {
    const auto dim = [](int channel) { return channel * kRedTintFactor >> kFactorShift; };
    return FromChannels(Red5(colour), dim(Green6(colour)), dim(Blue5(colour)));
}

std::uint16_t ClearBlue(std::uint16_t colour) { return FromChannels(Red5(colour), Green6(colour), 0); }

// The template's members are defined in this source, so each tint used elsewhere needs its
// instantiation here to link.
template class TintAnimationEffect<DimGreenAndBlue>;
template class TintAnimationEffect<ClearBlue>;
