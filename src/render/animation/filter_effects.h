// The effects that change each texel of a frame on its own: a pulsing alpha and two tints. A frame too large for the
// scratch buffers is shown unfiltered.
#pragma once

#include "render/animation/base_animation_effect.h"

// Marks the chosen building, and a fence that is being drawn.
class GlareAnimationEffect : public BaseAnimationEffect {
public:
    using BaseAnimationEffect::BaseAnimationEffect;

    const std::uint8_t* GetAlpha() const override;
    void update(int ms) override;
    void CalculateParamBeforeRender() override;
    bool RequireDynamicRender() const override { return true; }

private:
    bool FitsScratch() const { return Frame().alphas.size() <= bufferOfAlpha.size(); }

    float factor_ = 1;
    int sign_ = -1;
};

template <std::uint16_t (*kTint)(std::uint16_t colour)>
class TintAnimationEffect : public BaseAnimationEffect {
public:
    using BaseAnimationEffect::BaseAnimationEffect;

    const std::uint16_t* GetTexel() const override;
    void CalculateParamBeforeRender() override;

private:
    bool FitsScratch() const { return Frame().texels.size() <= bufferOfTexels.size(); }
};

std::uint16_t DimGreenAndBlue(std::uint16_t colour);
std::uint16_t ClearBlue(std::uint16_t colour);

// A building that may not, and one that may, be placed where it is held.
using RedAnimationEffect = TintAnimationEffect<DimGreenAndBlue>;
using GreenAnimationEffect = TintAnimationEffect<ClearBlue>;
