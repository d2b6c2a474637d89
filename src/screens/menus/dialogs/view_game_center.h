// The small dialog that leads to the leaderboard of the store's game service.
#pragma once

#include "screens/common/fading_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

class ViewGameCenter : public FadingDialog<ViewMainMenuBase> {
public:
    ViewGameCenter();

    void BuildViewImp() override;
    // Opens the service's achievements or, without a service, the game's own screen.
    void ShowAchievements();

private:
    void RebuildBoard(float closeSize, float iconHeight);
    void RebuildCloseButton(float size);
    void OnShowScore();
    void OnCloseView();

    AutoRef<Panel> board_;
    AutoRef<Button> closeButton_;
};

}  // namespace UserInterface
