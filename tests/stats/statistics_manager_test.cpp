/*
 * Drives the statistics manager through wins and object events and checks the scores, totals and
 * unlocked levels that result. Scoring starts a manager on Level1 of the first season; a test then
 * sets the difficulty or the coming random draws where they matter and reports a win. A win is
 * scored from counters in the manager's statistic data, which the feeder calls fill one event at a
 * time and WinHalfLifeWith400 writes directly.
 */
#include "stats/statistics_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "model/game_event.h"
#include "objects/body.h"
#include "stats/stats_fixture.h"

namespace {

using Math::MathDataPrivate;
using ObjectGenerator::EnumCBody;
using Statistics::StatisticsManager;
using Statistics::TObjectStatistic;

// The next two draws of the shared random table.
void SetNextDraws(float first, float second) {
    // The position moves on before a draw is read, so 100 makes entries 101 and 102 the next two.
    MathDataPrivate::current_rand_table = 100;
    MathDataPrivate::rand_table[101] = first;
    MathDataPrivate::rand_table[102] = second;
}

AutoRef<CBody> BodyOf(EnumCBody kind) {
    auto body = MakeRef<CBody>();
    body->SetBodyType(kind);
    return body;
}

class Scoring : public Testing::StatsTest {
protected:
    Scoring() {
        Start();
        EXPECT_FLOAT_EQ(ConfigManager::GetBalanceCoef(), 0.75f) << "the scores below are for a fast device";
        stats().SetActiveSeasonById("Season_Lite_1");
        stats().ActiveSeason()->SetActiveLevelById("Level1");
    }

    // Wins the active level with 400 points of buildings, kills and gold and half the gate's life.
    void WinHalfLifeWith400() {
        StatisticsManager::TStatisticData& data = stats().GetStatisticData();
        // Clearing drops the counters of an earlier win. The points are 50 + 150 + 100 plus the
        // 100 gold left; the -300 is recorded as 300 gold spent and is no part of the 400.
        data = {};
        data.FenceScore = 50;
        data.TowerScore = 150;
        data.MonsterScore = 100;
        stats().OnLevelWin(0.5f, 100, -300);
    }

    Statistics::LevelInfo& level() { return *stats().ActiveLevel(); }
};

TEST_F(Scoring, AWinScalesWithLifeAndPointsThenDeviceAndDifficulty) {
    // Rounding comes before the difficulty: 993 / 0.75 is 1324, and the factors 4 and 16 apply to
    // that whole number. Multiplying the unrounded score by 4 would give 5298, not 5296.
    const struct {
        ObjectGenerator::LevelSpecificData::LevelOfDifficulty difficulty;
        int score;
    } kCases[] = {{ObjectGenerator::LevelSpecificData::Easy, 1324},
                  {ObjectGenerator::LevelSpecificData::Normal, 4 * 1324},
                  {ObjectGenerator::LevelSpecificData::Hard, 16 * 1324}};
    for (const auto& c : kCases) {
        balance().difficulty = c.difficulty;
        // Each win moves the table on, so the draws are set again every time round.
        SetNextDraws(0.5f, 0.0f);
        WinHalfLifeWith400();
        // 993 from pi * sqrt(2.5) * 200, over the device's 0.75.
        EXPECT_EQ(level().ScoreCurrent(), c.score) << c.difficulty;
        EXPECT_EQ(MathDataPrivate::current_rand_table, 101u) << "a fair result draws once";
    }
    const StatisticsManager::TStatisticData& data = stats().GetStatisticData();
    EXPECT_EQ(data.GoldLeft, 100);
    EXPECT_EQ(data.GoldAtWin, 100);
    EXPECT_EQ(data.GoldSpent, 300);
    EXPECT_FLOAT_EQ(data.LifeAtWin, 0.5f);
    EXPECT_TRUE(data.IsCalculated);
}

TEST_F(Scoring, APoorResultGetsARandomScoreInstead) {
    balance().difficulty = ObjectGenerator::LevelSpecificData::Easy;
    balance().scoreCoefficient = 2;
    SetNextDraws(0.9f, 0.25f);
    // The three kills add 3 points: (1242 + 3) / 0.75 = 1660. WinHalfLifeWith400 would clear this
    // counter, so the win is reported directly.
    stats().GetStatisticData().MonsterKilled = 3;
    stats().OnLevelWin(0.1f, 10, 0);
    // R(2 pi sqrt(2.5) * 125) = 1242, plus the kills, over 0.75.
    EXPECT_EQ(level().ScoreCurrent(), 1660);
    EXPECT_EQ(MathDataPrivate::current_rand_table, 102u);
}

TEST_F(Scoring, AWorseReplayKeepsTheBestButLowersTheTotal) {
    balance().difficulty = ObjectGenerator::LevelSpecificData::Normal;
    SetNextDraws(0.5f, 0.0f);
    WinHalfLifeWith400();
    const int best = level().ScoreTotal();
    EXPECT_EQ(stats().TotalScore(), best);
    EXPECT_FALSE(stats().IsImprovedResult()) << "a first win improves nothing";

    balance().difficulty = ObjectGenerator::LevelSpecificData::Easy;
    SetNextDraws(0.5f, 0.0f);
    WinHalfLifeWith400();
    EXPECT_EQ(level().ScoreTotal(), best);
    EXPECT_EQ(level().ScoreCurrent(), best / 4);
    // The active level enters the total with its latest score, so the total falls from 5296 on
    // Normal to 1324 on Easy while the best values stay at 5296.
    EXPECT_EQ(stats().TotalScore(), best / 4);
    EXPECT_EQ(stats().BestTotalScore(), best);
    EXPECT_EQ(stats().ActiveSeason()->Score(), best / 4);
    EXPECT_FALSE(stats().IsImprovedResult());

    balance().difficulty = ObjectGenerator::LevelSpecificData::Hard;
    SetNextDraws(0.5f, 0.0f);
    WinHalfLifeWith400();
    EXPECT_TRUE(stats().IsImprovedResult());
    EXPECT_EQ(level().ScoreTotal(), 4 * best);
}

TEST_F(Scoring, TheTotalSumsTheBestOfEveryOtherLevelAndSeason) {
    stats().SeasonById("Season_Lite_2")->LevelById("Level1")->ScoreTotal(1000);
    // The demonstration level adds to the season's score, although it does not count towards
    // completing the season.
    stats().ActiveSeason()->LevelById("LevelDemo")->ScoreTotal(7);
    balance().difficulty = ObjectGenerator::LevelSpecificData::Easy;
    SetNextDraws(0.5f, 0.0f);
    WinHalfLifeWith400();
    EXPECT_EQ(stats().ActiveSeason()->Score(), 1324 + 7);
    EXPECT_EQ(stats().TotalScore(), 1324 + 7 + 1000);
    // The 1000 reaches the total from the level's best score, not through its season's own Score.
    EXPECT_EQ(stats().SeasonById("Season_Lite_2")->Score(), 0) << "only the active season is summed anew";
}

TEST_F(Scoring, AWinOpensTheNextLevelAndAfterTheLastTheNextSeason) {
    const auto second = stats().SeasonById("Season_Lite_2");
    WinHalfLifeWith400();
    EXPECT_TRUE(stats().ActiveSeason()->LevelById("Level2")->IsOpen());
    EXPECT_FALSE(second->LevelById("Level1")->IsOpen());

    // Level3 ends the chain, but winning it early unlocks nothing. The next season opens on the
    // win that completes this one, here that of Level2.
    stats().ActiveSeason()->SetActiveLevelById("Level3");
    WinHalfLifeWith400();
    EXPECT_FALSE(second->LevelById("Level1")->IsOpen()) << "Level2 is not won yet";
    stats().ActiveSeason()->SetActiveLevelById("Level2");
    WinHalfLifeWith400();
    EXPECT_TRUE(stats().IsSeasonComplitedById("Season_Lite_1"));
    EXPECT_TRUE(second->LevelById("Level1")->IsOpen());
    EXPECT_FALSE(second->LevelById("Level2")->IsOpen());
    EXPECT_FALSE(stats().IsGameComplite());
}

TEST_F(Scoring, TheWinIsAnnouncedAfterItIsSaved) {
    // Copies the progress file during the callback. Reading it after the win would not show
    // whether the save or the event came first.
    struct Listener : IUnknownObject {
        void OnCalculated(IUnknownObject* sender, Model::EventArg*) {
            senders.push_back(sender);
            progress = readProgress();
        }
        std::function<std::string()> readProgress;
        std::vector<IUnknownObject*> senders;
        std::string progress;
    };
    auto listener = MakeRef<Listener>();
    listener->readProgress = [this] { return ReadProgress(); };
    ObserveGameEvent(GameEventStatisticIsCalculated, listener.Get(), &Listener::OnCalculated);
    WinHalfLifeWith400();
    ASSERT_EQ(listener->senders.size(), 1u);
    EXPECT_EQ(listener->senders[0], &stats());
    // Level2 starts closed, so its open mark in the copy proves that this win was already in the
    // file.
    EXPECT_NE(listener->progress.find(R"(<Level Id="Level2" IsOpen="true")"), std::string::npos);
}

TEST_F(Scoring, TheFeedersCountPerLevelAndPerKindButNotWhileALevelLoads) {
    const auto archer = BodyOf(EnumCBody::TowerArcher);
    const auto fence = BodyOf(EnumCBody::FenceWood);
    const auto goblin = BodyOf(EnumCBody::Goblin);
    stats().ResetStatistic();
    ConfigManager::Instance()->levelLoading = true;
    stats().OnTowerCreated(archer, 100);
    stats().OnMonsterDied(goblin, 5);
    // The flag must be cleared again, or the calls below would be ignored as well.
    ConfigManager::Instance()->levelLoading = false;
    EXPECT_EQ(stats().GetStatisticData(), StatisticsManager::TStatisticData{});
    EXPECT_EQ(stats().ObjectStatistics(), TObjectStatistic{});

    stats().OnTowerCreated(archer, 100);
    stats().OnTowerCreated(archer, 100);
    stats().OnTowerUpdated(archer, 40);
    stats().OnTowerDied(archer, 30);
    stats().OnTowerDestroyedByUser(archer, 20);
    stats().OnGameObjectDestructionAtTheEnd(archer, 10);
    stats().OnFenceCreated(fence, 8);
    stats().OnFenceDied(fence, 2);
    stats().OnFenceDestroyedByUser(fence, 1);
    stats().OnMonsterDied(goblin, 5);
    stats().OnMonsterDied(goblin, 6);

    const StatisticsManager::TStatisticData& data = stats().GetStatisticData();
    EXPECT_EQ(data.TowerScore, 200 + 40 - 30 - 20 - 10);
    EXPECT_EQ(data.TowerBuilt, 2);
    // Three calls take tower points away, but only two of them count as a tower destroyed.
    EXPECT_EQ(data.TowerDestroyed, 2);
    EXPECT_EQ(data.FenceScore, 8 - 2 - 1);
    EXPECT_EQ(data.MonsterScore, 11);
    EXPECT_EQ(data.MonsterKilled, 2);
    // The first number counts monster deaths and the third towers created; creating a fence leaves
    // no count by kind. The query without a kind adds up each column.
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::TowerArcher), (TObjectStatistic{0, 1, 2, 1, 1}));
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::FenceWood), (TObjectStatistic{0, 1, 0, 0, 1}));
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::Goblin), (TObjectStatistic{2, 0, 0, 0, 0}));
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::OrcWarrior), TObjectStatistic{});
    EXPECT_EQ(stats().ObjectStatistics(), (TObjectStatistic{2, 2, 2, 1, 2}));
}

TEST_F(Scoring, QueriesAboutAnUnknownSeasonAnswerNothing) {
    EXPECT_EQ(stats().SeasonById("Nowhere"), nullptr);
    EXPECT_EQ(stats().SeasonScoreById("Nowhere"), 0);
    EXPECT_EQ(stats().GetActiveLevelsNumberById("Nowhere"), 0);
    EXPECT_FALSE(stats().IsSeasonComplitedById("Nowhere"));
    stats().SetActiveSeasonById("Nowhere");
    // An unknown id leaves the earlier choice in place, so the season and level set by Scoring
    // still answer.
    EXPECT_TRUE(stats().IsActiveSeason1());
    EXPECT_EQ(stats().GetTrackingNameOfLoadLevel(), "Load_Season:Season_Lite_1,Level:Level1");
    // The season lists four levels, but LevelDemo is not counted.
    EXPECT_EQ(stats().GetActiveLevelsNumberById("Season_Lite_1"), 3);
}

}  // namespace
