/*
 * Moves a report through its states: CalculateGameCenterValue takes a fresh value, CommitBegin
 * sends it if it differs from prevValue, and CommitEnd closes it or keeps it waiting. The
 * service's answer comes back through OnScoreAnswered and GameCenter. Merging in the service's
 * value can raise the local one.
 */
#include "stats/game_center_action.h"

#include <algorithm>

#include "engine/services.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"

namespace Statistics {

namespace {

// The leaderboard never shows a total below this.
constexpr int kLeastTotalScore = 100;

void OnScoreAnswered(bool keepPending) {
    if (auto* center = GameCenter::Instance()) center->SubmitComplited(keepPending);
}

}  // namespace

void BaseGameCenterAction::CalculateGameCenterValue() {
    if (state != ReportStateRestored && !isNeedToReport()) return;
    cacheDate = Engine::WallMilliseconds();
    CalculateGameCenterValueImp();
    state = ReportStateCalculated;
}

bool BaseGameCenterAction::CommitBegin() {
    if (state != ReportStateCalculated) return false;
    if (value_ == prevValue) {
        OnCommitEnd();
        state = ReportStateDone;
        return false;
    }
    // Set before Commit, because the answer can arrive within that call and CommitEnd must have
    // the last word.
    state = ReportStateCommitting;
    Commit();
    return true;
}

void BaseGameCenterAction::CommitEnd(bool keepPending) {
    if (keepPending) {
        state = ReportStateCalculated;
        return;
    }
    OnCommitEnd();
    state = ReportStateDone;
}

// Merging 1200 into 900 makes both values 1200, so nothing is left to send; merging it into 1500
// leaves 1500 against 1200, which does go out.
void BaseGameCenterAction::MergeValue(int value, long long date) {
    cacheDate = date;
    Value(std::max(value_, value));
    prevValue = value;
}

void GameCenterScoreAction::Commit() {
    GameCenter::GameCenterReportScore(Value(), mode_, key.c_str(), OnScoreAnswered);
}

void GameCenterScoreTotalAction::CalculateGameCenterValueImp() {
    const auto* statistics = StatisticsManager::Instance();
    const int total = statistics ? statistics->TotalScore() : 0;
    Value(total <= kLeastTotalScore ? kLeastTotalScore : total);
}

void GameCenterScoreTotalAction::MergeValue(int value, long long date) {
    GameCenterScoreAction::MergeValue(value, date);
    if (auto* statistics = StatisticsManager::Instance()) statistics->RaiseBestTotalScore(Value());
}

void GameCenterBuilder::BuildGameCenterList(GameCenter* center) const {
    // The key also names the saved report and looks up the store's id, so changing it loses both.
    auto total = MakeRef<GameCenterScoreTotalAction>(kTotalScoreLeaderboard);
    total->Mode(0);
    center->AddGameCenterAction(total);
}

}  // namespace Statistics
