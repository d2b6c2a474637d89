#include <gtest/gtest.h>

#include "core/fast_math.h"
#include "objects/balance/game_balance.h"
#include "objects/balance/game_object_relationship.h"

namespace {

using namespace ObjectGenerator;
using Model::DefCharacteristic;
using Model::HitCharacteristic;

struct DamageCase {
    HitCharacteristic hit;
    DefCharacteristic defence;
    int life;
    int withMagic;     // life after CalculateHeap
    int withoutMagic;  // life after CalculateHeapWithoutMagic
};

constexpr DamageCase kDamageCases[] = {
    // A weak hit still takes one.
    {{.physical = 10}, {.physical = 50}, 100, 99, 99},
    // A hit of nothing takes nothing from a monster, yet wears a building down.
    {{}, {.physical = 7, .magic = 3}, 100, 100, 99},
    // The stronger channel counts; the two do not add up.
    {{.physical = 30, .magic = 40}, {.physical = 5, .magic = 35}, 100, 75, 75},
    // A channel the attacker lacks counts for nothing, even against a negative defence.
    {{.physical = 10}, {.physical = 0, .magic = -50}, 100, 90, 90},
    // Life stops at zero.
    {{.physical = 500}, {}, 20, 0, 0},
};

TEST(CombatRules, OneHitTakesTheStrongerChannelAndAtLeastOne) {
    for (const DamageCase& c : kDamageCases) {
        int life = c.life;
        GameBalance::CalculateHeap(life, c.hit, c.defence);
        EXPECT_EQ(life, c.withMagic) << "physical " << c.hit.physical << " magic " << c.hit.magic;
        life = c.life;
        GameBalance::CalculateHeapWithoutMagic(life, c.hit, c.defence);
        EXPECT_EQ(life, c.withoutMagic) << "physical " << c.hit.physical << " magic " << c.hit.magic;
    }
}

Model::TowerLevelData Building(std::initializer_list<int> costs, int currentLevel, int maxLife) {
    Model::TowerLevelData data;
    int level = 0;
    for (int cost : costs) {
        data.levels[level].level = level;
        data.levels[level].cost = cost;
        data.levels[level].maxLife = maxLife;
        ++level;
    }
    data.levelCount = level;
    data.currentLevel = currentLevel;
    return data;
}

TEST(CombatRules, PricesFollowTheInvestmentAndTheLifeLeft) {
    const Model::TowerLevelData upgraded = Building({150, 300}, 1, 6000);
    EXPECT_EQ(GameBalance::GetInvestment(upgraded), 450);
    EXPECT_EQ(GameBalance::GetCostForDestroy(upgraded, 4500), 169);
    EXPECT_EQ(GameBalance::GetCostForRepair(upgraded, 4500), 57);
    EXPECT_EQ(GameBalance::GetCostOfDestruction(upgraded, 4500), 113);
    EXPECT_EQ(GameBalance::GetCostForDestroy(upgraded, 6000), 225);
    EXPECT_EQ(GameBalance::GetCostForRepair(upgraded, 6000), 0);

    // Half the investment, rounded up.
    EXPECT_EQ(GameBalance::GetCostForDestroy(Building({151}, 0, 1000), 1000), 76);
    // The upgrade costs the next level's price, whatever the damage.
    EXPECT_EQ(GameBalance::GetCostForUpdate(300, 10, 6000), 300);
}

TEST(CombatRules, ABuildingWithoutALevelIsWorthNothing) {
    const Model::TowerLevelData unset = Building({150, 300}, -1, 6000);
    EXPECT_EQ(GameBalance::GetInvestment(unset), 0);
    EXPECT_EQ(GameBalance::GetCostForDestroy(unset, 4500), 0);
    EXPECT_EQ(GameBalance::GetCostForRepair(unset, 4500), 0);
    EXPECT_EQ(GameBalance::GetCostOfDestruction(unset, 4500), 0);
    // A level without life must not divide by zero either.
    EXPECT_EQ(GameBalance::GetCostForRepair(Building({150}, 0, 0), 0), 0);
}

TEST(CombatRules, HeightLengthensReachDownhillAndShortensItUphill) {
    EXPECT_FLOAT_EQ(GameBalance::GetHeightBonus(16), 64);
    EXPECT_FLOAT_EQ(GameBalance::GetHeightBonus(-16), -64);
    // Level ground, however the zero is signed, adds nothing.
    EXPECT_NEAR(GameBalance::GetHeightBonus(0.0f), 0, 1e-6f);
    EXPECT_NEAR(GameBalance::GetHeightBonus(-0.0f), 0, 1e-6f);
}

TEST(CombatRules, OnlyTheFireTowerSparesDragons) {
    const GameObjectRelationShip rules;
    for (int attacker = 0; attacker < kBodyKindCount; ++attacker) {
        for (int target = 0; target < kBodyKindCount; ++target) {
            const auto a = static_cast<EnumCBody>(attacker);
            const auto t = static_cast<EnumCBody>(target);
            EXPECT_EQ(rules.IsObjectCanAttackObject(a, t), !(a == TowerFire && IsDragon(t)))
                << attacker << " on " << target;
        }
    }
    EXPECT_FALSE(rules.IsObjectCanAttackObject(TowerFire, DragonGreenSmallLite));
    EXPECT_TRUE(rules.IsObjectCanAttackObject(TowerArcher, DragonGreenSmallLite));
    EXPECT_TRUE(rules.IsObjectCanAttackObject(TowerFire, OrcFastToasted));
    // A body that is gone can be attacked by nothing.
    EXPECT_FALSE(rules.IsObjectCanAttackObject(TowerArcher, WeakRef<CBody>{}));
}

}  // namespace
