// The difficulty choice that the level grid opens. Choosing starts the level.
#pragma once

#include "screens/common/difficulty_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

class ViewSelectDifficulty : public DifficultyDialog<ViewMainMenuBase> {
public:
    explicit ViewSelectDifficulty(AutoRef<TagLevel> level);

    void BuildViewImp() override;

private:
    void OnDifficultyChosen(ControlElement& button, const TagLevel& tag) override;

    AutoRef<TagLevel> level_;
};

}  // namespace UserInterface
