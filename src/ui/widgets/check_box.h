// A toggle with a picture per state. It reports Checked and Unchecked, never Click.
#pragma once

#include "ui/control_element.h"

namespace UserInterface {

// A toggle whose look follows both its check state and whether the control is enabled. Clicks and
// callers change the state through SetState, whose event reaches the handlers registered with
// WhenToggled. Drawing and proportions both go by GetTextureByState, so the pictures need setting
// before a size is derived from them.
enum CheckBoxState : int { CheckBoxUnchecked, CheckBoxChecked, CheckBoxDisabled };

class CheckBox : public ControlElement {
public:
    void SetTextureChecked(const char* atlas, const char* id) { SetTexture(checkedImage_, atlas, id); }
    void SetTextureUnchecked(const char* atlas, const char* id) { SetTexture(uncheckedImage_, atlas, id); }
    void SetTextureDisabled(const char* atlas, const char* id) { SetTexture(disabledImage_, atlas, id); }
    // The reference is to a member, so a later call of the matching texture setter changes what it
    // shows.
    const AutoRef<UITextureProxy>& GetTextureByState() const;
    // A background set on the control itself comes first. Otherwise the check state alone decides,
    // without regard to being disabled.
    AutoRef<UITextureProxy> GetBackground() const override;

    void SetState(CheckBoxState state);
    CheckBoxState GetState() const { return state_; }
    void IsChecked(bool checked) { SetState(checked ? CheckBoxChecked : CheckBoxUnchecked); }
    bool IsChecked() const { return state_ == CheckBoxChecked; }

    // Registers one handler for both directions.
    template <class T, class Method>
    void WhenToggled(T* target, Method method) {
        RegisterNotification(ControlElementEventUnchecked, target, method);
        RegisterNotification(ControlElementEventChecked, target, method);
    }

    void OnClick(const Model::TouchArg& touch) override;
    void Dispose() override;
    void BeginInvalidate() override;
    bool IsChangedProperties() const override;
    vector2d<float> GetSizeByHeightImp(float height) const override;
    vector2d<float> GetSizeByWidthImp(float width) const override;

protected:
    void RenderElement(UIGraphics& graphics) override;

private:
    // Takes the member to fill by reference, so that the three setters share one invalidation.
    void SetTexture(AutoRef<UITextureProxy>& image, const char* atlas, const char* id);

    CheckBoxState state_ = CheckBoxUnchecked;
    // The value of state_ at the last BeginInvalidate.
    CheckBoxState savedState_ = CheckBoxUnchecked;
    AutoRef<UITextureProxy> disabledImage_;
    AutoRef<UITextureProxy> checkedImage_;
    AutoRef<UITextureProxy> uncheckedImage_;
};

}  // namespace UserInterface
