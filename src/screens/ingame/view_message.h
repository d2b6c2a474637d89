// A wave's hint over the paused battlefield: the help page, or a text with an optional picture. A tap anywhere
// dismisses it.
#pragma once

#include "model/game_event_args.h"
#include "screens/ingame/level_dialog.h"

namespace UserInterface {

class ViewMessage : public PlayDialog {
public:
    ViewMessage() : PlayDialog({.movesEffectsToParent = true, .disposes = true}) {}

    // A message shows no banner.
    void SetAdType() override {}
    void BuildViewImp() override;
    // Fills the view once it is built.
    void SetMessage(const Model::AttackMessageEventArg& event);

private:
    void BuildInitialHelpView();
    void BuildTextMessageView();
    static void SetTapToPlay(ControlElement* control);
    void OnButtonCloseClick();

    AutoRef<Label> text_;
    AutoRef<Image> picture_;
};

}  // namespace UserInterface
