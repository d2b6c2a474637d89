/*
 * Pins the balance tables that the tower and monster factories hand out. A factory returns a
 * reference to a record it keeps, so a second Create for a kind gives the same object. For towers,
 * Create also sets the level count from the allowance in the level data, which therefore has to
 * exist first; the monster tests run without it. A level count of -1 marks a kind that the factory
 * does not fill. Some tests check rules across many kinds, others fix single figures.
 */
#include <gtest/gtest.h>

#include "game/level/level_specific_data.h"
#include "objects/balance/monster_characteristics.h"
#include "objects/balance/tower_characteristics.h"

namespace {

using namespace ObjectGenerator;

// The factory reads the allowed levels of the level being played.
class TowerLevels : public testing::Test {
protected:
    // The level data is set up anew around each test, so an allowance written by one test does not
    // carry over to the next.
    TowerLevels() { LevelSpecificData::Initialize(); }
    ~TowerLevels() override { LevelSpecificData::Terminate(); }

    // Writes the table used in game mode. The tests call Create afterwards, because that is where
    // the allowance is applied.
    static void Allow(EnumCBody kind, int levels) {
        LevelSpecificData::Instance()->maxLevelsGame[Index(kind)] = levels;
    }

    // Shared by the calls within one test, which lets a test see what a second Create does to a
    // record that is already filled.
    ConcreteFactoryTowerCharacteristic factory;
};

// Kinds with filled records. The gate and the fence are among them, with a single level and no
// attack rhythm.
constexpr EnumCBody kBuildings[] = {TowerLightning,  Gate,     TowerArcher, TowerFire, TowerCrossbow,
                                    TowerDecelerate, FenceWood};

// The count is the smaller of the allowance and the levels the kind has. TowerArcher allowed 7
// gives 3, Gate allowed 3 gives 1, and TowerFire allowed 1 gives 1.
TEST_F(TowerLevels, AreCutToTheLevelsThatTheLevelAllows) {
    const struct {
        EnumCBody kind;
        int allowed;
        int levelCount;
    } kCases[] = {
        {TowerArcher, 2, 2}, {TowerArcher, 7, 3}, {TowerFire, 1, 1}, {TowerDecelerate, 3, 3},
        {Gate, 3, 1},        {FenceWood, 9, 1},   {Gate, 1, 1},
    };
    for (const auto& c : kCases) {
        // A factory keeps records from an earlier, larger allowance. With a new one per case, the
        // check for unfilled slots does not depend on the order of the table.
        ConcreteFactoryTowerCharacteristic fresh;
        Allow(c.kind, c.allowed);
        const Model::TowerLevelData& data = fresh.Create(c.kind);
        EXPECT_EQ(data.levelCount, c.levelCount) << StringToEnumCBodyConversion::ToString(c.kind) << " " << c.allowed;
        EXPECT_EQ(data.currentLevel, -1);
        for (int level = 0; level < Model::kMaxLevelCount; ++level) {
            // With a count of 2 the slots hold 0, 1 and -1: filled slots carry their own index and
            // the rest stay unfilled.
            EXPECT_EQ(data.levels[level].level, level < c.levelCount ? level : -1);
        }
    }

    ConcreteFactoryTowerCharacteristic fresh;
    Allow(TowerArcher, 2);
    EXPECT_EQ(fresh.Create(TowerArcher).levels[1].cost, 300);
}

// Lowering the allowance changes only the count. The same object drops from 3 levels to 1 while
// slot 2 keeps its cost of 1200, so code that walks the levels must stop at levelCount and not at
// the first -1.
TEST_F(TowerLevels, KeepTheRecordsOfAnEarlierLargerAllowance) {
    Allow(TowerCrossbow, 3);
    const Model::TowerLevelData& data = factory.Create(TowerCrossbow);
    Allow(TowerCrossbow, 1);
    EXPECT_EQ(&factory.Create(TowerCrossbow), &data);
    EXPECT_EQ(data.levelCount, 1);
    EXPECT_EQ(data.levels[2].level, 2);
    EXPECT_EQ(data.levels[2].cost, 1200);
}

// An allowance of 0 gives a count of 0, unlike the -1 of a kind that is not filled. The building
// size does not belong to a level, so it is set all the same.
TEST_F(TowerLevels, WithNoAllowedLevelHaveNoRecordButTheirSize) {
    Allow(TowerArcher, 0);
    const Model::TowerLevelData& data = factory.Create(TowerArcher);
    EXPECT_EQ(data.levelCount, 0);
    EXPECT_EQ(data.levels[0].level, -1);
    EXPECT_EQ(data.buildingSize, 170);
}

// The isGameMode flag selects the table, and the choice is made again on every Create. One factory
// therefore answers 3 from the edit table and then 1 from the game table for the same kind.
TEST_F(TowerLevels, FollowTheEditModeTableWhileBuildingsAreRebuilt) {
    LevelSpecificData& level = *LevelSpecificData::Instance();
    level.maxLevelsGame[Index(TowerFire)] = 1;
    level.maxLevelsEditMode[Index(TowerFire)] = 3;
    level.isGameMode = false;
    EXPECT_EQ(factory.Create(TowerFire).levelCount, 3);
    level.isGameMode = true;
    EXPECT_EQ(factory.Create(TowerFire).levelCount, 1);
}

TEST_F(TowerLevels, OfOtherKindsAreUnfilled) {
    for (const EnumCBody kind : {OrcWarrior, Defender, TowerPointer, TowerArcherShadow, BloodEffectSmall}) {
        // The allowance is 3 here, so the -1 below comes from the kind and not from a missing
        // allowance.
        Allow(kind, 3);
        const Model::TowerLevelData& data = factory.Create(kind);
        EXPECT_EQ(data.levelCount, -1);
        EXPECT_EQ(data.buildingSize, 0);
        for (const Model::TowerCharacteristic& record : data.levels) {
            EXPECT_EQ(record.level, -1);
            EXPECT_EQ(record.effectScale, 1.0f);
            EXPECT_EQ(record.life, 0);
            EXPECT_EQ(record.cost, 0);
            EXPECT_EQ(record.attackPeriodCount, 0);
        }
    }
}

TEST_F(TowerLevels, HoldWholeRecordsWithTheirRhythm) {
    for (const EnumCBody kind : kBuildings) {
        Allow(kind, 3);
        const Model::TowerLevelData& data = factory.Create(kind);
        const bool tower = IsTower(kind);
        // Only towers have a size and attack periods. For the gate and the fence both must be
        // zero.
        EXPECT_EQ(data.buildingSize > 0, tower);
        for (int level = 0; level < data.levelCount; ++level) {
            const Model::TowerCharacteristic& record = data.levels[level];
            EXPECT_EQ(record.maxLife, record.life);
            EXPECT_GT(record.life, 0);
            EXPECT_EQ(record.hit.magic, 0);
            EXPECT_EQ(record.defence, Model::DefCharacteristic{});
            EXPECT_EQ(record.effectScale, 1.0f);
            EXPECT_EQ(record.attackPeriodCount > 0, tower);
            for (int entry = 0; entry < 3; ++entry) {
                // Periods are packed from the front. A count of 1 means that entry 0 is positive
                // and entries 1 and 2 are zero, so the count and the array cannot disagree.
                EXPECT_EQ(record.attackPeriods[entry] > 0, entry < record.attackPeriodCount);
            }
            // Only an upgrade plays the effect, and level 0 is never reached by one.
            if (level == 0) {
                EXPECT_EQ(record.upgradeSizeFactor, 0);
            }
        }
    }

    Allow(TowerCrossbow, 3);
    // This level uses all three entries, the case where the count reaches the size of the array.
    const Model::TowerCharacteristic& burst = factory.Create(TowerCrossbow).levels[2];
    EXPECT_EQ(burst.attackPeriodCount, 3);
    EXPECT_EQ(burst.attackPeriods, (std::array<std::int16_t, 3>{1300, 200, 200}));
}

TEST_F(TowerLevels, SlowOnlyFromTheDeceleratingTowerAndSplashOnlyFromFireAndFrost) {
    for (const EnumCBody kind : kBuildings) {
        Allow(kind, 3);
        const Model::TowerLevelData& data = factory.Create(kind);
        for (int level = 0; level < data.levelCount; ++level) {
            const Model::TowerCharacteristic& record = data.levels[level];
            const bool slows = kind == TowerDecelerate;
            // The float is compared exactly, so the table must hold 0.65f itself and not a value
            // computed close to it.
            EXPECT_EQ(record.hit.slowing, slows ? 0.65f : 0.0f);
            EXPECT_EQ(record.hit.slowingTime, slows ? 10000 : 0);
            EXPECT_EQ(record.splashRadius > 0, kind == TowerFire || kind == TowerDecelerate);
        }
    }
}

TEST_F(TowerLevels, GiveLightningAndCrossbowTheSameStonesAndRhythm) {
    Allow(TowerLightning, 3);
    Allow(TowerCrossbow, 3);
    const Model::TowerLevelData& lightning = factory.Create(TowerLightning);
    const Model::TowerLevelData& crossbow = factory.Create(TowerCrossbow);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(lightning.levels[level].weapon, EnumWeapon::Stone);
        EXPECT_EQ(crossbow.levels[level].weapon, EnumWeapon::Stone);
        // The two kinds share weapon and rhythm but must differ in range and price, which catches
        // a table copied from one to the other.
        EXPECT_NE(lightning.levels[level].radiusOfDefeat, crossbow.levels[level].radiusOfDefeat);
        EXPECT_NE(lightning.levels[level].cost, crossbow.levels[level].cost);
    }
    // Stops before the last level, where the rhythm is not required to match.
    for (int level = 0; level < 2; ++level) {
        EXPECT_EQ(lightning.levels[level].attackPeriods, crossbow.levels[level].attackPeriods);
    }
}

TEST(MonsterLevels, AreFilledOnceWithOneLevel) {
    ConcreteFactoryMonsterCharacteristic factory;
    const Model::MonsterLevelData& boss = factory.Create(OrcWarriorBoss);
    // The address is compared, not the content: callers may hold the reference across another
    // Create of the same kind.
    EXPECT_EQ(&factory.Create(OrcWarriorBoss), &boss);
    EXPECT_EQ(boss.currentLevel, -1);
    EXPECT_EQ(boss.levelCount, 1);
    EXPECT_EQ(boss.levels[0].level, 0);
    EXPECT_EQ(boss.levels[1].level, -1);
    EXPECT_EQ(boss.levels[2].level, -1);
}

TEST(MonsterLevels, OfOtherKindsAreUnfilled) {
    ConcreteFactoryMonsterCharacteristic factory;
    for (const EnumCBody kind : {Gate, BloodEffectSmall, BloodEffectMedium, TowerFireDecorationWeapon, TowerPointer,
                                 FencePointer, TowerArcher, FenceWood}) {
        // A kind outside the monster tables still gets a record with default values, so callers
        // have to look at levelCount.
        const Model::MonsterLevelData& data = factory.Create(kind);
        EXPECT_EQ(data.levelCount, -1);
        EXPECT_EQ(data.currentLevel, -1);
        for (const Model::MonsterCharacteristic& record : data.levels) {
            EXPECT_EQ(record.level, -1);
            EXPECT_EQ(record.effectScale, 1.0f);
            EXPECT_EQ(record.life, 0);
            EXPECT_EQ(record.reward, 0);
            EXPECT_EQ(record.speed, 0);
        }
    }
}

TEST(MonsterLevels, ShareTheRulesOfEveryFilledRecord) {
    ConcreteFactoryMonsterCharacteristic factory;
    int filled = 0;
    for (int k = 0; k < kCreatableKindCount; ++k) {
        // Walks the kinds by number, which relies on the creatable ones being numbered from 0 up
        // to kCreatableKindCount.
        const auto kind = static_cast<EnumCBody>(k);
        const Model::MonsterLevelData& data = factory.Create(kind);
        if (data.levelCount < 0) continue;
        ++filled;
        const Model::MonsterCharacteristic& record = data.levels[0];
        const std::string name = StringToEnumCBodyConversion::ToString(kind);
        EXPECT_EQ(record.maxLife, record.life) << name;
        EXPECT_EQ(record.hit.magic, 0) << name;
        EXPECT_EQ(record.heldEffectKind, EnumWeapon::None) << name;
        // There are three cases of defence: dragons have the default, Defender has 15 and 0, and
        // the other filled kinds have 1 and 1.
        const Model::DefCharacteristic hide = IsDragon(kind)     ? Model::DefCharacteristic{}
                                              : kind == Defender ? Model::DefCharacteristic{15, 0}
                                                                 : Model::DefCharacteristic{1, 1};
        EXPECT_EQ(record.defence, hide) << name;
        EXPECT_EQ(record.searchRadius, IsDragon(kind) ? 10000 : 0) << name;
        // Shooters have a range, a weapon and a rhythm; melee kinds have none of them.
        EXPECT_EQ(record.attackRadius > 0, record.weapon != EnumWeapon::None) << name;
        EXPECT_EQ(record.attackPeriod > 0, record.weapon != EnumWeapon::None) << name;
        EXPECT_EQ(record.speed > 0, kind != Defender) << name;
    }
    // Unfilled kinds are skipped above without a failure. This total is what notices a kind that
    // drops out of the tables or joins them.
    EXPECT_EQ(filled, 27);
}

TEST(MonsterLevels, KeepTheFiguresOfTheBalance) {
    ConcreteFactoryMonsterCharacteristic factory;
    // Both references are used together below, so creating the second kind must leave the record
    // of the first in place.
    const auto& green = factory.Create(DragonGreenSmall).levels[0];
    const auto& lite = factory.Create(DragonGreenSmallLite).levels[0];
    // Compares eight fields through tuples of references. A field left out of the lists, such as
    // searchRadius, may differ without failing here.
    EXPECT_EQ(std::tie(green.attackRadius, green.life, green.hit, green.weapon, green.effectScale, green.reward,
                       green.attackPeriod, green.speed),
              std::tie(lite.attackRadius, lite.life, lite.hit, lite.weapon, lite.effectScale, lite.reward,
                       lite.attackPeriod, lite.speed));

    const auto& megaBoss = factory.Create(OrcMegaBoss).levels[0];
    EXPECT_EQ(megaBoss.life, 700000);
    EXPECT_EQ(megaBoss.reward, 2000);
    const auto& defender = factory.Create(Defender).levels[0];
    EXPECT_EQ(defender.reward, 0);
    EXPECT_EQ(defender.speed, 0);
    const auto& lightning = factory.Create(OrcShamanLightning).levels[0];
    EXPECT_EQ(lightning.weapon, EnumWeapon::LightningSmall);
    EXPECT_EQ(lightning.weaponLevel, 1);
    EXPECT_EQ(factory.Create(OrcShamanMegaBoss).levels[0].weaponLevel, 5);
    EXPECT_EQ(factory.Create(DragonBlack).levels[0].effectScale, 0.7f);
    EXPECT_EQ(factory.Create(OrcHeavyArcher).levels[0].speed, 0.315f);
}

}  // namespace
