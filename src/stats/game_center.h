// The front of the store's game service: signs the player in, reports the total score after each win, keeps unsent
// reports in a file, and opens the service's own screens.
#pragma once

#include <string>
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

private:
    bool isInitializedGooglePlayAtStartup_ = false;
    std::string userName_;
};

}  // namespace Statistics
