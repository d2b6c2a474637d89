/*
 * Follows dragons from their entry through the flight and attack to their removal, in a real world
 * stepped 16 ms at a time. The fixture puts dragons and hit-counting buildings into the world's
 * own lists, so dragons find their targets by their normal search. One test also loads a gate
 * through the defence manager, and the fixture's destructor takes that down again. Most tests wait
 * with RunUntilAttack for the attack to begin and then look at the target, the state and the hits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/field/plane_road.h"
#include "game/level/level_specific_data.h"
#include "game/world/defence_file.h"
#include "game/world/defence_manager.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/battlefield.h"
#include "objects/body_factory.h"
#include "objects/monsters/dragon_controller.h"
#include "objects/weapons/animated_effect.h"

namespace Testing {
namespace {

class Dragons : public Battlefield {
protected:
    using Mode = DragonController::AttackMode;

    static constexpr float kAttackRadius = 300;
    static constexpr int kAttackPeriod = 500;
    static constexpr int kReward = 25;

    // Adds a dragon with a single level to the world. It is not yet in place when this returns:
    // its first step moves it to its entry point and lets it be attacked.
    AutoRef<CBody> AddDragon(vector2d<float> at, Mode mode = Mode::Breath, int life = 500) {
        Model::MonsterLevelData levels;
        levels.levelCount = 1;
        Model::MonsterCharacteristic& level = levels.levels[0];
        level.level = 0;
        level.life = level.maxLife = life;
        level.attackRadius = kAttackRadius;
        level.hit.physical = 10;
        level.speed = 0.3f;
        level.attackPeriod = kAttackPeriod;
        level.searchRadius = 2000;
        level.reward = kReward;
        // The weapon has to match the attack mode set below, so both are derived from `mode`.
        level.weapon = mode == Mode::Breath ? Weapon::FireDragon : Weapon::FireBallDragonWeapon;

        auto dragon = MakeRef<DragonController>();
        dragon->SetLevelData(levels);
        dragon->SetAttackMode(mode);
        auto body = MakeRef<CBody>();
        body->SetBodyType(Kind::DragonRedBig);
        body->SetController(dragon);
        dragon->SetPositionOnPlane(at);
        World().AddPersonage(body);
        return body;
    }
    // A building that only counts its hits, in the world's tower list and so in the pool that dragons search.
    AutoRef<CBody> AddBuilding(vector2d<float> at, int life = 100000) {
        auto body = MakeRef<CBody>();
        body->SetController(MakeRef<Dummy>());
        body->SetBodyType(Kind::TowerArcher);
        body->SetPositionOnPlane(at);
        body->GetController()->SetLife(life);
        World().AddTower(body);
        return body;
    }
    // Stands the gate at `at`, with no defenders.
    void StandGate(vector3d at) {
        // Both are set up before the defence file is loaded, and the destructor terminates them in
        // the opposite order.
        ObjectGenerator::LevelSpecificData::Initialize();
        ObjectGenerator::AbstractFactoryCBody::Initialize();
        // Writes a real defence file into the test's assets, so the gate comes about through the
        // normal loading path.
        const std::vector<std::uint8_t> bytes = DefenceFile{.gatePosition = at}.Write();
        assets.Write("Level/roadmap.defence",
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        Model::BasePropertyProcessor props;
        props.SetIntProperty(numberOfDefendersProperty, 0);
        // A failed ASSERT leaves only this helper and not the test that called it. It also needs a
        // function that returns void.
        ASSERT_TRUE(World().Defence().LoadFromFile("Level\\roadmap.defence", &props));
        ASSERT_TRUE(World().GetGateObject());
    }
    // Runs after every test, including those that never stood a gate, so these calls must also
    // work when nothing was set up.
    ~Dragons() override {
        World().Defence().FreeResources();
        ObjectGenerator::AbstractFactoryCBody::Terminate();
        ObjectGenerator::LevelSpecificData::Terminate();
    }
    static DragonController& DragonOf(const AutoRef<CBody>& body) {
        return dynamic_cast<DragonController&>(*body->GetController());
    }
    // Runs until the dragon attacks, for at most `ms`.
    static bool RunUntilAttack(const AutoRef<CBody>& dragon, int ms) {
        // The state is checked before each step, so a dragon that is already attacking costs no
        // time.
        for (int elapsed = 0; elapsed < ms && !DragonOf(dragon).IsAttackState(); elapsed += 16) Run(16);
        return DragonOf(dragon).IsAttackState();
    }
    // Leaves out the height, because the attack ring is measured on the ground while the dragon
    // flies hundreds of units above it.
    static float FlatDistance(const AutoRef<CBody>& a, const AutoRef<CBody>& b) {
        const vector3d d = a->GetObjectPosition() - b->GetObjectPosition();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }

    using Weapon = ObjectGenerator::EnumWeapon;
};

// The push is 35 * 16 = 560 units away from the middle: 160 becomes 720 and -320 becomes -880.
TEST_F(Dragons, EnterHighAboveAndBeyondTheirSpawnPoint) {
    const struct {
        vector2d<float> spawn;
        vector2d<float> entry;
    } kCases[] = {
        // 10 cells from the middle of the field, pushed 35 cells further out.
        {{160, 0}, {720, 0}},
        {{0, -320}, {0, -880}},
        // At the very middle there is no way out to push along.
        {{0, 0}, {0, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.spawn.x + c.spawn.y);
        const AutoRef<CBody> dragon = AddDragon(c.spawn);
        EXPECT_FALSE(dragon->GetController()->isCanBeAttacked()) << "not before it has entered";
        Run(16);
        const vector3d at = dragon->GetObjectPosition();
        // The push uses the fast root, which may be a few per cent long.
        EXPECT_NEAR(at.x, c.entry.x, 0.07f * std::abs(c.entry.x - c.spawn.x) + 1e-3f);
        EXPECT_NEAR(at.y, c.entry.y, 0.07f * std::abs(c.entry.y - c.spawn.y) + 1e-3f);
        EXPECT_GE(at.z, 600);
        EXPECT_LT(at.z, 800);
        // The first step only places the dragon, and after the second it must be flying.
        Run(16);
        EXPECT_TRUE(DragonOf(dragon).IsMoveState());
        dragon->GetController()->MarkObjectAsDeallocated(true);
    }
}

TEST_F(Dragons, FlyToTheirRingAndBreatheFireOnTheBuilding) {
    const AutoRef<CBody> building = AddBuilding({500, 600});
    const AutoRef<CBody> dragon = AddDragon({500, 150});
    ASSERT_TRUE(RunUntilAttack(dragon, 30000));

    EXPECT_TRUE(DragonOf(dragon).Target() == building);
    EXPECT_GE(dragon->GetObjectPosition().z - building->GetObjectPosition().z, 256);
    const float distance = FlatDistance(dragon, building);
    // The ring reaches from three quarters of the attack radius to the full radius, 225 to 300.
    // The factors widen it to about 209 and 321 for the error of the fast root.
    EXPECT_GE(distance, 0.75f * kAttackRadius * 0.93f);
    EXPECT_LE(distance, kAttackRadius * 1.07f);
    const float height = DragonOf(dragon).FlightHeight();
    EXPECT_GE(height, 299.2f);
    EXPECT_LT(height, 400);

    ASSERT_TRUE(DragonOf(dragon).FireEffect());
    const int hitsBefore = DummyOf(building).hits;
    Run(10 * kAttackPeriod);
    // Ten periods of 500 ms give ten breaths, and one more or less depends on where in a period
    // the count began.
    EXPECT_NEAR(DummyOf(building).hits - hitsBefore, 10, 1);
    EXPECT_TRUE(DummyOf(building).answered == dragon) << "each breath is an attack that can be answered";
}

TEST_F(Dragons, PutOutTheirFireAndFlyOnWhenTheBuildingFalls) {
    const AutoRef<CBody> building = AddBuilding({500, 600}, 1000);
    const AutoRef<CBody> dragon = AddDragon({500, 150});
    ASSERT_TRUE(RunUntilAttack(dragon, 30000));
    // Keeps its own reference to the flame, so that it can still be examined after the dragon has
    // let go of it.
    const AutoRef<ParticleEngine::AnimatedEffect> flame = DragonOf(dragon).FireEffect();
    ASSERT_TRUE(flame);

    building->GetController()->SetLife(0);
    // In this step the dragon notices the fall and drops its flame. The flame itself is marked as
    // removed only by the end of the next one.
    Run(16);
    EXPECT_TRUE(DragonOf(dragon).IsMoveState());
    EXPECT_FALSE(DragonOf(dragon).FireEffect());
    Run(16);
    EXPECT_TRUE(flame->isObjectDeallocated());
}

TEST_F(Dragons, InTheirRingButOffTheMapGoForTheGateInstead) {
    StandGate({500, 600, 0});
    // Seen from above the ring round this building lies below the bottom of the map.
    const AutoRef<CBody> building = AddBuilding({500, 2000});
    const AutoRef<CBody> dragon = AddDragon({300, 1500});
    // Lets the dragon enter first. The target is then forced on it, since the test is about what
    // it does with a building it cannot attack from within the map.
    Run(32);
    DragonOf(dragon).SetTarget(building);

    ASSERT_TRUE(RunUntilAttack(dragon, 30000));
    EXPECT_TRUE(DragonOf(dragon).Target() == World().GetGateObject());
    // Shows that the dragon did not attack the building on its way before it turned to the gate.
    EXPECT_EQ(DummyOf(building).hits, 0);
}

TEST_F(Dragons, ThrowFireBallsThatFlyToTheBuilding) {
    const AutoRef<CBody> building = AddBuilding({500, 600});
    const AutoRef<CBody> dragon = AddDragon({500, 150}, Mode::FireBalls);
    ASSERT_TRUE(RunUntilAttack(dragon, 30000));
    EXPECT_FALSE(DragonOf(dragon).FireEffect());
    // One full period and one step, so at least one ball has been thrown.
    Run(kAttackPeriod + 16);
    int flying = 0;
    for (const auto& effect : World().Effects()) {
        if (dynamic_cast<ParticleEngine::AnimatedEffect*>(effect.Get())) ++flying;
    }
    EXPECT_GE(flying, 1);
    Run(10 * kAttackPeriod);
    // Ten more periods would give about ten hits. The lower bound leaves room for balls that are
    // still in the air.
    EXPECT_GE(DummyOf(building).hits, 8);
}

// With a hit of 10, a life of 180 stands for 18 blows and a life of 1,000,000 for 100,000.
TEST_F(Dragons, TurnOnAnEasierAttackerOnlyAfterFiveSecondsOfAttack) {
    const struct {
        int targetLife;
        int attackerLife;
        bool turns;
    } kCases[] = {
        // A target that takes thousands of blows is worth leaving for one that takes a few.
        {1'000'000, 180, true},
        // Both need fewer than twenty blows, so neither is ever worth leaving the other for.
        {180, 180, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.targetLife);
        const AutoRef<CBody> target = AddBuilding({500, 600}, c.targetLife);
        const AutoRef<CBody> dragon = AddDragon({500, 150});
        ASSERT_TRUE(RunUntilAttack(dragon, 30000));
        ASSERT_TRUE(DragonOf(dragon).Target() == target);
        const AutoRef<CBody> attacker = AddBuilding({700, 600}, c.attackerLife);

        // One report need not make the dragon turn, so many are made. No time passes between them,
        // which keeps all of them inside the first five seconds.
        for (int i = 0; i < 200; ++i) DragonOf(dragon).ThisObjectAttackImp(attacker);
        EXPECT_TRUE(DragonOf(dragon).Target() == target);
        EXPECT_TRUE(DragonOf(dragon).IsAttackState());
        Run(5200);
        // Makes sure that the waiting alone has not changed the target, so a turn can only come
        // from the reports below.
        ASSERT_TRUE(DragonOf(dragon).Target() == target);
        // Stops at the first turn, since any further report would name the dragon's new target as
        // the attacker.
        for (int i = 0; i < 200 && DragonOf(dragon).Target() == target; ++i) {
            DragonOf(dragon).ThisObjectAttackImp(attacker);
        }
        EXPECT_EQ(DragonOf(dragon).Target() == attacker, c.turns);
        // Turning on the attacker also means flying to its ring, so the dragon leaves the attack
        // state exactly when it changes targets.
        EXPECT_EQ(DragonOf(dragon).IsMoveState(), c.turns);

        for (const auto& body : {target, attacker, dragon}) body->GetController()->MarkObjectAsDeallocated(true);
        Run(16);
    }
}

TEST_F(Dragons, FallPayingTheirRewardAndAreRemovedFiveSecondsLater) {
    const AutoRef<CBody> dragon = AddDragon({500, 150}, Mode::Breath, 10);
    Run(32);
    const int gold = World().GetGold();
    const int effects = static_cast<int>(World().Effects().size());
    Model::HitCharacteristic lethal{.physical = 10};
    dragon->GetController()->OnHit({}, &lethal);
    // The first hit already takes all 10 life. The second checks that a dying dragon neither pays
    // its reward nor adds the falling effect again.
    dragon->GetController()->OnHit({}, &lethal);

    EXPECT_TRUE(DragonOf(dragon).IsDeathState());
    EXPECT_EQ(World().GetGold(), gold + kReward);
    EXPECT_EQ(static_cast<int>(World().Effects().size()), effects + 1) << "the falling dragon";
    // 312 steps of 16 ms, just short of five seconds. The next two steps bring the total to 5024
    // ms, past the limit.
    Run(4992);
    EXPECT_FALSE(dragon->isObjectDeallocated());
    Run(32);
    EXPECT_TRUE(dragon->isObjectDeallocated());
}

}  // namespace
}  // namespace Testing
