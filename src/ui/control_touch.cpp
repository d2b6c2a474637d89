// How a control answers touches: hit test, focus, events and the click sound.
#include "ui/control_element.h"

namespace UserInterface {

// Sums the shifts up to the root: a parent moved by 5 and a control moved by 3 give 8.
vector2d<float> ControlElement::GetAnimationPos() const {
    const vector2d<float> inherited = parent_.IsAlive() ? parent_->GetAnimationPos() : vector2d<float>{};
    return animation_ ? inherited + animation_->Pos() : inherited;
}

// Local points have only the positions taken off, so the animation shifts of the whole chain are
// removed here. At a width of 100 and a shift of 20, x hits from 20 up to but not including 120.
// The open far edge keeps adjacent controls from both claiming a point.
bool ControlElement::IsPoiterOwer(vector2d<float> localPoint) const {
    const vector2d<float> point = localPoint - GetAnimationPos();
    const vector2d<float> size = GetSize();
    return point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y;
}

bool ControlElement::isResponderForTouch(const Model::TouchArg& touch) {
    return IsVisible() && touchable_ && IsPoiterOwer(PointOf(touch));
}

Model::TouchArg ControlElement::ConvertToLocalArg(const Model::TouchArg& touch) { return Moved(touch, -position_); }

Model::TouchArg ControlElement::ConvertFromLocalArg(const Model::TouchArg& touch) { return Moved(touch, position_); }

vector2d<float> ControlElement::PointIn(ControlElement& other, vector2d<float> localPoint) {
    return PointOf(other.GetTouch(this, Moved(Model::TouchArg(), localPoint)));
}

// Posts only on a real change, and after storing it, so an observer that calls GetFocus sees the
// new value.
void ControlElement::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Post(focused ? ControlElementEventFocus : ControlElementEventUnFocus);
}

// The enabled state is remembered for the whole press. A control disabled halfway still gets its
// release and resign event, and one enabled halfway gets no end without a beginning.
void ControlElement::OnBeginResponder(const Model::TouchArg& touch) {
    wasEnabledAtTouchBegin_ = GetEnabled();
    if (!wasEnabledAtTouchBegin_) return;
    if (animation_) animation_->NotifyAnimation(AnimationMessagePressed);
    SetFocus(true);
    PostTouch(ControlElementEventBeginResponder, touch);
}

// The qualified call bypasses overrides, so a derived class's OnTouchMove does not run for the
// start of a drag.
void ControlElement::OnTouchBegin(const Model::TouchArg& touch) { ControlElement::OnTouchMove(touch); }

void ControlElement::OnTouchMove(const Model::TouchArg& touch) {
    if (wasEnabledAtTouchBegin_) SetFocus(IsPoiterOwer(PointOf(touch)));
}

void ControlElement::OnTouchCancel(const Model::TouchArg& touch) {
    if (wasEnabledAtTouchBegin_) PostTouch(ControlElementEventTouchCancel, touch);
}

// Unlike the other handlers, this asks for the present state, so a control disabled during the
// press does not click. The sound starts before the observers can change anything.
void ControlElement::OnClick(const Model::TouchArg& touch) {
    if (!GetEnabled()) return;
    PlayClickSound();
    PostTouch(ControlElementEventClick, touch);
}

// Focus is dropped first, so observers of the resign event already find the control unfocused.
void ControlElement::OnResignResponder(const Model::TouchArg& touch) {
    if (!wasEnabledAtTouchBegin_) return;
    EndPress();
    PostTouch(ControlElementEventResignResponder, touch);
}

// Ends the press without a resign event; observers hear of it only through the loss of focus.
void ControlElement::Reset(int touchId) {
    TouchBaseResponder::Reset(touchId);
    if (wasEnabledAtTouchBegin_) EndPress();
}

void ControlElement::EndPress() {
    if (animation_) animation_->NotifyAnimation(AnimationMessageReleased);
    SetFocus(false);
}

// Without a factory the helper is set to null, which also replaces an earlier sound.
void ControlElement::SetSound(ObjectGenerator::UISoundKindType kind) {
    const auto* factory = ObjectGenerator::UISoundFactory::Instance();
    SetSoundActionHelper(factory ? factory->Create(kind) : nullptr);
}

void ControlElement::PlayClickSound() { PlaySoundForActionWithBinding(ControlSoundClick, nullptr); }

}  // namespace UserInterface
