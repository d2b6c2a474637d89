// The dialog with the game's name, version and credits.
#pragma once

#include "screens/common/fading_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

class ViewAbout : public FadingDialog<ViewMainMenuBase> {
public:
    ViewAbout();

    void BuildViewImp() override;
    // Opens a mail to the makers.
    void OnButtonFeedback();

private:
    void AddTextToFit(Panel& board, float gap);
    AutoRef<Panel> MakeText(int titleSize, int textSize) const;
};

}  // namespace UserInterface
