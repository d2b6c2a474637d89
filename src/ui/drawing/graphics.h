// The drawing context that a control derives for each of its children: clip frame, offset, layer, transparency and
// scale. It turns pictures into screen-space quads and queues them with the UIRenderingEngine.
#pragma once

#include <memory>

#include "model/colour.h"
#include "model/rect.h"

class CIwTexture;
namespace Engine {
class Label;
}
namespace ParticleEngine {
class BaseParticleManager;
}

namespace UserInterface {

class UITextureProxy;

class UIGraphics {
public:
    UIGraphics() = default;
    explicit UIGraphics(const UIRect& frame) : frame_(frame) {}

    float Scale() const { return scale_; }
    void Scale(float scale) { scale_ = scale; }
    float Transparent() const { return transparency_; }
    void Transparent(float transparency) { transparency_ = transparency; }
    vector2d<float> Offset() const { return offset_; }
    void MoveTransform(const vector2d<float>& by) { offset_ = offset_ + by; }
    void IntersectFrame(const UIRect& rect) { frame_.Intersect(rect); }
    bool IsValidFrame() const { return frame_.IsValidFrame(); }
    UILayer Layer() const { return layer_; }
    void RecalculateLayer(UILayer layer);

    // One quad, cut by the frame and then scaled about its centre. Without a texture the alpha counts inverted.
    void DrawImage(CIwTexture* texture, vector2d<float> uv0, vector2d<float> uv1, const UIRect& destination,
                   const UIColour& colour, float scale) const;
    // The part of a sub-image between the fractions `from` and `to` of `rect`, in nine slices if it has a cap.
    void DrawImage(const UITextureProxy* image, const UIRect& rect, vector2d<float> from, vector2d<float> to,
                   const UIColour& colour, float scale) const;
    // Centres the label on `rect`. Text is drawn whole or not at all.
    void DrawText(const std::shared_ptr<Engine::Label>& label, const UIRect& rect, float factor) const;
    void DrawEffect(ParticleEngine::BaseParticleManager* effect) const;

private:
    void DrawNineSlices(const UITextureProxy& image, const UIRect& rect, const UIRect& clip, vector2d<float> uvLow,
                        vector2d<float> uvHigh, const UIColour& colour, float scale) const;
    void DrawImageImp(const UITextureProxy& image, const UIRect& clip, vector2d<float> uvLow, vector2d<float> uvHigh,
                      vector2d<float> fraction0, vector2d<float> fraction1, const UIRect& slice, const UIColour& colour,
                      float scale) const;
    UIRect OnScreen(UIRect rect) const;

    UIRect frame_;
    vector2d<float> offset_{0, 0};
    UILayer layer_ = kNoLayer;
    float transparency_ = 0;
    float scale_ = 1;
};

}  // namespace UserInterface
