/*
 * Shows a value by laying a cover over a picture: the higher the value, the shorter the cover, and
 * at the maximum it is not drawn. Indicator applies a value at once, while ButtonIndicator takes
 * it from an animation stepped in UpdateElement. The cover's size is stored when the value
 * changes, so the control's size and the cover picture should be set first.
 */
#include "ui/widgets/indicator.h"

namespace UserInterface {
namespace {

constexpr int kFillMs = 350;

}  // namespace

void ValueCover::Uncover(float value, float maximum, vector2d<float> fullSize) {
    // Texture and height shrink by the same share, so the picture is cut off, not squeezed. A
    // value of 30 out of 120 at a height of 80 leaves a cover 60 high that uses 0.75 of the
    // texture. The maximum must not be 0; both callers check it.
    if (picture) picture->Uv1({1, 1 - value / maximum});
    size = {fullSize.x, fullSize.y - fullSize.y * value / maximum};
}

void Indicator::SetTextureBack(const char* atlas, const char* id) { back_ = MakeRef<UITextureProxy>(atlas, id); }

void Indicator::SetTextureFront(const char* atlas, const char* id) {
    front_.picture = MakeRef<UITextureProxy>(atlas, id);
}

void Indicator::SetCurrentValue(float value) {
    if (maxValue_ == 0) return;
    currentValue_ = std::min(value, maxValue_);
    front_.Uncover(currentValue_, maxValue_, GetSize());
}

void Indicator::Dispose() {
    ControlElement::Dispose();
    back_.Reset();
    front_.picture.Reset();
}

void Indicator::RenderElement(UIGraphics& graphics) {
    UIRect rect = ScaledBounds(graphics);
    DrawPicture(graphics, back_.Get(), rect, Untinted(), 1);
    if (currentValue_ == maxValue_) return;
    rect.size = front_.size;
    DrawPicture(graphics, front_.picture.Get(), rect, Untinted(), 1);
}

ButtonIndicator::ButtonIndicator(vector2d<float> size) {
    SetSize(size);
    value_.Duration(kFillMs);
    value_.Low(0, false);
    value_.SetDelegate(this);
}

void ButtonIndicator::SetTextureIndicator(const char* atlas, const char* id) {
    cover_.picture = MakeRef<UITextureProxy>(atlas, id);
}

bool ButtonIndicator::IsFull() const { return std::abs(value_.Current() - value_.Up()) < epsilon; }

void ButtonIndicator::OnValueChanged(ValueAnimationBase* /*animation*/) {
    if (std::abs(value_.Up()) <= epsilon) return;
    cover_.Uncover(value_.Current(), value_.Up(), GetSize());
    // Pulses only when an animated change fills the button, not when a full value is set outright.
    if (IsFull() && value_.IsAnimated() && GetAnimation()) GetAnimation()->NotifyAnimation(AnimationMessagePulse);
}

void ButtonIndicator::Dispose() {
    Button::Dispose();
    cover_.picture.Reset();
}

void ButtonIndicator::UpdateElement(int ms) {
    Button::UpdateElement(ms);
    value_.update(ms);
}

void ButtonIndicator::RenderBackground(UIGraphics& graphics) {
    Button::RenderBackground(graphics);
    if (IsFull()) return;
    UIRect rect = ScaledBounds(graphics);
    rect.size = cover_.size;
    DrawPicture(graphics, cover_.picture.Get(), rect, Untinted(), AnimationScale());
}

}  // namespace UserInterface
