// A season: a chain of levels, and the rules for which of them count, which is next and when all are won.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stats/level_info.h"

namespace Statistics {

class SeasonInfo : public virtual IUnknownObject {
public:
    static constexpr int kDeriveFromChain = -1;

    const std::string& Id() const { return id_; }
    void Id(std::string id) { id_ = std::move(id); }
    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    const std::string& NextSeasonId() const { return nextSeasonId_; }
    void NextSeasonId(std::string id) { nextSeasonId_ = std::move(id); }
    int Score() const { return score_; }
    void Score(int score) { score_ = score; }
    // How many levels must be won to complete the season, or kDeriveFromChain.
    int TotalLevels() const { return totalLevels_; }
    void TotalLevels(int count) { totalLevels_ = count; }

    std::vector<AutoRef<LevelInfo>> Levels() const { return levels_; }
    void Levels(std::vector<AutoRef<LevelInfo>> levels) { levels_ = std::move(levels); }
    void AddLevel(AutoRef<LevelInfo> level) { levels_.push_back(std::move(level)); }
    // Empty when no level has the id.
    AutoRef<LevelInfo> LevelById(const std::string& id) const;

    // The level being played or last chosen; empty before the first choice.
    AutoRef<LevelInfo> ActiveLevel() const { return activeLevel_; }
    // Also opens the level. An unknown id changes nothing.
    void SetActiveLevelById(const std::string& id);
    void ActivateNextLevel();
    // True when the level after the active one was closed and is now open.
    bool OpenNextLevel();
    std::string GetFirstLevelId() const;
    std::string GetNextLevelId() const;

    // The number of levels that completion asks for.
    int GetActiveLevelsNumber() const;
    int GetSeasonComplitedLevelNumber() const;
    int GetSeasonComplitedLevelNumberByThreeStar() const;
    bool IsSeasonComplited() const;
    // Both are 0 while no level is open.
    int GetEarnedStarsNumber() const;
    int GetTotalStarsNumber() const;

    virtual void SaveState(TiXmlElement* element) const;
    virtual void RestoreState(const TiXmlElement* element);

private:
    int SumStars(int (LevelInfo::*starsOf)() const) const;

    std::string id_;
    std::string name_;
    std::vector<AutoRef<LevelInfo>> levels_;
    AutoRef<LevelInfo> activeLevel_;
    std::string nextSeasonId_;
    int score_ = 0;
    int totalLevels_ = kDeriveFromChain;
};

}  // namespace Statistics
