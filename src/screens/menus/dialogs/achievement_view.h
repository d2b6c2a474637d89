// The game's own board of achievements, for a device without a game service. There are none to list yet.
#pragma once

#include "screens/common/fading_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

class AchievementView : public FadingDialog<ViewMainMenuBase> {
public:
    AchievementView();

    void BuildViewImp() override;
};

}  // namespace UserInterface
