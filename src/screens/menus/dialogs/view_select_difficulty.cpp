/*
 * Passes the level's id to the shared difficulty choice, or an empty id without a level, and
 * starts play once a difficulty is picked.
 */
#include "screens/menus/dialogs/view_select_difficulty.h"

#include "model/game_event.h"
#include "stats/statistics_manager.h"

namespace UserInterface {

ViewSelectDifficulty::ViewSelectDifficulty(AutoRef<TagLevel> level)
    : DifficultyDialog({.postsViewClosed = true}), level_(std::move(level)) {}

void ViewSelectDifficulty::BuildViewImp() {
    BuildDifficultyChoice(20, ButtonsSizedBy::Screen, level_ ? level_->levelId : std::string());
}

void ViewSelectDifficulty::OnDifficultyChosen(ControlElement& button, const TagLevel& tag) {
    const auto* statistics = Statistics::StatisticsManager::Instance();
    // Done before the event, so its handlers find the level active. Without a season the event is
    // still posted.
    if (const auto season = statistics ? statistics->ActiveSeason() : nullptr) season->SetActiveLevelById(tag.levelId);
    PostGameEvent(GameEventGamePlay, &button);
}

}  // namespace UserInterface
