/*
 * Builds preset buttons and check boxes by passing a new control through up to two helpers: one
 * gives it the default click sound, the other its pictures for the enabled, selected and disabled
 * states. Presets differ only in control type, atlas, enabled picture and sound. The caller gets a
 * control without a parent and must add it to a tree.
 */
#include "ui/control_factory.h"

#include "ui/atlases.h"

namespace UserInterface {
namespace {

constexpr char kBlue[] = "ButtonEnabledStateBlue";
constexpr char kGreen[] = "ButtonEnabledStateGreen";
constexpr char kPurple[] = "ButtonEnabledStatePurple";

// The selected and disabled pictures have fixed names, so an atlas passed here must contain both
// besides the enabled one.
template <class ButtonType>
AutoRef<ButtonType> Styled(AutoRef<ButtonType> button, const char* atlas, const char* enabledPicture) {
    button->SetTextures(atlas, enabledPicture, "ButtonSelectedStateYellow", "ButtonDisabledStateGray");
    return button;
}

// SetSound looks up the sound factory at once, so a control made before that factory exists gets
// no click sound.
template <class Control>
AutoRef<Control> Clicking() {
    auto control = MakeRef<Control>();
    control->SetSound(ObjectGenerator::UISoundDefaultButton);
    return control;
}

}  // namespace

AutoRef<Button> ControlFactory::CreatButtonMenuDialog() { return Styled(Clicking<Button>(), Atlas::kMainMenu, kBlue); }

AutoRef<Button> ControlFactory::CreatButtonGameMenuDialog() {
    return Styled(Clicking<Button>(), Atlas::kPlayBuilder, kGreen);
}

AutoRef<Button> ControlFactory::CreatButtonPlayDialog() {
    return Styled(MakeRef<Button>(), Atlas::kPlayBuilder, kBlue);
}

AutoRef<Button> ControlFactory::CreatButtonPlayWarningDialog() {
    return Styled(MakeRef<Button>(), Atlas::kPlayBuilder, kPurple);
}

AutoRef<ButtonIndicator> ControlFactory::CreatButtonIndicator() {
    auto button = Styled(MakeRef<ButtonIndicator>(vector2d<float>{0, 0}), Atlas::kPlayBuilder, kBlue);
    button->SetTextureIndicator(Atlas::kPlayBuilder, "ButtonIndicatorStateRed");
    return button;
}

AutoRef<CheckBox> ControlFactory::CreatCheckBoxSound() { return Clicking<CheckBox>(); }

AutoRef<CheckBox> ControlFactory::CreatCheckBoxMessage() { return Clicking<CheckBox>(); }

}  // namespace UserInterface
