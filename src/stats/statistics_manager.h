// The player's progress: owns the seasons, counts what happens in a level, and turns a win into score, stars and
// opened levels. All of it is kept in the progress file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "model/body_kind.h"
#include "stats/season_info.h"

class CBody;
class TiXmlDocument;

namespace Statistics {

inline constexpr char kSeasonTablePath[] = "Statistics\\SeasonsInfoLite.xml";
inline constexpr char kProgressFileName[] = "UserSavingLite.xml";
inline constexpr char kSeason1Id[] = "Season_Lite_1";
inline constexpr char kSeason2Id[] = "Season_Lite_2";

// Lifetime counters of one kind of body.
struct TObjectStatistic {
    int DiedObjects = 0;
    int SellObjects = 0;
    int ConstructObjects = 0;
    int UpdatedObjects = 0;
    int SellSingleLevelObjects = 0;  // kept only in the save of a running game

    bool operator==(const TObjectStatistic&) const = default;
};

class StatisticsManager : public virtual IUnknownObject, public SingletonBase<StatisticsManager> {
public:
    // The counters of the level being played.
    struct TStatisticData {
        int FenceScore = 0;
        int TowerScore = 0;
        int MonsterScore = 0;
        int GoldLeft = 0;
        float LifeLeft = 0;  // fraction of the gate's life
        int MonsterKilled = 0;
        int TowerBuilt = 0;
        int TowerDestroyed = 0;
        int GoldSpent = 0;  // positive after net spending
        int GoldAtWin = 0;
        float LifeAtWin = 0;
        bool IsCalculated = false;  // the level is won and scored

        bool operator==(const TStatisticData&) const = default;
    };

    // Reads the season table and lays the progress file over it.
    StatisticsManager();

    // The game objects report here. Nothing is counted while a level loads.
    void OnMonsterDied(const WeakRef<CBody>& body, int value);
    void OnTowerCreated(const WeakRef<CBody>& body, int value);
    void OnTowerUpdated(const WeakRef<CBody>& body, int value);
    void OnTowerDied(const WeakRef<CBody>& body, int value);
    void OnTowerDestroyedByUser(const WeakRef<CBody>& body, int value);
    void OnFenceCreated(const WeakRef<CBody>& body, int value);
    void OnFenceDied(const WeakRef<CBody>& body, int value);
    void OnFenceDestroyedByUser(const WeakRef<CBody>& body, int value);
    void OnGameObjectDestructionAtTheEnd(const WeakRef<CBody>& body, int value);

    // Scores the active level, opens the next, saves, and posts GameEventStatisticIsCalculated.
    // `goldSpent` is the world's counter, which runs negative.
    void OnLevelWin(float lifeFraction, int gold, int goldSpent);
    void CalculateScore();
    void CalculateWorldScore();
    void OpenNextLevel();
    void OpenAllLevelsForSeason(const std::string& id);
    void OpenAllLevels();

    void ResetStatistic() { data_ = {}; }
    TStatisticData& GetStatisticData() { return data_; }
    void SetStatisticData(const TStatisticData& data) { data_ = data; }
    TObjectStatistic ObjectStatistics(ObjectGenerator::EnumCBody kind) const;
    // The sums over all kinds.
    TObjectStatistic ObjectStatistics() const;

    // Counts the level just won with its latest score, so a worse replay lowers it.
    int TotalScore() const { return totalScore_; }
    int BestTotalScore() const { return bestTotalScore_; }
    void RaiseBestTotalScore(int score);
    // Whether the last win beat an earlier best score of its level.
    bool IsImprovedResult() const { return improvedResult_; }

    const std::vector<AutoRef<SeasonInfo>>& Seasons() const { return seasons_; }
    // Both are empty until the player has chosen.
    AutoRef<SeasonInfo> ActiveSeason() const { return activeSeason_; }
    AutoRef<LevelInfo> ActiveLevel() const;
    void SetActiveSeasonById(const std::string& id);
    bool IsActiveSeason1() const;
    bool IsActiveSeason2() const;
    bool IsGameComplite() const;
    std::string GetTrackingNameOfLoadLevel() const;

    // An unknown id gives an empty handle, 0 or false.
    AutoRef<SeasonInfo> SeasonById(const std::string& id) const;
    AutoRef<SeasonInfo> GetSeasonInfo(const std::string& id) const { return SeasonById(id); }
    int SeasonScoreById(const std::string& id) const;
    int GetSeasonComplitedLevelNumberById(const std::string& id) const;
    int GetActiveLevelsNumberById(const std::string& id) const;
    int GetSeasonThreeStarsComplitedLevelNumberById(const std::string& id) const;
    bool IsSeasonComplitedById(const std::string& id) const;

    void LoadSeason();
    void LoadUserSaving();
    void ReadUserSaving(const TiXmlDocument& document);
    void SaveUserSaving() const;

    // The active level and its counters, inside the save of a running game.
    virtual void SaveState(TiXmlElement* element) const;
    virtual void RestoreState(const TiXmlElement* element);

private:
    TObjectStatistic& CountersOf(const WeakRef<CBody>& body);
    void CountSale(const WeakRef<CBody>& body);
    void OpenSuccessorsOfWonLevels();

    std::vector<AutoRef<SeasonInfo>> seasons_;
    AutoRef<SeasonInfo> activeSeason_;
    std::map<ObjectGenerator::EnumCBody, TObjectStatistic> objectStatistics_;
    TStatisticData data_;
    int totalScore_ = 0;
    int bestTotalScore_ = 0;
    bool improvedResult_ = false;
};

}  // namespace Statistics
