// Walkers on a small field with the real world and grid.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/monsters/archer_controller.h"
#include "objects/monsters/monster_field.h"
#include "objects/monsters/special_monsters.h"

namespace Testing {
namespace {

// A corridor three cells high along row 30, walled above and below, from column 12 to column 70.
std::vector<GridCell> Corridor() {
    std::vector<GridCell> walls;
    // The field's columns run from 8 to 71, so the corridor is open at both ends. A monster put at
    // column 14 starts inside it, and the goal at column 68 lies inside too.
    for (int x = 12; x <= 70; ++x) {
        walls.push_back({x, 28});
        walls.push_back({x, 32});
    }
    return walls;
}

class Walkers : public MonsterField {
protected:
    // Straight-line distance in cells, which takes no account of walls: the plane distance between
    // the two points divided by the cell size.
    static float CellsToGoal(const AutoRef<CBody>& monster) {
        const vector2d<float> at = monster->GetController()->GetPositionOnPlane();
        return std::hypot(at.x - Centre(kGoal).x, at.y - Centre(kGoal).y) / kFieldCell;
    }
};

TEST_F(Walkers, WalkTowardsTheGoalHoldingTheirCells) {
    LoadField();
    const AutoRef<CBody> goblin = AddWalker({14, 30});
    const float start = CellsToGoal(goblin);
    Run(6000);
    EXPECT_TRUE(ControllerOf(goblin).IsMovingToTargetPointState() || ControllerOf(goblin).IsWaitingSomeTimeState());
    // From column 14 to column 68 on one row is 54 cells, so fewer than 34 may be left after six
    // seconds.
    EXPECT_LT(CellsToGoal(goblin), start - 20);
    EXPECT_FALSE(GridIsAsLoaded());

    // Leaving the world gives the cells back.
    goblin->GetController()->MarkObjectAsDeallocated(true);
    Run(16);
    EXPECT_FALSE(IsInWorld(goblin));
    EXPECT_TRUE(goblin->isObjectDeallocated());
}

TEST_F(Walkers, WaitOnTheirSpawnUntilItIsFreeAndStartFresh) {
    LoadField();
    const AutoRef<CBody> first = AddWalker({14, 30});
    // Both share one spawn cell. The first sets off within a frame, while the second must stand
    // still until the ground is clear.
    const AutoRef<CBody> second = AddWalker({14, 30});
    Run(16);
    EXPECT_FALSE(ControllerOf(first).IsStandStillState());
    EXPECT_TRUE(ControllerOf(second).IsStandStillState());

    // A monster still standing on its spawn gets its full life back at an update: 3 becomes 100
    // again, the sheet's default.
    second->GetController()->SetLife(3);
    Run(16);
    EXPECT_EQ(second->GetController()->Life(), 100);
    Run(3000);
    EXPECT_FALSE(ControllerOf(second).IsStandStillState());
}

TEST_F(Walkers, FightATowerThatBlocksTheWayAndWalkOnWhenItFalls) {
    LoadField(Corridor());
    const AutoRef<CBody> tower = AddTarget({30, 30}, 25);
    const AutoRef<CBody> goblin = AddWalker({14, 30});

    ASSERT_TRUE(RunUntil([&] { return ControllerOf(goblin).IsAttackTheTowerState(); }));
    ASSERT_TRUE(RunUntil([&] { return DummyOf(tower).Life() <= 0; }));
    // Each hit takes 10, the sheet's default: 25, 15, 5, then -5, so the third one fells the
    // tower.
    EXPECT_EQ(DummyOf(tower).hits, 3);
    EXPECT_TRUE(DummyOf(tower).answered == goblin);

    // A fallen target sends it on at the next update.
    Run(16);
    // The target has not been removed yet, so its lost life alone must end the fight. Either state
    // will do, since a walker may pause on its way.
    EXPECT_TRUE(ControllerOf(goblin).IsMovingToTargetPointState() || ControllerOf(goblin).IsWaitingSomeTimeState());
    RemoveTarget(tower);
    Run(8000);
    EXPECT_GT(goblin->GetController()->GetPositionOnPlane().x, Centre({34, 30}).x);
}

TEST_F(Walkers, PayTheirRewardOnceAndLeaveAfterTheirCorpseHasLain) {
    LoadField();
    const AutoRef<CBody> goblin = AddWalker({14, 30}, {.reward = 7});
    Run(500);
    const GridCell grave = CellOf(goblin->GetController()->GetPositionOnPlane());
    const int gold = World().GetGold();

    Kill(goblin);
    // The second kill must find the monster already dead and pay nothing, so the gold grows by 7
    // and not by 14.
    Kill(goblin);
    EXPECT_TRUE(goblin->GetController()->IsDeathState());
    EXPECT_EQ(World().GetGold(), gold + 7);
    // The cells are given back at death, while the corpse still lies there.
    EXPECT_TRUE(GridIsAsLoaded());
    EXPECT_EQ(Road().AdoptCosts()[grave], 16);

    // The corpse is still there after 4000 ms and gone after 5500, so its time ends between the
    // two.
    Run(4000);
    EXPECT_TRUE(IsInWorld(goblin));
    Run(1500);
    EXPECT_FALSE(IsInWorld(goblin));
    EXPECT_EQ(World().GetGold(), gold + 7);
}

TEST_F(Walkers, WaitWhenNoNeighbourLeadsAnywhere) {
    // A pocket that no path reaches.
    LoadField(Pocket({20, 20}, 2));
    const AutoRef<CBody> goblin = AddWalker({20, 20});
    const vector2d<float> start = goblin->GetController()->GetPositionOnPlane();
    Run(2000);
    EXPECT_EQ(goblin->GetController()->GetPositionOnPlane(), start);
    EXPECT_TRUE(ControllerOf(goblin).IsWaitingSomeTimeState() || ControllerOf(goblin).IsMovingToTargetPointState());
}

TEST_F(Walkers, KeepTheStrongestSlowingUntilTheLongestTimeRunsOut) {
    struct Case {
        Model::HitCharacteristic second;
        int slowedForMs;
    };
    const Case cases[] = {
        {{.slowing = 0.1f, .slowingTime = 1000}, 2000},  // the first hit's time is longer
        {{.slowing = 0.1f, .slowingTime = 3000}, 3500},  // the second one starts the clock again
    };
    for (const Case& c : cases) {
        LoadField();
        const AutoRef<CBody> goblin = AddWalker({14, 30});
        Run(10, 10);
        const Model::HitCharacteristic first{.slowing = 0.3f, .slowingTime = 2000};
        goblin->GetController()->OnHit({}, &first);
        Run(500, 10);
        goblin->GetController()->OnHit({}, &c.second);
        // The 10 ms held back put this check just before the slowing ends and the next one just
        // after it. In the first case the clock reads 500 + 1490 = 1990 ms, then 2010. In the
        // second it reads 3490, then 3510, since the later hit adds 3000 ms from the 500 mark
        // while the stronger 0.3 stays in force.
        Run(c.slowedForMs - 500 - 10, 10);
        EXPECT_FLOAT_EQ(ControllerOf(goblin).PercentOfSlowing(), 0.3f);
        Run(20, 10);
        EXPECT_EQ(ControllerOf(goblin).PercentOfSlowing(), 0);
        EXPECT_EQ(goblin->GetController()->Life(), 100);
        goblin->GetController()->MarkObjectAsDeallocated(true);
        Run(10, 10);
    }
}

TEST_F(Walkers, ASlowingWithoutTimeStaysForGood) {
    LoadField();
    const AutoRef<CBody> goblin = AddWalker({14, 30});
    Run(16);
    // No slowing time is given here, so the effect has no end to reach: after ten seconds the full
    // half is still in force.
    const Model::HitCharacteristic frost{.slowing = 0.5f};
    goblin->GetController()->OnHit({}, &frost);
    Run(10'000);
    EXPECT_EQ(ControllerOf(goblin).PercentOfSlowing(), 0.5f);
}

TEST_F(Walkers, TheWerewolfCanBeHurtOnlyWhileItAttacks) {
    LoadField(Corridor());
    const AutoRef<CBody> tower = AddTarget({30, 30});
    const AutoRef<CBody> wolf = AddWalker<WerewolfController>({14, 30}, {}, Kind::OrcWerewolf);
    const Model::HitCharacteristic arrow{.physical = 5};
    Run(500);
    EXPECT_FALSE(wolf->GetController()->isCanBeAttacked());
    // The hit is sent although the wolf says it cannot be attacked, so the refusal has to come
    // from its own handling of the hit.
    wolf->GetController()->OnHit({}, &arrow);
    EXPECT_EQ(wolf->GetController()->Life(), 100);

    ASSERT_TRUE(RunUntil([&] { return ControllerOf(wolf).IsAttackTheTowerState(); }));
    wolf->GetController()->OnHit({}, &arrow);
    EXPECT_EQ(wolf->GetController()->Life(), 95);
}

TEST_F(Walkers, OnShelteringGroundCannotBeEngaged) {
    LoadField({}, {{14, 30}, {15, 30}});
    // At 1e-4 units per ms a frame of 16 ms moves the monster 0.0016 units, so it is still on its
    // spawn cell when checked.
    const AutoRef<CBody> sheltered = AddWalker({14, 30}, {.speed = 1e-4f});
    const AutoRef<CBody> open = AddWalker({14, 40}, {.speed = 1e-4f});
    Run(16);
    EXPECT_FALSE(sheltered->GetController()->IsAllowedAttackOnPlane());
    EXPECT_TRUE(open->GetController()->IsAllowedAttackOnPlane());
}

class Kamikazes : public Walkers {};

TEST_F(Kamikazes, ExplodeOnTheFirstBlockerAndSplashTheBuildingsAround) {
    LoadField(Corridor());
    const AutoRef<CBody> blocker = AddTarget({30, 30});
    const AutoRef<CBody> beside = AddTarget({30, 34});  // across the wall, within the blast
    const AutoRef<CBody> far = AddTarget({30, 42});     // out of it
    const AutoRef<CBody> kamikaze =
        AddWalker<KamikazeController>({14, 30}, {.reward = 9, .splashRadius = 100}, Kind::Kamikaze);
    const int gold = World().GetGold();

    ASSERT_TRUE(RunUntil([&] { return kamikaze->GetController()->IsDeathState(); }));
    // The blocker both sets off the explosion and stands inside the blast, yet it may count one
    // hit only.
    EXPECT_EQ(DummyOf(blocker).hits, 1);
    EXPECT_EQ(DummyOf(beside).hits, 1);
    EXPECT_EQ(DummyOf(far).hits, 0);
    EXPECT_EQ(World().GetGold(), gold + 9);
}

TEST_F(Kamikazes, KilledOnTheRoadOnlySplash) {
    LoadField();
    const AutoRef<CBody> tower = AddTarget({30, 34});
    const AutoRef<CBody> kamikaze = AddWalker<KamikazeController>({30, 30}, {.splashRadius = 100}, Kind::Kamikaze);
    Run(300);
    Kill(kamikaze);
    EXPECT_TRUE(kamikaze->GetController()->IsDeathState());
    // No blocker was reached, so this one hit comes from the death itself.
    EXPECT_EQ(DummyOf(tower).hits, 1);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(Walkers, AfterAMixedBattleTheGroundIsAsLoadedAgain) {
    LoadField(Corridor());
    const AutoRef<CBody> first = AddTarget({30, 30}, 60);
    const AutoRef<CBody> second = AddTarget({45, 30}, 2000);
    const AutoRef<CBody> aside = AddTarget({40, 34}, 2000);
    const AutoRef<CBody> fence = AddFence({38, 30});
    std::vector<AutoRef<CBody>> monsters;
    for (int i = 0; i < 4; ++i) {
        monsters.push_back(AddWalker({14, 30}, {.speed = 0.08f + 0.01f * i}));
        monsters.push_back(AddWalker<ArcherController>(
            {14, 30},
            {.speed = 0.05f, .attackRadius = 100, .attackPeriod = 700, .weapon = ObjectGenerator::EnumWeapon::Arrow},
            Kind::OrcArcher));
        Run(400);
    }
    monsters.push_back(AddWalker<KamikazeController>({14, 30}, {.splashRadius = 60}, Kind::Kamikaze));
    const Model::HitCharacteristic frost{.slowing = 0.4f, .slowingTime = 700};
    for (int round = 0; round < 20; ++round) {
        Run(1000);
        // The 700 ms of slowing run out inside each second, so the pace drops and recovers again
        // and again. The vector may also hold monsters that are dead or gone, and they are hit
        // too.
        for (const AutoRef<CBody>& monster : monsters) monster->GetController()->OnHit({}, &frost);
    }
    EXPECT_LE(DummyOf(first).Life(), 0);

    for (const AutoRef<CBody>& monster : monsters) Kill(monster);
    // Longer than the 5500 ms after which a corpse is gone, so the monsters killed just now have
    // left as well.
    Run(6000);
    for (const AutoRef<CBody>& monster : monsters) EXPECT_FALSE(IsInWorld(monster));
    for (const AutoRef<CBody>& target : {first, second, aside}) RemoveTarget(target);
    fence->GetController()->MarkObjectAsDeallocated(true);
    monsters.clear();
    Run(300);
    EXPECT_TRUE(GridIsAsLoaded());
    EXPECT_TRUE(World().Units().empty());
    EXPECT_TRUE(World().Effects().empty());
}

}  // namespace
}  // namespace Testing
