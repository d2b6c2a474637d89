/*
 * Checks how a season answers for its chain of levels: which comes first, which opens next, when
 * the season is complete and how many stars it offers. Most tests build a season in memory with
 * MakeSeason, change a score or the active level, and ask again. One carries the active level
 * through an XML element into a second season, and the last loads a table through the statistics
 * manager.
 */
#include "stats/season_info.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <initializer_list>

#include "stats/stats_fixture.h"

namespace {

using Statistics::LevelInfo;
using Statistics::SeasonInfo;

struct LevelRow {
    const char* id;
    const char* next;
    bool open = false;
    float life = 0;
    int score = 0;
};

// Each level gets the same thresholds of 30, 60 and 90, so its stars follow from the row's life
// alone.
AutoRef<SeasonInfo> MakeSeason(std::initializer_list<LevelRow> rows) {
    auto season = MakeRef<SeasonInfo>();
    for (const LevelRow& row : rows) {
        auto level = MakeRef<LevelInfo>();
        level->Id(row.id);
        level->NextLevelId(row.next);
        level->IsOpen(row.open);
        level->LifeTotal(row.life);
        level->ScoreTotal(row.score);
        level->LifeScore1(30);
        level->LifeScore2(60);
        level->LifeScore3(90);
        season->AddLevel(level);
    }
    return season;
}

TEST(LevelStars, ThresholdsAreInclusivePercentagesOfTheGateLife) {
    // Each threshold is met exactly and missed narrowly: 0.899 gives two stars, 0.9 three. As a
    // float, 0.9f lies just below nine tenths, so that case also depends on how the comparison
    // rounds.
    const struct {
        float life;
        int stars;
    } kCases[] = {{0.29f, 0}, {0.3f, 1}, {0.5f, 1}, {0.6f, 2}, {0.899f, 2}, {0.9f, 3}, {1.0f, 3}};
    LevelInfo level;
    level.LifeScore1(30);
    level.LifeScore2(60);
    level.LifeScore3(90);
    for (const auto& c : kCases) {
        level.LifeTotal(c.life);
        EXPECT_EQ(level.GetEarnedStarsNumber(), c.stars) << c.life;
    }
}

TEST(Season, TheDemonstrationLevelCountsForNeitherCompletionNorTheFirstLevel) {
    // LevelDemo is open and has a score, so counting it would show in the numbers below. No level
    // links to Level6, which is why the chain from Level1 holds five levels, not six.
    const auto season = MakeSeason({{"LevelDemo", "Level1", true, 1, 50},
                                    {"Level1", "Level2"},
                                    {"Level2", "Level3"},
                                    {"Level3", "Level4"},
                                    {"Level4", "Level5"},
                                    {"Level5", ""},
                                    {"Level6", ""}});
    EXPECT_EQ(season->GetFirstLevelId(), "Level1");
    EXPECT_EQ(season->GetNextLevelId(), "Level1");
    EXPECT_EQ(season->GetActiveLevelsNumber(), 5);
    EXPECT_EQ(season->GetSeasonComplitedLevelNumber(), 0);
    EXPECT_EQ(season->GetSeasonComplitedLevelNumberByThreeStar(), 0);
    for (const char* id : {"Level1", "Level2", "Level3", "Level4"}) season->LevelById(id)->ScoreTotal(10);
    EXPECT_FALSE(season->IsSeasonComplited());
    season->LevelById("Level5")->ScoreTotal(10);
    EXPECT_TRUE(season->IsSeasonComplited());

    // An explicit total replaces the length of the chain. Five wins fall short of 7 but exceed 2,
    // so the season needs at least that many, not exactly.
    season->TotalLevels(7);
    EXPECT_FALSE(season->IsSeasonComplited());
    season->TotalLevels(2);
    EXPECT_TRUE(season->IsSeasonComplited());
}

TEST(Season, ChoosingALevelOpensItAndTheNextOpensOnlyOnce) {
    const auto season = MakeSeason({{"Level1", "Level2", true}, {"Level2", ""}});
    season->SetActiveLevelById("Nowhere");
    EXPECT_EQ(season->ActiveLevel(), nullptr);
    EXPECT_FALSE(season->OpenNextLevel());

    season->SetActiveLevelById("Level1");
    EXPECT_TRUE(season->OpenNextLevel());
    EXPECT_TRUE(season->LevelById("Level2")->IsOpen());
    // The result is true only when a closed level was opened, and Level2 is open by now.
    EXPECT_FALSE(season->OpenNextLevel());

    season->ActivateNextLevel();
    EXPECT_EQ(season->ActiveLevel()->Id(), "Level2");
    EXPECT_EQ(season->GetNextLevelId(), "");
    EXPECT_FALSE(season->OpenNextLevel()) << "the last level opens nothing";
}

TEST(Season, StarsCountTheOpenLevelsAndTheirSuccessorsWhileAnyIsOpen) {
    const auto closed = MakeSeason({{"Level1", "Level2"}, {"Level2", ""}});
    EXPECT_EQ(closed->GetEarnedStarsNumber(), 0);
    EXPECT_EQ(closed->GetTotalStarsNumber(), 0);

    // By life the counted levels earn 3, 2, 1 and 1. Level2 and Level3 are closed but follow
    // Level1 through its links, and Bonus counts because it is open. LevelDemo would add three
    // more stars but is left out.
    const auto season = MakeSeason({{"LevelDemo", "Level1", true, 1.0f},
                                    {"Level1", "Level2", true, 0.95f},
                                    {"Level2", "Level3", false, 0.65f},
                                    {"Level3", "", false, 0.4f},
                                    {"Bonus", "", true, 0.35f}});
    EXPECT_EQ(season->GetEarnedStarsNumber(), 3 + 2 + 1 + 1);
    EXPECT_EQ(season->GetTotalStarsNumber(), 4 * 3);
}

TEST(Season, TheActiveLevelTravelsInTheSaveOfARunningGame) {
    const auto season = MakeSeason({{"Level1", "Level2", true}, {"Level2", ""}});
    season->Id("Season_Lite_1");
    season->SetActiveLevelById("Level2");
    TiXmlElement saved("Statistic");
    season->SaveState(&saved);
    EXPECT_STREQ(saved.Attribute("Id"), "Season_Lite_1");

    // Level2 is closed in this fresh season, so finding it open below shows that restoring opens
    // the active level.
    const auto restored = MakeSeason({{"Level1", "Level2", true}, {"Level2", ""}});
    restored->RestoreState(&saved);
    EXPECT_EQ(restored->ActiveLevel()->Id(), "Level2");
    EXPECT_TRUE(restored->ActiveLevel()->IsOpen());

    TiXmlElement withoutId("Statistic");
    // The parent takes ownership of the new element and deletes it. Without an Id the element must
    // leave the active level unchanged.
    withoutId.LinkEndChild(new TiXmlElement("ActiveLevel"));
    restored->RestoreState(&withoutId);
    EXPECT_EQ(restored->ActiveLevel()->Id(), "Level2");
}

class SeasonTable : public Testing::StatsTest {};

TEST_F(SeasonTable, IsReadWithItsLinksThresholdsAndOpenLevels) {
    // This must come before Start, which reads the table. Other is skipped, Entry still counts as
    // a level, and both Levels blocks feed one list.
    WriteSeasonTable(R"(<Seasons>
        <Other Id="Ignored"/>
        <Season Id="A" name="Alpha" NextSeasonId="B" totalLevels="2">
            <Levels>
                <Level Id="L1" NextLevelId="L2" IsOpen="true" Score1=" +25x" Score2="-3" Score3="abc"/>
                <Entry Id="L2" IsOpen="True"/>
            </Levels>
            <Levels><Level Id="L3" IsOpen="1"/></Levels>
        </Season>
        <Season Id="B"/>
    </Seasons>)");
    Start();
    ASSERT_EQ(stats().Seasons().size(), 2u);
    const auto alpha = stats().SeasonById("A");
    EXPECT_EQ(alpha->Name(), "Alpha");
    EXPECT_EQ(alpha->NextSeasonId(), "B");
    EXPECT_EQ(alpha->TotalLevels(), 2);
    EXPECT_EQ(stats().SeasonById("B")->TotalLevels(), SeasonInfo::kDeriveFromChain);
    EXPECT_EQ(stats().SeasonById("B")->NextSeasonId(), "");

    const auto levels = alpha->Levels();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0]->NextLevelId(), "L2");
    // Leading space and a plus sign are accepted, reading stops at the x, and text without digits
    // gives 0.
    EXPECT_EQ(levels[0]->LifeScore1(), 25);
    EXPECT_EQ(levels[0]->LifeScore2(), -3);
    EXPECT_EQ(levels[0]->LifeScore3(), 0);
    EXPECT_TRUE(levels[0]->IsOpen());
    EXPECT_FALSE(levels[1]->IsOpen()) << "only \"true\" opens a level";
    EXPECT_TRUE(levels[1]->IsLast());
    EXPECT_FALSE(levels[2]->IsOpen());
}

}  // namespace
