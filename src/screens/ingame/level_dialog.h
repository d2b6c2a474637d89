// What the pause menu and the win and fail screens share: the heading that says which level this is, the column of
// platform buttons, and the ways out of the level.
#pragma once

#include <map>
#include <string>

#include "screens/common/fading_dialog.h"
#include "screens/ingame/view_play_builder.h"

namespace UserInterface {

using PlayDialog = FadingDialog<ViewBase<ViewPlayBuilder>>;

// "Level 12" for the id "Level_12".
std::string LevelCaption(const std::string& levelId);
// Empty while no level is active.
std::string ActiveLevelId();

class LevelDialog : public PlayDialog {
protected:
    using Parameters = std::map<std::string, std::string>;

    using PlayDialog::PlayDialog;

    // The veil over the battlefield, and the content holder.
    void AddBackdrop();
    // The side of a square that suits the screen.
    float BodySide() const;
    // Season, level and difficulty, at the top left. Both lengths are in pixels.
    AutoRef<Panel> AddLevelHeader(float spacing, float margin);
    // At the top right, the buttons for whatever the platform offers, with their icons from `atlas`.
    AutoRef<Panel> AddSideColumn(const char* atlas, float buttonWidth, float spacing, float padding);
    // The ring of a square body's buttons.
    AutoRef<Panel> AddButtonRing(float side, float startAngle, float padding);
    // The centred square that bounces in.
    void AddSquareBody(float side);
    // Reserves the banner's strip, and holds the buttons back if a full-screen advert is about to come up.
    void AddAdvertWait();

    template <class Dialog, class Handler>
    static AutoRef<Button> AddDialogButton(ControlElement& parent, const char* atlas, const char* icon, float height,
                                           Dialog* dialog, Handler handler) {
        auto button = ControlFactory::CreatButtonGameMenuDialog();
        button->SetIcon(atlas, icon);
        button->SetSizeByHeight(height);
        button->WhenClicked(dialog, handler);
        parent.AddChild(button);
        return button;
    }

    // Opens a dialog over this one; the banner comes back when it closes.
    void Open(const AutoRef<View>& dialog);
    void OpenRestartChoice(const char* analyticsEvent);
    virtual AutoRef<View> OpenGameCenter();
    void OnRequestQuit(ControlElement* button, Model::EventArg* argument);
    void OnCloseView();

    // Ends the analytics event that times the level.
    static void EndLevelTimer();
    // What the reports of a won and a lost level have in common.
    static Parameters LevelReport();

    AutoRef<Button> moreButton_;  // empty where the platform offers no more games

private:
    void OnButtonGameCenter() { OpenGameCenter(); }
    void OnShareClick();
    void OnButtonMoreClick();
    void OnButtonFacebook();
};

}  // namespace UserInterface
