#include "screens/ingame/view_game_select_difficulty.h"

#include "model/game_event.h"
#include "screens/ingame/level_dialog.h"

namespace UserInterface {

void ViewGameSelectDifficulty::BuildViewImp() { BuildDifficultyChoice(10, ButtonsSizedBy::SafeArea, ActiveLevelId()); }

// The restart fades out the dialog that opened this one, and this one with it.
void ViewGameSelectDifficulty::OnDifficultyChosen(ControlElement&, const TagLevel&) {
    PostGameEvent(GameEventRestartLevel, this);
}

}  // namespace UserInterface
