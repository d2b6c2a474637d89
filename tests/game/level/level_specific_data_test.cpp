/*
 * Checks how a level's balance settings change the reward and life of a monster's first level, how
 * the difficulty is named, and how it passes through an XML element. Each test builds its own
 * settings object instead of using a shared one, so nothing carries over between tests. The
 * scaling test is a table: each row sets the coefficients, the difficulty and the input, and
 * states the whole numbers expected.
 */
#include "game/level/level_specific_data.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

using ObjectGenerator::LevelSpecificData;

// Fills two levels with the same numbers, so that a test can tell the scaled first level from the
// untouched second.
Model::MonsterLevelData Monster(int reward, int life) {
    Model::MonsterLevelData data;
    data.levels[0].reward = reward;
    data.levels[0].life = data.levels[0].maxLife = life;
    data.levels[1].reward = reward;
    data.levels[1].life = life;
    return data;
}

TEST(LevelSpecificData, StartsWithNeutralValuesAndOneLevelForEveryKind) {
    const LevelSpecificData balance;
    EXPECT_EQ(balance.difficulty, LevelSpecificData::Normal);
    EXPECT_TRUE(balance.isGameMode);
    for (int kind = 0; kind < ObjectGenerator::kBodyKindCount; ++kind) {
        EXPECT_EQ(balance.maxLevelsGame[kind], 1);
        EXPECT_EQ(balance.maxLevelsEditMode[kind], 1);
    }
}

TEST(LevelSpecificData, ScalesTheRewardAndLifeOfTheFirstLevelRoundingHalfAway) {
    // The reward is multiplied by both gold coefficients, the life by the difficulty factor and
    // 1.05. So 10 x 1.25 = 12.5 gives 13, 7 x 2 x 0.5 stays 7, and 100 x 2 x 1.05 gives 210.
    // Neither result drops below 1: a reward of 10 x 0.01 = 0.1 still gives 1.
    struct Case {
        const char* what;
        float goldCoefficient;
        float waveGoldCoefficient;
        std::array<float, 3> factors;
        // A plain int, so that a row can hold 7, which is no enumerator; that row expects 100 x
        // 1.05 = 105.
        int difficulty;
        int reward, life;
        int expectedReward, expectedLife;
    };
    // Lives include the factor 1.05 of this platform.
    const Case cases[] = {
        {"floors are 1", 1, 1, {1, 1, 1}, 1, 0, 0, 1, 1},
        {"12.5 rounds up", 1.25f, 1, {1, 1, 1}, 1, 10, 100, 13, 105},
        {"both coefficients", 2, 0.5f, {1, 1, 1}, 1, 7, 10, 7, 11},
        {"easy", 1, 1, {0.5f, 1, 2}, 0, 5, 100, 5, 52},
        {"hard", 1, 1, {0.5f, 1, 2}, 2, 5, 100, 5, 210},
        {"unknown difficulty", 1, 1, {0.5f, 1, 2}, 7, 5, 100, 5, 105},
        {"a tiny reward", 0.01f, 1, {1, 1, 1}, 1, 10, 1, 1, 1},
    };
    for (const Case& each : cases) {
        LevelSpecificData balance;
        balance.goldCoefficient = each.goldCoefficient;
        balance.waveGoldCoefficient = each.waveGoldCoefficient;
        balance.difficultyFactors = each.factors;
        balance.difficulty = static_cast<LevelSpecificData::LevelOfDifficulty>(each.difficulty);
        Model::MonsterLevelData data = Monster(each.reward, each.life);
        balance.ModificateMonsterLevelDataAccordingToLevelSpecData(data);
        EXPECT_EQ(data.levels[0].reward, each.expectedReward) << each.what;
        EXPECT_EQ(data.levels[0].life, each.expectedLife) << each.what;
        EXPECT_EQ(data.levels[0].maxLife, each.expectedLife) << each.what;
        EXPECT_EQ(data.levels[1].reward, each.reward) << each.what << ": later levels stay";
        EXPECT_EQ(data.levels[1].life, each.life) << each.what;
    }
}

TEST(LevelSpecificData, NamesTheDifficulty) {
    EXPECT_EQ(LevelSpecificData::DifficultyString(LevelSpecificData::Easy), "Easy");
    EXPECT_EQ(LevelSpecificData::DifficultyString(LevelSpecificData::Normal), "Normal");
    EXPECT_EQ(LevelSpecificData::DifficultyString(LevelSpecificData::Hard), "Hard");
    LevelSpecificData balance;
    balance.difficulty = static_cast<LevelSpecificData::LevelOfDifficulty>(7);
    EXPECT_EQ(balance.DifficultyString(), "Not set");
}

TEST(LevelSpecificData, SavesTheDifficultyAndRestoresNormalWhenItIsMissing) {
    LevelSpecificData balance;
    balance.difficulty = LevelSpecificData::Hard;
    TiXmlElement element("LevelSpecificData");
    balance.SaveState(&element);
    // The number of the enumerator is what gets stored, so renumbering the enum would change the
    // meaning of saved data.
    EXPECT_STREQ(element.Attribute("Difficulty"), "2");

    LevelSpecificData restored;
    restored.difficulty = LevelSpecificData::Easy;
    restored.RestoreState(&element);
    EXPECT_EQ(restored.difficulty, LevelSpecificData::Hard);

    // The attribute is set only for a non-empty text, so the loop covers both a missing attribute
    // and one that holds no number.
    for (const char* bad : {"", "hard"}) {
        TiXmlElement other("LevelSpecificData");
        if (*bad) other.SetAttribute("Difficulty", bad);
        restored.RestoreState(&other);
        EXPECT_EQ(restored.difficulty, LevelSpecificData::Normal) << bad;
        // Puts back a value other than Normal, or the next pass would succeed even if RestoreState
        // wrote nothing.
        restored.difficulty = LevelSpecificData::Easy;
    }
}

}  // namespace
