/*
 * Switches a toggle's state, reports the change and picks the picture to show. A click on an
 * enabled box goes through IsChecked to SetState, the one place that changes state_ and posts the
 * event. State and picture changes run inside Invalidating.
 */
#include "ui/widgets/check_box.h"

namespace UserInterface {

void CheckBox::SetTexture(AutoRef<UITextureProxy>& image, const char* atlas, const char* id) {
    Invalidating(true, [&] { image = MakeRef<UITextureProxy>(atlas, id); });
}

const AutoRef<UITextureProxy>& CheckBox::GetTextureByState() const {
    // Being disabled is asked of the control, not of state_, so a disabled box shows the disabled
    // picture even while it is checked.
    if (!GetEnabled()) return disabledImage_;
    return IsChecked() ? checkedImage_ : uncheckedImage_;
}

AutoRef<UITextureProxy> CheckBox::GetBackground() const {
    if (auto own = ControlElement::GetBackground()) return own;
    return IsChecked() ? checkedImage_ : uncheckedImage_;
}

void CheckBox::SetState(CheckBoxState state) {
    if (state == state_) return;
    Invalidating(true, [&] {
        state_ = state;
        Post(state == CheckBoxUnchecked ? ControlElementEventUnchecked : ControlElementEventChecked);
    });
}

void CheckBox::OnClick(const Model::TouchArg& /*touch*/) {
    if (!GetEnabled()) return;
    PlayClickSound();
    IsChecked(state_ == CheckBoxUnchecked);
}

void CheckBox::Dispose() {
    ControlElement::Dispose();
    disabledImage_.Reset();
    checkedImage_.Reset();
    uncheckedImage_.Reset();
}

void CheckBox::BeginInvalidate() {
    ControlElement::BeginInvalidate();
    // The baseline against which IsChangedProperties compares, so that a new state counts as a
    // change like the base class's own properties.
    savedState_ = state_;
}

bool CheckBox::IsChangedProperties() const { return ControlElement::IsChangedProperties() || state_ != savedState_; }

vector2d<float> CheckBox::GetSizeByHeightImp(float height) const {
    return SizeForHeight(GetTextureByState().Get(), height);
}

vector2d<float> CheckBox::GetSizeByWidthImp(float width) const {
    return SizeForWidth(GetTextureByState().Get(), width);
}

void CheckBox::RenderElement(UIGraphics& graphics) {
    DrawPicture(graphics, GetTextureByState().Get(), ScaledBounds(graphics), Untinted(), 1);
}

}  // namespace UserInterface
