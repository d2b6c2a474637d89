// The front of the store's game service: signs the player in, reports the total score after each win, keeps unsent
// reports in a file, and opens the service's own screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "stats/game_center_action.h"
#include "stats/game_center_constants.h"

namespace Model {
class EventArg;
}

namespace Statistics {

inline constexpr char kReportFileName[] = "GameCenterReportsLite.xml";

// The period that a leaderboard opens on. Only the iOS service has a use for it.
enum TimeScope : int { TimeScopeToday = 0, TimeScopeWeek = 1, TimeScopeAllTime = 2 };

class GameCenter : public virtual IUnknownObject, public SingletonBase<GameCenter> {
public:
    GameCenter();
    ~GameCenter() override;

    void Update(int ms);

    bool IsAvailable() const;
    void Authenticate();
    bool IsAuthenticated() const;
    void IsAuthenticated(bool signedIn);
    void UserGoogleSignIn();
    // Once the player has asked for a service screen, every later start signs in by itself.
    bool IsInitializedGooglePlayAtStartup() const { return isInitializedGooglePlayAtStartup_; }
    void IsInitializedGooglePlayAtStartup(bool value) { isInitializedGooglePlayAtStartup_ = value; }
    // Null when the service has not named the player.
    const char* UserName() const { return userName_.empty() ? nullptr : userName_.c_str(); }

    // While signed out of Google Play, these sign in first and open the screen when that succeeds.
    void ShowLeaderboard(const char* key, TimeScope scope);
    void ShowAchievements();

    // A second action with the key of one already kept is dropped.
    void AddGameCenterAction(const AutoRef<BaseGameCenterAction>& action);
    // Changes the first action with the key; an unknown key changes nothing.
    void UpdateReportById(const std::string& key, int value, int prevValue, bool isShownNotification,
                          BaseGameCenterAction::GameCenterActionStates state, long long cacheDate);
    const std::vector<AutoRef<BaseGameCenterAction>>& Actions() const { return actions_; }

    // A report pass: recalculates the actions and sends them, a bounded number of times, then saves the file.
    void ReportToGameCenter();
    void Submit();
    // The service's answer to the commit at the cursor; `keepPending` sends the value again.
    void SubmitComplited(bool keepPending);
    void LoadReports();
    void SaveReports() const;

    // Hand a report to the build's service. 0 when it was sent.
    using ReportCallback = void (*)(bool keepPending);
    static int GameCenterReportScore(long long score, unsigned mode, const char* key, ReportCallback callback);
    static int GameCenterReportAchievement(const char* key, int percent, ReportCallback callback);

    GameCenterConstants& GameCenterConst() { return constants_; }
    void GameCenterConst(GameCenterConstants constants) { constants_ = std::move(constants); }
    void DebugCompleteoperation() {}

    void OnStatisticIsCalculated(IUnknownObject* sender, Model::EventArg* arg);

private:
    // What to open once the Google Play sign-in succeeds.
    enum ShowAfterSignIn : unsigned { ShowNothing = 0, ShowLeaderboards = 1, ShowAchievementsScreen = 2 };
    static constexpr int kReportDelayMs = 10000;

    // Opens a screen of the signed-in service, or signs in first and opens it afterwards.
    void ShowServiceScreen(const char* trackingName, int (*gameCircle)(), bool (*googlePlay)(),
                           ShowAfterSignIn afterSignIn);

    static int OnGooglePlaySignedIn(void* systemData, void* userData);
    static int OnGooglePlaySignedOut(void* systemData, void* userData);
    static int OnGooglePlayError(void* systemData, void* userData);
    static int OnGameCircleInitialized(void* systemData, void* userData);
    static int OnGameCirclePlayerAlias(void* systemData, void* userData);
    static int OnGameCircleSynchronized(void* systemData, void* userData);
    void RegisterServiceCallbacks();
    void UnregisterServiceCallbacks();
    // Tries the actions from the cursor on, each at most once; false when none went out.
    bool CommitNextAction();

    ShowAfterSignIn showAfterSignIn_ = ShowNothing;
    bool isInitializedGooglePlayAtStartup_ = false;
    int reportTimer_ = 0;
    bool signedIn_ = false;
    std::vector<AutoRef<BaseGameCenterAction>> actions_;
    unsigned cursor_ = 0;
    int attempts_ = 0;
    GameCenterConstants constants_;
    bool reportPending_ = false;
    std::string userName_;
    bool downloadsDone_ = true;
    std::string playerId_;
};

}  // namespace Statistics
