/*
 * Draws a button by its state and turns touches into selection changes and button events. The
 * responder callbacks switch selected_, which GetBackground reads to choose the picture, while the
 * touch callbacks post events; both hold back unless the button was enabled when the touch began.
 * The icon is a child control, fitted again when the button is laid out.
 */
#include "ui/widgets/button.h"

#include "core/scope_guard.h"

namespace UserInterface {

Button::Button() : icon_(MakeRef<ControlElement>()) {
    auto press = MakeRef<AnimationScaling>();
    press->SetMaxScale(kPressedScale);
    SetAnimation(press);

    icon_->AlignCenter();
    icon_->SetTouchable(false);
    AddChild(icon_);
}

void Button::SetTextureEnabled(const char* atlas, const char* id) {
    // This also becomes the control's own background, on which GetBackground falls back for a
    // state without a picture.
    SetBackground(atlas, id);
    enabledTexture_ = MakeRef<UITextureProxy>(atlas, id);
}

void Button::SetTextureSelected(const char* atlas, const char* id) {
    selectedTexture_ = MakeRef<UITextureProxy>(atlas, id);
}

void Button::SetTextureDisabled(const char* atlas, const char* id) {
    disabledTexture_ = MakeRef<UITextureProxy>(atlas, id);
}

void Button::SetTextures(const char* atlas, const char* enabled, const char* selected, const char* disabled) {
    SetTextureEnabled(atlas, enabled);
    SetTextureSelected(atlas, selected);
    SetTextureDisabled(atlas, disabled);
}

AutoRef<UITextureProxy> Button::GetBackground() const {
    // Selected comes before disabled, so a button disabled in mid-press keeps its selected picture
    // until it is deselected.
    const auto& ofState = selected_ ? selectedTexture_ : GetEnabled() ? enabledTexture_ : disabledTexture_;
    return ofState ? ofState : ControlElement::GetBackground();
}

void Button::RenderBackground(UIGraphics& graphics) {
    DrawPicture(graphics, GetBackground().Get(), ScaledBounds(graphics), Color(), AnimationScale());
}

void Button::SetIcon(const char* atlas, const char* id) {
    // The child stays the same object, so a reference taken from Icon() remains good. The new
    // picture may have other proportions, hence the new fit.
    icon_->SetBackground(MakeRef<UITextureProxy>(atlas, id));
    InvalidateTextureSize();
}

// The picture's longer side decides which dimension is fitted. With a share of 0.7 on a button 100
// wide, a picture of 200 by 100 gets a width of 70; a square picture goes by height.
void Button::InvalidateTextureSize() {
    const AutoRef<UITextureProxy> picture = icon_->GetBackground();
    if (!picture || !picture->HasArea()) {
        icon_->SetSize({0, 0});
    } else if (picture->GetWidth() > picture->GetHeight()) {
        icon_->SetSizeByWidth(GetSize().x * iconShare_);
    } else {
        icon_->SetSizeByHeight(GetSize().y * iconShare_);
    }
}

void Button::InvalidateControlElementDecorator(WeakRef<ControlElement> parent) {
    ControlElement::InvalidateControlElementDecorator(std::move(parent));
    // Fitting the icon re-lays out the button, and rounding could keep the two adjusting each other.
    if (fittingIcon_) return;
    const auto guard = ScopedValue(fittingIcon_, true);
    InvalidateTextureSize();
}

void Button::SetSelected(bool selected) {
    // Repeated calls post nothing, so a resign followed by a Reset gives a single deselected
    // event.
    if (selected == selected_) return;
    selected_ = selected;
    Post(selected ? ControlElementEventButtonSelected : ControlElementEventButtonDeselected);
}

void Button::Dispose() {
    ControlElement::Dispose();
    enabledTexture_.Reset();
    selectedTexture_.Reset();
    disabledTexture_.Reset();
}

void Button::OnBeginResponder(const Model::TouchArg& touch) {
    ControlElement::OnBeginResponder(touch);
    if (IsWasEnabledWhenTouchBegin()) SetSelected(true);
}

void Button::OnTouchBegin(const Model::TouchArg& touch) {
    ControlElement::OnTouchBegin(touch);
    if (IsWasEnabledWhenTouchBegin()) PostTouch(ControlElementEventButtonTouchBegin, touch);
}

void Button::OnTouchMove(const Model::TouchArg& touch) {
    ControlElement::OnTouchMove(touch);
    if (IsWasEnabledWhenTouchBegin()) PostTouch(ControlElementEventButtonTouchMove, touch);
}

void Button::OnTouchFinish(const Model::TouchArg& touch) {
    if (IsWasEnabledWhenTouchBegin()) PostTouch(ControlElementEventButtonTouchFinish, touch);
}

void Button::OnResignResponder(const Model::TouchArg& touch) {
    ControlElement::OnResignResponder(touch);
    // Goes by the state at the start of the touch, so a button disabled since then is still
    // deselected.
    if (IsWasEnabledWhenTouchBegin()) SetSelected(false);
}

void Button::Reset(int touchId) {
    ControlElement::Reset(touchId);
    if (IsWasEnabledWhenTouchBegin()) SetSelected(false);
}

}  // namespace UserInterface
