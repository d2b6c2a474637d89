/*
 * Checks what the player's progress looks like on disk and after a restart. The season table gives
 * the levels that exist, the encrypted progress file adds scores, stars and open levels to it, and
 * Start merges the two and writes the result back. Calling Start again within a test plays a
 * restart over the same user files. The later tests cover a running game, which is saved to an XML
 * element instead and keeps more than the progress file does.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>

#include "core/random.h"
#include "objects/body.h"
#include "platform/crypto_service.h"
#include "stats/stats_fixture.h"

namespace {

using ObjectGenerator::EnumCBody;
using Statistics::TObjectStatistic;

class ProgressFile : public Testing::StatsTest {};

TEST_F(ProgressFile, AFirstStartWritesTheTableDefaults) {
    Start();
    const std::string progress = ReadProgress();
    // The tests compare exact text, so attribute order and number format are part of what is fixed
    // here.
    EXPECT_NE(progress.find(R"(<Seasons TotalScore="0" BestTotalScore="0">)"), std::string::npos) << progress;
    EXPECT_NE(progress.find(R"(<Level Id="Level1" IsOpen="true" TotalScore="0" LifeTotal="0.000000" />)"),
              std::string::npos);
    EXPECT_NE(progress.find(R"(<Level Id="Level2" IsOpen="false")"), std::string::npos);
}

TEST_F(ProgressFile, ScoresStarsOpenLevelsAndCountersSurviveARestart) {
    Start();
    auto archer = MakeRef<CBody>();
    archer->SetBodyType(EnumCBody::TowerArcher);
    stats().OnTowerCreated(archer, 10);
    stats().OnTowerDestroyedByUser(archer, 10);
    // A life share of 2/3 earns two stars. It is written with six decimals, and the stars must
    // come out the same when it is read back.
    Win("Season_Lite_1", "Level1", 2.0f / 3.0f, 500);
    const int score = stats().ActiveLevel()->ScoreTotal();
    const int total = stats().TotalScore();
    EXPECT_NE(ReadProgress().find(R"(LifeTotal="0.666667")"), std::string::npos);

    // From here on, values can come only from the table and the file.
    Start();
    const auto season = stats().SeasonById("Season_Lite_1");
    const auto level = season->LevelById("Level1");
    EXPECT_EQ(level->ScoreTotal(), score);
    EXPECT_EQ(level->ScoreCurrent(), 0) << "the latest score lasts the run";
    EXPECT_EQ(level->GetEarnedStarsNumber(), 2);
    EXPECT_TRUE(season->LevelById("Level2")->IsOpen());
    EXPECT_EQ(season->Score(), score);
    EXPECT_EQ(stats().TotalScore(), total);
    EXPECT_EQ(stats().BestTotalScore(), total);
    // The sale counts in the second field, which is kept for good, and in the last, which belongs
    // to the level and is 0 again after the restart.
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::TowerArcher), (TObjectStatistic{0, 1, 1, 0, 0}))
        << "the sales of one level are not kept";
}

TEST_F(ProgressFile, TheFileAddsToTheTableButNeverClosesOrInventsLevels) {
    // The file contradicts the table on purpose: it closes Level1, which the table opens, names a
    // level, a season and a kind that do not exist, and gives a best total below the total.
    WriteProgress(R"(<Root>
        <Seasons TotalScore="5000" BestTotalScore="3000">
            <Season Id="Season_Lite_1" Score="77">
                <Levels>
                    <Level Id="Level1" IsOpen="false" TotalScore="120" LifeTotal="0.95"/>
                    <Level Id="Level2" IsOpen="false" TotalScore="0"/>
                    <Level Id="Level9" IsOpen="true" TotalScore="3"/>
                </Levels>
            </Season>
            <Season Id="Season_Gone" Score="5"/>
        </Seasons>
        <StatisticsObjects>
            <StatisticsObject Id="Goblin" DiedObjects="12" SellSingleLevelObjects="4"/>
            <StatisticsObject Id="NoSuchKind" DiedObjects="3"/>
        </StatisticsObjects>
    </Root>)");
    Start();
    const auto season = stats().SeasonById("Season_Lite_1");
    EXPECT_TRUE(season->LevelById("Level1")->IsOpen()) << "the table opens it";
    EXPECT_EQ(season->LevelById("Level1")->ScoreTotal(), 120);
    // A share of 0.95 is enough for three stars.
    EXPECT_EQ(season->LevelById("Level1")->GetEarnedStarsNumber(), 3);
    EXPECT_TRUE(season->LevelById("Level2")->IsOpen()) << "a won level's successor is opened at start-up";
    EXPECT_EQ(season->LevelById("Level9"), nullptr);
    // The season's score is taken as written, though its levels add up to 120.
    EXPECT_EQ(season->Score(), 77);
    EXPECT_EQ(stats().TotalScore(), 5000);
    // The best total cannot lie below the total, so 3000 is raised to 5000.
    EXPECT_EQ(stats().BestTotalScore(), 5000);
    // The 4 sales of a single level in the file are not taken over.
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::Goblin), (TObjectStatistic{12, 0, 0, 0, 0}));
    // The sum over the kinds is 12, not 15, because the unknown kind's 3 are left out.
    EXPECT_EQ(stats().ObjectStatistics(), (TObjectStatistic{12, 0, 0, 0, 0}));

    // Starting up writes the merged progress back, which drops the unknown entries for good.
    const std::string rewritten = ReadProgress();
    EXPECT_NE(rewritten.find(R"(<Level Id="Level2" IsOpen="true")"), std::string::npos);
    EXPECT_EQ(rewritten.find("Season_Gone"), std::string::npos);
    EXPECT_EQ(rewritten.find("Level9"), std::string::npos);
}

TEST_F(ProgressFile, AnUnreadableFileIsSetAsideAndTheTableStartsAfresh) {
    // The text breaks off inside a tag, as after an interrupted write.
    WriteProgress("<Root><Seasons TotalScore=");
    Start();
    EXPECT_EQ(log.Count("UserSavingLite.xml"), 2) << "one line for the fault, one for the copy";
    EXPECT_FALSE(userFiles.Read("UserSavingLite.xml.damaged").empty());
    EXPECT_NE(ReadProgress().find(R"(<Level Id="Level1" IsOpen="true")"), std::string::npos);

    Statistics::StatisticsManager::Terminate();
    // This text ends differently from the first, so the two copies can be told apart.
    WriteProgress("<Root><Seasons TotalScore=\"1");
    Start();
    // A second damaged file gets a new name and does not overwrite the first copy.
    EXPECT_EQ(CryptoService().DecryptString(userFiles.Read("UserSavingLite.xml.damaged")), "<Root><Seasons TotalScore=")
        << "the first copy is kept";
    EXPECT_EQ(CryptoService().DecryptString(userFiles.Read("UserSavingLite.xml.damaged2")),
              "<Root><Seasons TotalScore=\"1");
}

TEST_F(ProgressFile, WithoutASeasonTableTheProgressIsLeftAlone) {
    const std::string kept = R"(<Root><Seasons TotalScore="900"/></Root>)";
    WriteProgress(kept);
    // The table itself is cut off here, so no seasons can be built.
    WriteSeasonTable("<Seasons><Season");
    Start();
    EXPECT_TRUE(stats().Seasons().empty());
    // With no seasons there is no level left to win, so the game counts as complete.
    EXPECT_TRUE(stats().IsGameComplite());
    EXPECT_EQ(ReadProgress(), kept);

    // A win without an active level must be harmless. Saving now would replace the player's 900
    // points with an empty table.
    stats().OnLevelWin(1, 0, 0);
    stats().OpenAllLevels();
    EXPECT_EQ(ReadProgress(), kept);
}

TEST_F(ProgressFile, AWriteThatFailsLeavesTheLastProgressWhole) {
    Start();
    Win("Season_Lite_1", "Level1", 1.0f);
    const std::string saved = ReadProgress();
    const int score = stats().ActiveLevel()->ScoreTotal();
    // A score of 0 would let the comparison after the restart pass without proving anything.
    ASSERT_GT(score, 0);

    // Nothing can be written beside the file, where a new one is put together.
    std::filesystem::create_directory(userFiles.Path() / "UserSavingLite.xml.tmp");
    // Both calls change only what is in memory, since the file cannot be replaced.
    Win("Season_Lite_1", "Level2", 1.0f);
    stats().OpenAllLevels();
    EXPECT_EQ(ReadProgress(), saved);
    // The directory has to go before the restart, because Start writes the progress again.
    std::filesystem::remove(userFiles.Path() / "UserSavingLite.xml.tmp");

    Start();
    const auto season = stats().SeasonById("Season_Lite_1");
    EXPECT_EQ(season->LevelById("Level1")->ScoreTotal(), score);
    EXPECT_TRUE(season->LevelById("Level2")->IsOpen());
    // The old file was readable, so nothing was set aside.
    EXPECT_FALSE(std::filesystem::exists(userFiles.Path() / "UserSavingLite.xml.damaged"));
}

TEST_F(ProgressFile, OpeningAllLevelsIsSavedAtOnce) {
    Start();
    stats().OpenAllLevelsForSeason("Season_Lite_2");
    // Level2 of the first season is closed after a first start, so the match comes from the season
    // just opened.
    EXPECT_NE(ReadProgress().find(R"(<Level Id="Level2" IsOpen="true")"), std::string::npos);
    EXPECT_FALSE(stats().SeasonById("Season_Lite_1")->LevelById("Level3")->IsOpen());
    stats().OpenAllLevels();
    EXPECT_TRUE(stats().SeasonById("Season_Lite_1")->LevelById("Level3")->IsOpen());
}

class RunningGameSave : public Testing::StatsTest {
protected:
    RunningGameSave() { Start(); }
};

TEST_F(RunningGameSave, CarriesTheActiveLevelTheCountersAndTheSalesOfTheLevel) {
    auto goblin = MakeRef<CBody>();
    goblin->SetBodyType(EnumCBody::Goblin);
    auto fence = MakeRef<CBody>();
    fence->SetBodyType(EnumCBody::FenceWood);
    stats().SetActiveSeasonById("Season_Lite_1");
    stats().ActiveSeason()->SetActiveLevelById("Level2");
    // A goblin is also passed to the tower call further down; the counters go by the call made,
    // not by the kind of body.
    stats().OnMonsterDied(goblin, 7);
    stats().OnFenceCreated(fence, 4);
    stats().OnFenceDestroyedByUser(fence, 1);
    stats().OnTowerCreated(goblin, 9);
    // This is a copy, so the restart below does not change it.
    const auto counters = stats().GetStatisticData();

    TiXmlElement saved("Statistic");
    stats().SaveState(&saved);
    // The restart clears the running game first, so what is checked afterwards cannot be left over
    // from before the save.
    Start();
    stats().RestoreState(&saved);

    ASSERT_NE(stats().ActiveLevel(), nullptr);
    EXPECT_EQ(stats().ActiveSeason()->Id(), "Season_Lite_1");
    EXPECT_EQ(stats().ActiveLevel()->Id(), "Level2");
    EXPECT_TRUE(stats().ActiveLevel()->IsOpen());
    EXPECT_EQ(stats().GetStatisticData(), counters);
    // The last field holds the sale made in this level. The running game keeps it, while the
    // progress file drops it.
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::FenceWood), (TObjectStatistic{0, 1, 0, 0, 1}));
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::Goblin), (TObjectStatistic{1, 0, 1, 0, 0}));
}

TEST_F(RunningGameSave, MissingPartsLeaveWhatIsThere) {
    stats().SetActiveSeasonById("Season_Lite_2");
    // Setting 5 by hand and then counting one death gives 6, a value that cannot be mistaken for a
    // default.
    stats().GetStatisticData().MonsterKilled = 5;
    auto goblin = MakeRef<CBody>();
    goblin->SetBodyType(EnumCBody::Goblin);
    stats().OnMonsterDied(goblin, 1);

    TiXmlDocument doc;
    // The season has no id and the score data has one counter, so the active season and the other
    // counters have to stay as they are.
    doc.Parse(R"(<Statistic>
        <ActiveSeason/>
        <ScoreData TowerScore="3"/>
    </Statistic>)");
    stats().RestoreState(doc.RootElement());
    EXPECT_EQ(stats().ActiveSeason()->Id(), "Season_Lite_2");
    EXPECT_EQ(stats().GetStatisticData().MonsterKilled, 6);
    EXPECT_EQ(stats().GetStatisticData().TowerScore, 3);
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::Goblin).DiedObjects, 1);

    TiXmlDocument objects;
    // Gob is only the beginning of a kind's name and must not be taken for Goblin.
    objects.Parse(R"(<Statistic><StatisticsObjects>
        <StatisticsObject Id="Gob" DiedObjects="40"/>
        <StatisticsObject Id="OrcWarrior" SellSingleLevelObjects="2"/>
    </StatisticsObjects></Statistic>)");
    stats().RestoreState(objects.RootElement());
    // The count is still the 1 from before, so a kind that is not in the element keeps its
    // numbers.
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::Goblin).DiedObjects, 1);
    EXPECT_EQ(stats().ObjectStatistics(EnumCBody::OrcWarrior), (TObjectStatistic{0, 0, 0, 0, 2}));
}

}  // namespace
