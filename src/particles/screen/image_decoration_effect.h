// The stars that glitter on a title picture.
#pragma once

#include <memory>

#include "particles/screen/ui_particle_effect.h"

namespace ParticleEngine {

using ImageDecorationEffectParticle = CommonParticle;

// Its creator sets the rate and the count, activates it and adds it to the control that shows the picture.
class pImageDecorationEffect : public UIParticleEffect<ImageDecorationEffectParticle> {
public:
    explicit pImageDecorationEffect(const Properties* = nullptr);
    ~pImageDecorationEffect() override;

    // Stars appear only where this picture is not transparent. Without one they appear all over the control.
    void SetBoundTexture(const AutoRef<UserInterface::UITextureProxy>& image);
    // Multiplies the size of the stars born from now on.
    void RelativeSize(float size) { relativeSize_ = size; }

private:
    void initPolicy(ImageDecorationEffectParticle& star) override;
    void updatePolicy(ImageDecorationEffectParticle& star, float ms) override;
    void updateOnScreenPolicy(ImageDecorationEffectParticle& star, float ms) override;

    vector2d<float> RandomPlace(vector2d<float> size) const;

    std::unique_ptr<CIwTexture> mask_;
    float relativeSize_ = 1;
};

}  // namespace ParticleEngine
