// Translates the game's own leaderboard and achievement keys into the ids that the build's store knows them by.
#pragma once

#include <map>
#include <string>

namespace Statistics {

inline constexpr char kTotalScoreLeaderboard[] = "grp.leaderboard_total_score_";

class GameCenterConstants {
public:
    // A missing or malformed id file leaves both tables empty.
    GameCenterConstants();

    // An unknown key has the empty id.
    const std::string& getIdsForAchievement(const std::string& key) { return achievements_[key]; }
    const std::string& getIdsForLeaderboard(const std::string& key) { return leaderboards_[key]; }

private:
    std::map<std::string, std::string> achievements_;
    std::map<std::string, std::string> leaderboards_;
};

}  // namespace Statistics
