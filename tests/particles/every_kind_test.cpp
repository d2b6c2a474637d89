// What holds for every kind of the factory.
#include <cmath>

#include "effect_stage.h"
#include "particles/world/clouds.h"
#include "support/allocation_counter.h"

namespace ParticleEngine {
namespace {

using enum ObjectGenerator::EnumEffect;

// Each flag is a separate bit, so one row can combine several; a new trait needs the next power of
// two, 16.
enum Traits : unsigned {
    kHides = 1,  // behind scenery
    kIgnoresPause = 2,
    kEndless = 4,  // until its holder stops it
    kCarried = 8,  // never ends, but goes with its projectile
};

// One row is the contract of one kind. The two random counts are multiplied by the births seen
// while playing, so they must leave out whatever the effect draws while it is created and set up.
struct KindFacts {
    ObjectGenerator::EnumEffect kind;
    unsigned traits;
    // Endless kinds are timed from the moment they are stopped, the others from their first
    // update. The zero of the bolts means that they end at once when stopped; the zero of the
    // carried kinds only limits how long the test waits before it checks that they are still
    // there.
    int endsWithinMs;  // of its start, or of being stopped
    // What one birth takes from the float table and from the integer table.
    unsigned floats;
    unsigned ints;
};

constexpr KindFacts kKinds[] = {
    {Arrow, kHides | kCarried, 0, 0, 0},
    {Clouds, kIgnoresPause | kEndless, 20'000, 5, 0},
    {FailGame, kIgnoresPause | kEndless, 5200, 8, 0},
    {BloodEffect, kHides, 5000, 5, 2},
    {Lightning, kEndless, 0, 0, 0},
    {LightningSmall, kEndless, 0, 0, 0},
    {LightningExplosion, kHides, 1000, 7, 0},
    {Explosion, kHides, 3100, 10, 1},
    {BigExplosion, kHides, 9000, 10, 2},
    {RingExplosion, kHides | kIgnoresPause | kEndless, 770, 10, 0},
    {FireBall, kHides | kEndless, 800, 7, 0},
    {SnowBall, kHides | kEndless, 1000, 7, 0},
    {SnowBallTwist, kHides | kEndless, 2000, 5, 0},
    {SnowExplosion, kHides, 2030, 7, 0},
    {SaluteExplosion, kIgnoresPause, 2400, 8, 3},
    {SnowBallTwistExplosion, kHides, 2500, 7, 0},
    {DecelerateFire, kHides | kEndless, 1000, 9, 0},
    {DecelerateExplosion, kHides, 1500, 5, 1},
    {DecelerateWeapon, kHides | kIgnoresPause | kEndless, 1000, 7, 0},
    {DirtEffect, kHides | kIgnoresPause | kEndless, 1500, 8, 0},
    {TowerExplosionSmokeEffect, kHides | kIgnoresPause, 3200, 8, 1},
    {TowerUpdateEffect, kHides | kIgnoresPause | kEndless, 900, 9, 0},
    {TowerFireDestructionEffect, kHides | kIgnoresPause | kEndless, 600, 7, 0},
    {TowerDirtDestructionEffect, kHides | kIgnoresPause | kEndless, 600, 7, 0},
    {TowerDecelerateDestructionEffect, kHides | kIgnoresPause | kEndless, 600, 7, 0},
    {StoneEffect, kHides | kCarried, 0, 3, 1},
    {StoneDeathEffect, kHides, 1000, 9, 0},
    {CodFenceEffect, kHides, 1000, 9, 1},
    {FireDragon, kHides | kEndless, 1500, 7, 0},
    {FireBallDragonEffect, kHides | kEndless, 600, 7, 0},
    {FireExplosionDragonEffect, kHides, 800, 7, 0},
    {DragonDeathEffect, kHides, 2000, 7, 0},
};
// The extra one is None, which has no row and is checked by itself. Only the number of rows is
// compared, so a kind listed twice in place of another would still compile.
static_assert(std::size(kKinds) + 1 == ObjectGenerator::kEffectKindCount);

class EveryKind : public EffectStage {
protected:
    // Bolts have no births to count random draws by; their remaining count is used up as time.
    static bool IsBolt(const KindFacts& facts) { return facts.kind == Lightning || facts.kind == LightningSmall; }

    // As its users in the game would set it up.
    static Effect Launch(const KindFacts& facts) {
        Bag bag;
        // The bag is handed over both at creation and through SetProperty, because kinds may take
        // their values at either point.
        bag.SetFloatProperty(radiusProperty, 300);
        bag.SetFloatProperty(buildingSizeProperty, 200);
        bag.SetFloatProperty(distanceProperty, 900);
        bag.SetFloatProperty(destructionProperty, 1);
        bag.SetFloatProperty(scaleProperty, 1);
        const Effect effect = Create(facts.kind, &bag);
        effect->SetProperty(&bag);
        // Clouds need a direction before any appear, and the place where they enter depends on the
        // map, so they get no position here.
        if (const auto clouds = DynamicAutoRef<pClouds>::cast(effect)) {
            clouds->Direction({1, 0});
            clouds->SpeedOfEmit(20);
        } else {
            effect->EmitPosition({500, 400, 20});
        }
        return effect;
    }

    // Every kind starts from a fresh effect, which the temporary reference keeps alive until the
    // check returns. A failed ASSERT leaves only the check for that kind, so the remaining kinds
    // still run.
    template <class Check>
    static void ForEachKind(Check check) {
        for (const KindFacts& facts : kKinds) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(facts.kind));
            check(facts, *Launch(facts));
        }
    }
};

TEST_F(EveryKind, PlaysAndEndsByItselfOrOnceItIsStopped) {
    ForEachKind([](const KindFacts& facts, BaseParticleManager& effect) {
        const Quads quads = Play(effect, 400);
        ASSERT_GT(quads.Count(), 0);
        for (const auto corner : quads.positions) ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
        // Opposite corners of a quad must differ in the texture, or the particle would show a
        // single texel.
        EXPECT_NE(quads.uvs[0], quads.uvs[2]);

        // The 400 ms already played count towards the limit of a kind that ends by itself: an
        // Explosion with 3100 has 2700 left.
        int endsWithinMs = facts.endsWithinMs - 400;
        if (facts.traits & (kEndless | kCarried)) {
            EXPECT_GT(Play(effect, 20'000).Count(), 0);
            EXPECT_FALSE(effect.isObjectDeallocated());
            // Taking away the remaining births stops an endless effect. The particles in flight
            // still live out their time, so the whole limit applies again from here.
            effect.RemainingCountOfEmmit(0);
            endsWithinMs = facts.endsWithinMs;
        }
        // Three spare frames, 48 ms, cover the rounding to frames and the further update in which
        // an effect without particles notices its end.
        Play(effect, endsWithinMs + 3 * kFrameMs);
        EXPECT_EQ(effect.isObjectDeallocated(), !(facts.traits & kCarried));
    });
    // None gives a real effect that is already over, not a null reference, so a caller can treat
    // it like any other.
    EXPECT_TRUE(Create(None)->isObjectDeallocated());
}

TEST_F(EveryKind, HidesBehindSceneryAndHoldsStillInAPauseAsItsNatureDemands) {
    // The pause only changes what IsUpdatable answers. Play calls update directly, so paused kinds
    // still get particles, and an empty drawing can be put down to the scenery.
    ConfigManager::Instance()->unitModePaused = true;
    scene.sceneryDepth = FlatScene::kFarInFront;
    ForEachKind([](const KindFacts& facts, BaseParticleManager& effect) {
        EXPECT_EQ(Play(effect, 400).Count() == 0, bool(facts.traits & kHides));
        EXPECT_EQ(effect.IsUpdatable(), bool(facts.traits & kIgnoresPause));
    });
}

// The tables are shared with the rules of the game, so one draw more or less changes how a seeded battle goes.
TEST_F(EveryKind, TakesAFixedNumberOfRandomValuesForEachBirth) {
    ForEachKind([](const KindFacts& facts, BaseParticleManager& effect) {
        // The product of births and values has no meaning for a bolt.
        if (IsBolt(facts)) return;
        using Tables = Math::MathDataPrivate;
        // The cursors are read after the launch, so draws made during setup are left out.
        const unsigned floats = Tables::current_rand_table;
        const unsigned ints = Tables::current_rand_table_int;
        const int count = effect.RemainingCountOfEmmit();
        Play(effect, 400);
        // The remaining count drops by one for each birth, so the difference counts also the
        // particles that have died since. Ten births of a FireBall must move the float cursor by
        // 70 and the integer cursor not at all.
        const int born = count - effect.RemainingCountOfEmmit();
        EXPECT_EQ(Tables::current_rand_table - floats, born * facts.floats);
        EXPECT_EQ(Tables::current_rand_table_int - ints, born * facts.ints);
    });
}

TEST_F(EveryKind, AllocatesNothingOnceItRuns) {
    ForEachKind([](const KindFacts&, BaseParticleManager& effect) {
        // The first four frames may still allocate. The 3000 ms after them also take the shorter
        // kinds past their end, so dying must not allocate either.
        Play(effect, 64);
        const std::size_t before = Testing::allocationCount;
        Play(effect, 3000);
        EXPECT_EQ(Testing::allocationCount, before);
    });
}

TEST_F(EveryKind, ALevelOutOfRangeCountsAsTheNearest) {
    const auto width = [](Kind kind, int level) {
        // The random tables are set up anew before each measurement, since the exact comparisons
        // below hold only if both effects draw the same values.
        Math::InitStatictic();
        Bag bag;
        bag.SetIntProperty(levelProperty, level);
        const Quads quads = Play(*Create(kind, &bag), 600);
        // The diagonal of the first quad does not change when the quad is turned, so it measures
        // the size alone.
        return FastLength(quads.positions[0] - quads.positions[2]);
    };
    for (const Kind kind :
         {Explosion, RingExplosion, FireBall, DecelerateFire, DecelerateWeapon, DecelerateExplosion}) {
        EXPECT_LT(width(kind, 0), width(kind, 2));
        EXPECT_EQ(width(kind, -3), width(kind, 0));
        EXPECT_EQ(width(kind, 99), width(kind, 2));
    }
}

TEST_F(EveryKind, WeakerDevicesGetFewerParticles) {
    const struct {
        Testing::HostOptions device;
        int puffs;
    } kCases[] = {{{.memoryKiB = 500'000}, 15}, {{.width = 1024, .height = 768}, 22}, {{}, 30}};
    for (const auto& c : kCases) {
        // The stage is started again for each device, as the effects are scaled to the device that
        // they find at their start. One frame is enough to count, because the puffs of this kind
        // come out together.
        Start(c.device);
        EXPECT_EQ(Play(*Create(DragonDeathEffect), 16).Count(), c.puffs);
    }
}

}  // namespace
}  // namespace ParticleEngine
