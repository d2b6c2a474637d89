// The choice of the difficulty with which the level starts again.
#pragma once

#include "screens/common/difficulty_dialog.h"
#include "screens/ingame/view_play_builder.h"

namespace UserInterface {

class ViewGameSelectDifficulty : public DifficultyDialog<ViewBase<ViewPlayBuilder>> {
public:
    ViewGameSelectDifficulty() : DifficultyDialog({.postsViewClosed = true, .needsOwner = true}) {}

    void BuildViewImp() override;

private:
    void OnDifficultyChosen(ControlElement& button, const TagLevel& tag) override;
};

}  // namespace UserInterface
