// Archers and shamans on the small battlefield, shooting real projectiles at targets that count their hits.
#include <gtest/gtest.h>

#include "objects/monsters/archer_controller.h"
#include "objects/monsters/monster_field.h"
#include "objects/monsters/special_monsters.h"
#include "particles/weapons/lightning.h"
#include "render/animation/animation_object_manager.h"

namespace Testing {
namespace {

// Fixture for both archers and shamans. The constructor loads the default field, and a test that
// needs walls calls LoadField again before it adds anything.
class Archers : public MonsterField {
protected:
    Archers() { LoadField(); }

    // Slow enough to stay where it stands while a test watches it.
    static constexpr MonsterSheet kArcher{
        .speed = 1e-4f, .attackRadius = 120, .attackPeriod = 900, .weapon = ObjectGenerator::EnumWeapon::Arrow};

    AutoRef<CBody> AddArcher(GridCell at, const MonsterSheet& sheet = kArcher) {
        return AddWalker<ArcherController>(at, sheet, Kind::OrcArcher);
    }
    static ArcherController& ArcherOf(const AutoRef<CBody>& body) { return ControllerOf<ArcherController>(body); }
    // Covers the whole firing cycle, the reload included. It therefore does not drop to false
    // between two shots, and a test may read false as the end of the shooting.
    static bool IsShooting(const AutoRef<CBody>& body) {
        const ArcherController& archer = ArcherOf(body);
        return archer.IsAttackTheTowerState() || archer.IsAttackTheTowerState1() || archer.IsAttackTheTowerReloading();
    }
    // The world time of every hit that `target` takes in `ms`.
    static std::vector<int> HitTimes(const AutoRef<CBody>& target, int ms) {
        std::vector<int> times;
        int seen = DummyOf(target).hits;
        for (int elapsed = 0; elapsed < ms; elapsed += 16) {
            Run(16);
            // Two hits within one step are both recorded, with the same time.
            for (; seen < DummyOf(target).hits; ++seen) times.push_back(elapsed);
        }
        return times;
    }
};

TEST_F(Archers, ShootABuildingInRangeUntilItFallsAndWalkOn) {
    const AutoRef<CBody> tower = AddTarget({20, 34}, 35);
    const AutoRef<CBody> archer = AddArcher({16, 30});
    ASSERT_TRUE(RunUntil([&] { return IsShooting(archer); }, 5000));
    EXPECT_TRUE(ArcherOf(archer).GetTargetToFight() == tower);

    ASSERT_TRUE(RunUntil([&] { return DummyOf(tower).Life() <= 0; }, 10'000));
    // With a hit of 10 the life of 35 goes 25, 15, 5, -5, so the fourth arrow is the one that
    // fells it.
    EXPECT_EQ(DummyOf(tower).hits, 4);
    EXPECT_TRUE(DummyOf(tower).answered == archer);  // the tower was told who shot it
    Run(32);
    EXPECT_FALSE(IsShooting(archer));
}

// A slowing of 0.5 makes the cycle half as long again: 900 * 1.5 = 1350 ms.
TEST_F(Archers, ShootInTheRhythmOfTheirReloadStretchedBySlowing) {
    struct Case {
        float slowing;
        int cycleMs;
    };
    for (const Case c : {Case{0, 900}, Case{0.5f, 1350}}) {
        // Enough life to outlast every arrow of the measurement, so that the rhythm is not cut
        // short by the tower falling.
        const AutoRef<CBody> tower = AddTarget({20, 34}, 100'000);
        const AutoRef<CBody> archer = AddArcher({16, 30});
        Run(16);
        const Model::HitCharacteristic frost{.slowing = c.slowing};
        // The hit carries nothing but the slowing and names no attacker. It comes before the first
        // arrow has landed, so the measured cycles follow it.
        archer->GetController()->OnHit({}, &frost);
        ASSERT_TRUE(RunUntil([&] { return DummyOf(tower).hits > 0; }, 5000));

        // The first hit has already landed and is not in the list. In the slower case the next
        // four come about 1350, 2700, 4050 and 5400 ms later, which just fits into 6000 ms.
        const std::vector<int> times = HitTimes(tower, 6000);
        ASSERT_GE(times.size(), 4u);
        // Three cycles lie between the first and fourth recorded hits: 2700 or 4050 ms. The
        // tolerance allows one 16 ms step per cycle.
        EXPECT_NEAR(times[3] - times[0], 3 * c.cycleMs, 3 * 16) << "slowing " << c.slowing;
        // Frees the cells under the tower, since the next case places its own tower on the same
        // spot.
        RemoveTarget(tower);
        archer->GetController()->MarkObjectAsDeallocated(true);
        Run(16);
    }
}

TEST_F(Archers, OffTheMapNeitherChooseTargetsNorAnswerAttacks) {
    // The map ends at column 71.
    const AutoRef<CBody> tower = AddTarget({78, 34});
    // The tower is four columns and four rows away, just as in the tests where the archer does
    // shoot, so distance cannot be what holds it back here.
    const AutoRef<CBody> archer = AddArcher({74, 30});
    Run(3000);
    EXPECT_FALSE(IsShooting(archer));
    EXPECT_EQ(DummyOf(tower).hits, 0);

    // Reports an attack directly, which covers the second way to get a target besides the archer's
    // own search.
    archer->GetController()->ThisObjectAttack(tower);
    EXPECT_FALSE(ArcherOf(archer).GetTargetToFight());
}

// The attacker is weighed against the current target by the hits each still needs. With a hit of
// 10 the target needs 80, and the attackers 20 or 80. A target that does not fight back is left
// even for an attacker that is just as hard.
TEST_F(Archers, TurnOnAnEasierAttackerOnlyWhenTheirTargetFightsBack) {
    struct Case {
        const char* what;
        bool targetFightsBack;
        int attackerLife;  // hit 10: 20 hits leave probability 0, 80 hits about one half
        bool switches;
    };
    const Case cases[] = {
        {"easier attacker", true, 200, true},
        {"as hard an attacker", true, 800, false},
        {"a target that does not fight back", false, 800, true},
    };
    for (const Case& c : cases) {
        const AutoRef<CBody> target = AddTarget({20, 34}, 800);
        const AutoRef<CBody> archer = AddArcher({16, 30});
        ASSERT_TRUE(RunUntil([&] { return IsShooting(archer); }, 5000)) << c.what;
        // Set only once the archer is shooting, so it plays no part in the first choice of target.
        if (c.targetFightsBack) DummyOf(target).fighting = archer;

        // Added after the archer has chosen, so the first target can only be `target`. It stands
        // as far off on the other side, which keeps distance out of the comparison.
        const AutoRef<CBody> attacker = AddTarget({12, 34}, c.attackerLife);
        archer->GetController()->ThisObjectAttack(attacker);
        EXPECT_EQ(ArcherOf(archer).GetTargetToFight() == attacker, c.switches) << c.what;
        EXPECT_TRUE(IsShooting(archer)) << c.what;

        for (const AutoRef<CBody>& each : {target, attacker}) RemoveTarget(each);
        archer->GetController()->MarkObjectAsDeallocated(true);
        Run(16);
    }
}

TEST_F(Archers, AttackedWhileWalkingStopToShootBack) {
    const AutoRef<CBody> archer = AddArcher({16, 30});
    Run(100);
    ASSERT_FALSE(IsShooting(archer));
    const AutoRef<CBody> attacker = AddTarget({16, 36});
    // No time runs between this call and the checks, so the call itself has to stop the walk and
    // take the target.
    archer->GetController()->ThisObjectAttack(attacker);
    EXPECT_TRUE(IsShooting(archer));
    EXPECT_TRUE(ArcherOf(archer).GetTargetToFight() == attacker);
}

TEST_F(Archers, StuckBesideAFenceShootItTwoToFiveTimesThenLookAgain) {
    // Replaces the open field with a ring of walls around 5 x 5 free cells, which the archer
    // cannot leave.
    LoadField(Pocket({20, 20}, 2));
    const AutoRef<CBody> fence = AddFence({21, 21});
    const AutoRef<CBody> archer = AddArcher({20, 20});
    ASSERT_TRUE(RunUntil([&] { return IsShooting(archer); }, 3000));
    EXPECT_TRUE(ArcherOf(archer).GetTargetToFight() == fence);
    // Each arrow lands long before the reload that ends the volley.
    ASSERT_TRUE(RunUntil([&] { return !IsShooting(archer); }, 10'000));
    // The length of a volley varies, so the test checks its bounds and not one number.
    EXPECT_GE(DummyOf(fence).hits, 2);
    EXPECT_LE(DummyOf(fence).hits, 5);
}

class Shamans : public Archers {
protected:
    // Counts the bolts alive at this moment, not those ever made, so callers compare two counts
    // taken close together.
    static int Bolts() {
        int bolts = 0;
        for (const auto& effect : World().Effects())
            bolts += dynamic_cast<ParticleEngine::pLightning*>(effect.Get()) != nullptr;
        return bolts;
    }
};

// The half is rounded down: level 1 gives no bolt, and levels 4 and 5 both give two.
TEST_F(Shamans, CrackleWithHalfTheirWeaponLevelInBoltsEveryThirtyMs) {
    struct Case {
        int weaponLevel;
        int boltsPerBurst;
    };
    for (const Case c : {Case{1, 0}, Case{4, 2}, Case{5, 2}}) {
        MonsterSheet sheet = kArcher;
        sheet.weaponLevel = c.weaponLevel;
        const AutoRef<CBody> shaman = AddWalker<ShamanMegaBossController>({16, 30}, sheet, Kind::OrcShamanMegaBoss);
        shaman->SetTile(AnimationObjectManager::Instance()->LoadObject(Kind::OrcShamanMegaBoss),
                        ComplexAnimationType::Body);
        // Steps of 10 ms instead of 16 bring the total to 10 here and to 20, 30 and 40 ms in the
        // next run, so a single step crosses 29 ms.
        Run(10, 10);
        const int before = Bolts();
        Run(30, 10);  // one burst: the clock passes 29 ms once
        EXPECT_EQ(Bolts() - before, c.boltsPerBurst) << "weapon level " << c.weaponLevel;
        EXPECT_EQ(ControllerOf<ShamanMegaBossController>(shaman).LevelOfWeapon(), c.weaponLevel);
        shaman->GetController()->MarkObjectAsDeallocated(true);
        // A bolt that ended between the two counts of the next case would lower the difference, so
        // time passes here first.
        Run(300, 10);
    }
}

}  // namespace
}  // namespace Testing
