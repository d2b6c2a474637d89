// The game's ready-made buttons and check boxes. Their sizes are left to the screens.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/indicator.h"

namespace UserInterface {

struct ControlFactory {
    static AutoRef<Button> CreatButtonMenuDialog();          // blue, from the main menu's atlas
    static AutoRef<Button> CreatButtonGameMenuDialog();      // green
    static AutoRef<Button> CreatButtonPlayDialog();          // blue, silent
    static AutoRef<Button> CreatButtonPlayWarningDialog();   // purple, silent
    static AutoRef<ButtonIndicator> CreatButtonIndicator();  // blue under a red cover, silent
    // The check boxes click but have no pictures yet.
    static AutoRef<CheckBox> CreatCheckBoxSound();
    static AutoRef<CheckBox> CreatCheckBoxMessage();
};

}  // namespace UserInterface
