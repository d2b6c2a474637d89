/*
 * Takes towers through building, upgrading, fighting, falling, selling and saving on a small
 * battlefield, and checks gold, ground, score and targets along the way. A test adds a tower, lets
 * game time pass with Run, then reads the tower's controller, the world's gold and whether the
 * ground is free. Order matters: a new tower takes its ground and pays on its first frame, then
 * rises, and only then looks for targets, so the fighting tests start from BuiltTower. The towers
 * of one test share the same gold and statistics, so an expected sum depends on everything bought
 * before it.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <vector>

#include "../battlefield.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/towers/tower_controller.h"
#include "platform/config_manager.h"
#include "render/animation/movement_animation.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

constexpr vector2d<float> kSpot{300, 300};
// A tower rises for 1000 / 0.25 ms after the frame on which it takes its ground.
constexpr int kRiseMs = 4000;

class Towers : public Battlefield {
protected:
    // Enough for a tower and both its upgrades: 100, 200 and 300 leave 400, the sum the upgrade
    // test ends on.
    Towers() { World().SetGold(1000); }

    // A tower that has taken its ground, paid and risen.
    AutoRef<CBody> BuiltTower(vector2d<float> at = kSpot, std::optional<Model::TowerLevelData> levels = std::nullopt,
                              Kind kind = Kind::TowerCrossbow) {
        // AddTower takes the kind before the levels, the other way round from this helper. The
        // extra 16 ms in the next line are the frame on which the tower pays, since the rise is
        // counted only from there.
        AutoRef<CBody> tower = AddTower(at, kind, levels);
        Run(16 + kRiseMs);
        EXPECT_TRUE(TowerOf(tower).isFindingTargetState());
        return tower;
    }

    // Tells which picture the body layer shows. The pictures count from one and currentLevel from
    // zero, so level 0 shows Level1.
    static ID_MOVEMENT Look(const AutoRef<CBody>& tower) {
        return tower->Layer(ComplexAnimationType::Body)->getMovement();
    }
};

TEST_F(Towers, ATowerPaysThenRisesForFourSecondsBeforeItLooksForTargets) {
    const AutoRef<CBody> tower = AddTower(kSpot);
    TowerController& controller = TowerOf(tower);
    Run(16);
    // The first frame already takes the full price of 100, long before the tower is of use.
    EXPECT_EQ(World().GetGold(), 900);
    EXPECT_TRUE(controller.isBuildState());
    EXPECT_FALSE(IsFreeForTower(kSpot));
    // It starts to rise on the next frame.
    EXPECT_FLOAT_EQ(tower->GetObjectPosition().z, -1000);
    // While it rises it can be neither chosen nor attacked.
    EXPECT_FALSE(controller.IsCanBeSelected());
    EXPECT_FALSE(controller.isCanBeAttacked());

    // It goes on rising while the units are paused.
    ConfigManager::Instance()->unitModePaused = true;
    // With the next 16 ms this makes exactly 4000, so the checks on either side pin the end of the
    // rise to one frame. At 0.25 per ms the tower climbs the 1000 units from -1000 to 0 in that
    // time.
    Run(kRiseMs - 16);
    ConfigManager::Instance()->unitModePaused = false;
    EXPECT_TRUE(controller.isBuildState());
    Run(16);
    EXPECT_TRUE(controller.isFindingTargetState());
    EXPECT_FLOAT_EQ(tower->GetObjectPosition().z, 0);
    EXPECT_TRUE(controller.IsCanBeSelected());
    EXPECT_TRUE(controller.isCanBeAttacked());
    EXPECT_EQ(Look(tower), ID_MOVEMENT::Level1);
    EXPECT_EQ(World().GetGold(), 900);
}

TEST_F(Towers, ATowerThatCannotStandOrBePaidForLeavesForFree) {
    BuiltTower();
    // Only 10 units from the standing tower, so the ground is taken. Gold stays at 900, which is
    // the price of the first tower alone.
    const AutoRef<CBody> crowded = AddTower(kSpot + vector2d<float>{10, 0});
    Run(16);
    EXPECT_TRUE(crowded->isObjectDeallocated());
    EXPECT_EQ(World().GetGold(), 900);

    const vector2d<float> elsewhere{700, 300};
    // One short of the price of 100. The tower must go without taking the 99 that are there.
    World().SetGold(99);
    const AutoRef<CBody> unpaid = AddTower(elsewhere);
    Run(16);
    EXPECT_TRUE(unpaid->isObjectDeallocated());
    EXPECT_EQ(World().GetGold(), 99);
    // Its ground is free again for a tower that can be paid for.
    EXPECT_TRUE(IsFreeForTower(elsewhere));
    // Exactly the price is enough and leaves 0.
    World().SetGold(100);
    const AutoRef<CBody> paid = AddTower(elsewhere);
    Run(16);
    EXPECT_TRUE(TowerOf(paid).isBuildState());
    EXPECT_EQ(World().GetGold(), 0);
}

TEST_F(Towers, AnUpgradeKeepsTheShareOfLifeLost) {
    const AutoRef<CBody> tower = BuiltTower();
    TowerController& controller = TowerOf(tower);
    // Half of the first level's life. After the upgrade the same half of the second level's is
    // 1000, so the upgrade neither heals the tower nor costs it a larger share.
    controller.SetLife(500);
    controller.UpdateBuilding();
    // Gold, level and life change inside the call, 900 - 200 = 700, with no frame run in between.
    // Only the tower's availability has to wait for the work to end.
    EXPECT_EQ(World().GetGold(), 700);
    EXPECT_EQ(controller.LevelData().currentLevel, 1);
    EXPECT_EQ(controller.Life(), 1000);
    EXPECT_FALSE(controller.IsCanBeSelected());

    // A generous limit rather than the length of an upgrade: the test asks only that the work is
    // over by then.
    Run(10000);
    EXPECT_TRUE(controller.isFindingTargetState());
    EXPECT_EQ(Look(tower), ID_MOVEMENT::Level2);
    EXPECT_TRUE(controller.IsCanBeSelected());

    // The second upgrade costs 300, from 700 to 400, and reaches level 2, the last one counted
    // from zero.
    controller.UpdateBuilding();
    Run(10000);
    EXPECT_EQ(controller.LevelData().currentLevel, 2);
    EXPECT_EQ(World().GetGold(), 400);
    // There is nothing beyond the last level to pay for.
    controller.UpdateBuilding();
    EXPECT_EQ(controller.LevelData().currentLevel, 2);
    EXPECT_EQ(World().GetGold(), 400);
}

TEST_F(Towers, AnUpgradeThatCannotBePaidChangesNothing) {
    const AutoRef<CBody> tower = BuiltTower();
    // One short of the 200 that the first upgrade costs.
    World().SetGold(199);
    TowerOf(tower).UpdateBuilding();
    EXPECT_EQ(World().GetGold(), 199);
    EXPECT_EQ(TowerOf(tower).LevelData().currentLevel, 0);
    EXPECT_TRUE(TowerOf(tower).isFindingTargetState());
}

TEST_F(Towers, AFallenTowerStandsAsRuinsForEightSeconds) {
    const AutoRef<CBody> tower = BuiltTower();
    TowerController& controller = TowerOf(tower);
    // More than the tower's whole life, so one hit fells it. The attacker is left empty, as a hit
    // needs none to count.
    const Model::HitCharacteristic crushing{.physical = 5000};
    controller.OnHit({}, &crushing);
    EXPECT_TRUE(controller.IsDeathState());
    EXPECT_EQ(Look(tower), ID_MOVEMENT::Destroyed1);
    EXPECT_FALSE(controller.IsRestoredForGameState());

    // The two runs, 3984 and then 32 ms, lie on either side of the 4000 ms mark, where the first
    // ruins give way to the second. The ground is freed at that change, while the object itself
    // stays.
    Run(3984);
    EXPECT_EQ(Look(tower), ID_MOVEMENT::Destroyed1);
    EXPECT_FALSE(IsFreeForTower(kSpot));
    Run(32);
    EXPECT_EQ(Look(tower), ID_MOVEMENT::Destroyed2);
    EXPECT_TRUE(IsFreeForTower(kSpot));
    EXPECT_FALSE(tower->isObjectDeallocated());
    // Brings the total to 8016 ms, just past the eight seconds after which the ruins go.
    Run(4000);
    EXPECT_TRUE(tower->isObjectDeallocated());
}

TEST_F(Towers, ASoldTowerFallsAndLeavesItsGround) {
    const AutoRef<CBody> tower = BuiltTower();
    // Selling pays back half of what was spent, 50 of 100, within the call. The fall is looked for
    // only after the next frame.
    TowerOf(tower).DestroyBuilding();
    EXPECT_EQ(World().GetGold(), 950);
    Run(16);
    EXPECT_TRUE(TowerOf(tower).IsDeathState());
    // Longer than ruins stand, so the ground must be free whichever stage released it.
    Run(9000);
    EXPECT_TRUE(IsFreeForTower(kSpot));
}

TEST_F(Towers, ARestoredTowerStandsAtOnceAtItsLevelAndLife) {
    // Declared outside the block so that the saved state outlives the tower and the world it came
    // from.
    TiXmlElement element("Tower");
    {
        const AutoRef<CBody> played = BuiltTower();
        TowerOf(played).UpdateBuilding();
        Run(10000);
        // Below the level's full life, so that a restored tower which merely started afresh at
        // full life would be noticed.
        TowerOf(played).SetLife(900);
        // The state has to be written before FreeResources clears the world.
        played->SaveState(&element);
        World().FreeResources();
    }
    EXPECT_STREQ(element.FirstChildElement("Controller")->Attribute("Level"), "1");
    // Leaving the level frees the ground.
    EXPECT_TRUE(IsFreeForTower(kSpot));

    // A known sum, so that a price wrongly taken for the restored tower would show.
    World().SetGold(1000);
    // The place given here does not matter, because RestoreState moves the tower to the saved
    // position.
    const AutoRef<CBody> resumed = AddTower({0, 0});
    resumed->RestoreState(&element);
    TowerController& controller = TowerOf(resumed);
    EXPECT_TRUE(controller.isFindingTargetState());
    EXPECT_EQ(controller.LevelData().currentLevel, 1);
    EXPECT_EQ(controller.Life(), 900);
    // The look of the level as it was put up: hits alone never change it.
    EXPECT_EQ(Look(resumed), ID_MOVEMENT::Level2);
    EXPECT_EQ(resumed->GetPositionOnPlane(), kSpot);
    EXPECT_FALSE(IsFreeForTower(kSpot));
    // On this frame a newly placed tower would pay. A restored one must keep the 1000 untouched
    // and go on searching.
    Run(16);
    EXPECT_EQ(World().GetGold(), 1000);
    EXPECT_TRUE(controller.isFindingTargetState());

    // A second copy finds its ground taken, and is neither built nor paid for.
    const AutoRef<CBody> copy = AddTower({0, 0});
    copy->RestoreState(&element);
    // The copy is dropped inside RestoreState, before a single frame has run.
    EXPECT_TRUE(copy->isObjectDeallocated());
    Run(16);
    EXPECT_EQ(World().GetGold(), 1000);
}

// Each case is a hand-written save. A level beyond the last becomes 2 and one below zero or
// missing becomes 0, life is cut to the level's maximum, as 99999 to 3000, and a life of 0 drops
// the tower.
TEST_F(Towers, ASaveOutsideTheTowersDataIsBroughtWithinIt) {
    struct Case {
        const char* level;
        const char* life;
        int restoredLevel;
        int restoredLife;  // 0: the tower is dropped
    };
    const Case cases[] = {
        {"7", "99999", 2, 3000},
        {"-3", "400", 0, 400},
        {nullptr, "400", 0, 400},
        {"1", "0", 0, 0},
    };
    // Each case moves 250 further along x, to 150, 400, 650 and 900, so none meets the ground of
    // the tower before it.
    vector2d<float> at{150, 200};
    for (const Case& c : cases) {
        TiXmlElement element("Tower");
        // LinkEndChild hands the new node to its parent, which deletes it, so nothing here is
        // freed by hand.
        TiXmlElement* saved = element.LinkEndChild(new TiXmlElement("Controller"))->ToElement();
        TiXmlElement* position = saved->LinkEndChild(new TiXmlElement("Pos"))->ToElement();
        position->SetAttribute("X", std::to_string(at.x).c_str());
        position->SetAttribute("Y", std::to_string(at.y).c_str());
        position->SetAttribute("Z", "0");
        saved->SetAttribute("AmountOfLife", c.life);
        // Leaves the attribute out altogether for a null level, which is a different case from an
        // empty or wrong value.
        if (c.level) saved->SetAttribute("Level", c.level);

        const AutoRef<CBody> tower = AddTower({0, 0});
        tower->RestoreState(&element);
        if (c.restoredLife == 0) {
            EXPECT_TRUE(tower->isObjectDeallocated()) << c.life;
            EXPECT_TRUE(IsFreeForTower(at));
        } else {
            EXPECT_EQ(TowerOf(tower).LevelData().currentLevel, c.restoredLevel) << (c.level ? c.level : "none");
            EXPECT_EQ(TowerOf(tower).Life(), c.restoredLife) << c.life;
        }
        at.x += 250;
    }
}

// Levels that cost 150 and 300, both with 6000 life.
Model::TowerLevelData DearLevels() {
    Model::TowerLevelData data = TestTowerLevels();
    data.levelCount = 2;
    data.levels[0].cost = 150;
    data.levels[1].cost = 300;
    // Life and maximum are set together so that the towers start undamaged and a loss can be read
    // as a share of 6000.
    data.levels[0].life = data.levels[0].maxLife = data.levels[1].life = data.levels[1].maxLife = 6000;
    return data;
}

TEST_F(Towers, TheScoreKeepsWhatTowersCostAndLosesWhatFellOrWasSold) {
    auto& statistic = *Statistics::StatisticsManager::Instance();
    // Reads the statistics anew at each call, so every check sees the score of that moment.
    const auto score = [&] { return statistic.GetStatisticData().TowerScore; };

    const AutoRef<CBody> sold = BuiltTower(kSpot, DearLevels());
    EXPECT_EQ(score(), 150);
    TowerOf(sold).UpdateBuilding();
    Run(10000);
    EXPECT_EQ(score(), 450);
    const int gold = World().GetGold();
    TowerOf(sold).DestroyBuilding();
    // Half of everything spent on the tower, upgrade included: (150 + 300) / 2 = 225. The score
    // drops by the same amount, from 450 to 225.
    EXPECT_EQ(World().GetGold(), gold + 225);
    // What selling lost, and no more when the sold tower then falls.
    EXPECT_EQ(score(), 225);
    Run(9000);
    EXPECT_EQ(score(), 225);
    // A sold tower counts as destroyed too, once.
    EXPECT_EQ(statistic.GetStatisticData().TowerDestroyed, 1);

    // Starts the second half from zero, so the sums below come only from the two new towers.
    statistic.ResetStatistic();
    const AutoRef<CBody> fallen = BuiltTower({700, 300}, DearLevels());
    const AutoRef<CBody> damaged = BuiltTower({700, 600}, DearLevels());
    const Model::HitCharacteristic crushing{.physical = 10000};
    TowerOf(fallen).OnHit({}, &crushing);
    // Two towers brought 300, and the fallen one takes its whole 150 away again.
    EXPECT_EQ(score(), 150);
    EXPECT_EQ(statistic.GetStatisticData().TowerDestroyed, 1);

    // A win takes off the damage of what stands, and nothing for ruins.
    TowerOf(damaged).SetLife(3000);
    TowerOf(fallen).OnFinishGame();
    TowerOf(damaged).OnFinishGame();
    // The damaged tower lacks 3000 of 6000 life, so half of its cost of 150 comes off. The ruins
    // were already written off when they fell.
    EXPECT_EQ(score(), 150 - 75);
}

TEST_F(Towers, ATowerFiresInItsRhythmWhileItsTargetStaysInReach) {
    Model::TowerLevelData burst = TestTowerLevels();
    burst.levels[0].attackPeriodCount = 3;
    // The first entry is the wait before a new burst and the other two are the gaps inside it. The
    // monster's 100000 life keeps it alive through all the shots.
    burst.levels[0].attackPeriods = {1300, 200, 200};
    const AutoRef<CBody> tower = BuiltTower(kSpot, burst);
    const AutoRef<CBody> monster = AddMonster(kSpot + vector2d<float>{100, 0}, 100000);
    std::vector<int> hitTimes;
    for (int now = 0; now < 4000; now += 16) {
        const int before = DummyOf(monster).hits;
        Run(16);
        // Notes the start of the frame in which the count rose, so a time is exact only to one
        // frame. The tolerance of 16 ms below allows for that.
        if (DummyOf(monster).hits > before) hitTimes.push_back(now);
    }
    // Bursts of three shots 200 ms apart, 1300 ms from the last of one to the first of the next.
    const int expected[] = {200, 200, 1300, 200, 200};
    // Five gaps need six shots. This must stop the test on failure, as the loop reads hitTimes[i +
    // 1].
    ASSERT_GE(hitTimes.size(), std::size(expected) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(hitTimes[i + 1] - hitTimes[i], expected[i], 16) << "after shot " << i + 1;
    }
    EXPECT_TRUE(TowerOf(tower).isAttackTargetState());
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), monster.Get());
}

TEST_F(Towers, ATowerShootsAtNothingOutOfReachOrWhileTheUnitsPause) {
    const AutoRef<CBody> tower = BuiltTower();
    // At 400 the monster is beyond the tower's reach, while the next one at 100 is within it.
    const AutoRef<CBody> far = AddMonster(kSpot + vector2d<float>{400, 0}, 100000);
    Run(2000);
    EXPECT_EQ(DummyOf(far).hits, 0);
    EXPECT_TRUE(TowerOf(tower).isFindingTargetState());

    const AutoRef<CBody> near = AddMonster(kSpot + vector2d<float>{0, 100}, 100000);
    // The pause holds back shooting, though it does not hold back a tower that is rising.
    ConfigManager::Instance()->unitModePaused = true;
    Run(3000);
    EXPECT_EQ(DummyOf(near).hits, 0);
    ConfigManager::Instance()->unitModePaused = false;
    Run(300);
    // One shot and no more: the 3000 ms of pause must not be made up for afterwards.
    EXPECT_EQ(DummyOf(near).hits, 1);
}

TEST_F(Towers, ATowerPrefersMonstersThatFightBuildings) {
    const AutoRef<CBody> tower = BuiltTower();
    const AutoRef<CBody> idle = AddMonster(kSpot + vector2d<float>{50, 0}, 100000);
    const AutoRef<CBody> attacking = AddMonster(kSpot + vector2d<float>{200, 0}, 100000);
    // The idle monster is nearer, 50 against 200, so only this link to a building can make the
    // tower choose the farther one.
    DummyOf(attacking).fighting = tower;
    Run(300);
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), attacking.Get());
    EXPECT_EQ(DummyOf(idle).hits, 0);
}

TEST_F(Towers, ASearchingTowerTurnsOnWhoeverShootsAtIt) {
    const AutoRef<CBody> tower = BuiltTower();
    const AutoRef<CBody> archer = AddMonster(kSpot + vector2d<float>{150, 0}, 100000, Kind::OrcArcher);
    DummyOf(archer).standing = true;  // not yet in the pools
    TowerOf(tower).ThisObjectAttack(archer);
    EXPECT_FALSE(TowerOf(tower).GetTargetToFight());
    DummyOf(archer).standing = false;
    // The same call that was ignored a moment ago now sets the target and the attack state at
    // once, without waiting for a search.
    TowerOf(tower).ThisObjectAttack(archer);
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), archer.Get());
    EXPECT_TRUE(TowerOf(tower).isAttackTargetState());
    Run(80);
    EXPECT_EQ(DummyOf(archer).hits, 1);

    // Out of reach it is ignored.
    const AutoRef<CBody> distant = AddMonster(kSpot + vector2d<float>{500, 0}, 100000, Kind::OrcArcher);
    TowerOf(tower).ThisObjectAttack(distant);
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), archer.Get());
}

TEST_F(Towers, ATargetThatFightsBackIsKeptWhileItIsTheQuickerKill) {
    const AutoRef<CBody> tower = BuiltTower();
    const AutoRef<CBody> weak = AddMonster(kSpot + vector2d<float>{100, 0}, 500);
    // Marks the monster as fighting the tower, which is what lets the tower hold on to it when
    // another attacker appears.
    DummyOf(weak).fighting = tower;
    TowerOf(tower).ThisObjectAttack(weak);
    ASSERT_EQ(TowerOf(tower).GetTargetToFight().Get(), weak.Get());

    const AutoRef<CBody> strong = AddMonster(kSpot + vector2d<float>{0, 100}, 100000);
    TowerOf(tower).ThisObjectAttack(strong);
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), weak.Get());

    // Once the current target is the harder one, the tower turns.
    DummyOf(weak).SetDefence({});
    // Turns the comparison round: the current target now has 100000 life against the newcomer's
    // 200, so the newcomer is the quicker kill.
    weak->GetController()->SetLife(100000);
    const AutoRef<CBody> quick = AddMonster(kSpot + vector2d<float>{0, -100}, 200);
    TowerOf(tower).ThisObjectAttack(quick);
    EXPECT_EQ(TowerOf(tower).GetTargetToFight().Get(), quick.Get());
}

// Needs no battlefield, since the ring only compares references. A refused body comes back as an
// empty reference.
TEST(TowerRing, RemembersTheLastTargetsAndRefusesThemAgain) {
    TowerController::TAttackObjectPool ring(2);
    const AutoRef<CBody> a = MakeRef<CBody>(), b = MakeRef<CBody>(), c = MakeRef<CBody>();
    EXPECT_EQ(ring.SetAndGetAttackBody(a).Get(), a.Get());
    EXPECT_EQ(ring.SetAndGetAttackBody(b).Get(), b.Get());
    EXPECT_FALSE(ring.SetAndGetAttackBody(a));
    // Full: the oldest makes room.
    EXPECT_EQ(ring.SetAndGetAttackBody(c).Get(), c.Get());
    // Taking a again proves that c pushed it out, so the earlier refusal did not make a count as
    // recent. This call in turn pushes out b and leaves c and a, which is why c is refused next.
    EXPECT_EQ(ring.SetAndGetAttackBody(a).Get(), a.Get());
    EXPECT_FALSE(ring.SetAndGetAttackBody(c));
    ring.Clear();
    EXPECT_EQ(ring.SetAndGetAttackBody(c).Get(), c.Get());
}

TEST_F(Towers, TheDeceleratingTowerSpreadsItsShots) {
    const AutoRef<CBody> tower = BuiltTower(kSpot, std::nullopt, Kind::TowerDecelerate);
    // More places than there are monsters, so a body once shot at is not forgotten before the
    // others have had their turn.
    TowerOf(tower).SetNumberOfDistinctAttackedObject(8);
    const AutoRef<CBody> first = AddMonster(kSpot + vector2d<float>{100, 0}, 100000);
    const AutoRef<CBody> second = AddMonster(kSpot + vector2d<float>{0, 100}, 100000);
    Run(256 + 1300 * 3);
    // Turn and turn about, not all at one of them.
    EXPECT_GE(DummyOf(first).hits, 1);
    EXPECT_GE(DummyOf(second).hits, 1);
    // Shots taken in turn can differ by one at most when the time runs out between the two.
    EXPECT_LE(std::abs(DummyOf(first).hits - DummyOf(second).hits), 1);
}

// The first search puts its find into the ring, so the second one, just before the shot, passes it over for a
// monster that is not there yet: the one that fights the tower is found first, but shot at second.
TEST_F(Towers, TheDeceleratingTowerSearchesAgainBeforeItsFirstShot) {
    const AutoRef<CBody> tower = BuiltTower(kSpot, std::nullopt, Kind::TowerDecelerate);
    TowerOf(tower).SetNumberOfDistinctAttackedObject(8);
    const AutoRef<CBody> fighter = AddMonster(kSpot + vector2d<float>{100, 0}, 100000);
    const AutoRef<CBody> idle = AddMonster(kSpot + vector2d<float>{0, 100}, 100000);
    DummyOf(fighter).fighting = tower;
    // Goes on frame by frame until either monster is hit, so the counts are read straight after
    // the first shot. The limit of 1000 ms ends the loop if no shot comes.
    for (int ms = 0; ms < 1000 && DummyOf(idle).hits + DummyOf(fighter).hits == 0; ms += 16) Run(16);
    EXPECT_EQ(DummyOf(idle).hits, 1);
    EXPECT_EQ(DummyOf(fighter).hits, 0);
    // Both are in the ring now; the next shot falls back on the oldest of them.
    Run(1300 + 200);
    EXPECT_EQ(DummyOf(fighter).hits, 1);
    EXPECT_EQ(DummyOf(idle).hits, 1);
}

TEST_F(Towers, ALeftLevelLeavesTheGroundAsItWasLoaded) {
    // A copy of the cells, to be held against those left after the world is cleared.
    const std::vector<std::uint16_t> loaded(Road().CellStates().begin(), Road().CellStates().end());
    {
        // Rising, standing, upgrading, sold, fallen and refused towers.
        for (float x : {150.0f, 400.0f, 650.0f}) AddTower({x, 150});
        const AutoRef<CBody> standing = BuiltTower({150, 450});
        const AutoRef<CBody> upgrading = BuiltTower({400, 450});
        TowerOf(upgrading).UpdateBuilding();
        const AutoRef<CBody> sold = BuiltTower({650, 450});
        TowerOf(sold).DestroyBuilding();
        const AutoRef<CBody> fallen = BuiltTower({900, 450});
        const Model::HitCharacteristic crushing{.physical = 5000};
        TowerOf(fallen).OnHit({}, &crushing);
        // Refused for its ground and not for its price: after all the purchases and the sale 150
        // gold is left, more than the 100 it would cost.
        AddTower({900, 460});
        Run(1000);
        // Makes sure the towers really held ground, as otherwise the comparison at the end would
        // pass without proving anything.
        ASSERT_FALSE(IsFreeForTower({150, 450}));
    }
    World().FreeResources();
    const std::vector<std::uint16_t> left(Road().CellStates().begin(), Road().CellStates().end());
    // Compared as a plain truth value, so a failure does not print the cells.
    EXPECT_TRUE(left == loaded);
}

}  // namespace
}  // namespace Testing
