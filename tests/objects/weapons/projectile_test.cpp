#include <gtest/gtest.h>

#include <cmath>

#include "game/world/world.h"
#include "objects/weapons/animated_effect.h"
#include "objects/weapons/shooting_range.h"
#include "objects/weapons/weapon_factory.h"

namespace WeaponTesting {
namespace {

using namespace ParticleEngine;
using ObjectGenerator::EnumEffect;

class Projectiles : public ShootingRange {
protected:
    static Projectile Fire(Weapon kind, const ObjectGenerator::Shot& shot) {
        return ObjectGenerator::FireProjectile(kind, shot);
    }
};

// A straight flight is one that is neither of the two special classes, so both casts are checked
// for every row. The trace adds the kind's index to a failure message.
TEST_F(Projectiles, EveryKindFliesAsItsSheetSays) {
    enum class Flight { Straight, Arc, Bolt };
    const struct {
        Weapon kind;
        Flight flight;
        bool active;
        float speed;
        EnumEffect impact;
    } kCases[] = {
        {Weapon::None, Flight::Straight, false, 0, EnumEffect::None},
        {Weapon::Arrow, Flight::Arc, true, 1.5f, EnumEffect::None},
        {Weapon::Explosion, Flight::Straight, false, 0, EnumEffect::None},
        {Weapon::RingExplosion, Flight::Straight, true, 0, EnumEffect::None},
        {Weapon::Lightning, Flight::Bolt, true, 0, EnumEffect::LightningExplosion},
        {Weapon::LightningSmall, Flight::Bolt, true, 0, EnumEffect::LightningExplosion},
        {Weapon::FireBall, Flight::Arc, true, 0.6f, EnumEffect::Explosion},
        {Weapon::FireDragon, Flight::Straight, true, 0, EnumEffect::None},
        {Weapon::FireBallDragonWeapon, Flight::Straight, true, 0.5f, EnumEffect::FireExplosionDragonEffect},
        {Weapon::SnowBall, Flight::Straight, true, 0.5f, EnumEffect::SnowExplosion},
        {Weapon::SnowBallTwist, Flight::Straight, true, 0.5f, EnumEffect::SnowBallTwistExplosion},
        {Weapon::DecelerateFire, Flight::Straight, true, 1.5f, EnumEffect::DecelerateExplosion},
        {Weapon::Stone, Flight::Straight, true, 4.5f, EnumEffect::StoneDeathEffect},
        {Weapon::TowerUpdate, Flight::Straight, true, 0.15f, EnumEffect::None},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(ObjectGenerator::Index(c.kind));
        const Projectile projectile = ObjectGenerator::CreateProjectile(c.kind);
        // Stops here on an empty projectile, since the checks below dereference it.
        ASSERT_TRUE(projectile);
        EXPECT_EQ(dynamic_cast<ArrowAnimatedEffect*>(projectile.Get()) != nullptr, c.flight == Flight::Arc);
        EXPECT_EQ(dynamic_cast<LightningAnimatedEffect*>(projectile.Get()) != nullptr, c.flight == Flight::Bolt);
        EXPECT_EQ(projectile->Active(), c.active);
        EXPECT_FLOAT_EQ(projectile->Speed(), c.speed);
        EXPECT_EQ(projectile->ImpactEffectKind(), c.impact);
        EXPECT_TRUE(projectile->Visual());
    }
    // Kinds without a projectile of their own give an empty reference, and so does the first
    // number past the last kind.
    EXPECT_FALSE(ObjectGenerator::CreateProjectile(Weapon::SnowExplosion));
    EXPECT_FALSE(ObjectGenerator::CreateProjectile(static_cast<Weapon>(ObjectGenerator::kWeaponKindCount)));
}

TEST_F(Projectiles, AnArrowPeaksAThirdOfItsFlightAboveTheLineHalfway) {
    const AutoRef<CBody> target = AddBody({900, 0, 0});
    const AutoRef<CBody> archer = AddBody({0, 0, 0}, Kind::TowerArcher);
    const Projectile arrow = Fire(Weapon::Arrow, ShotAt(target, archer));
    // 900 units at 1.5 per ms.
    EXPECT_FLOAT_EQ(arrow->TotalTime(), 600);

    Fly(*arrow, 300);
    EXPECT_NEAR(arrow->EmitPosition().x, 450, 1e-3);
    // Halfway, at 300 ms, the arrow is a third of 900 above the line between its ends.
    EXPECT_NEAR(arrow->EmitPosition().z, 300, 1);
    // Stops at 590 of 600 ms, when nothing may have been hit yet. The 20 ms after it carry the
    // arrow past its landing.
    Fly(*arrow, 290);
    EXPECT_EQ(MarkOf(target).hits, 0);
    Fly(*arrow, 20);
    EXPECT_TRUE(arrow->isObjectDeallocated());
    EXPECT_EQ(MarkOf(target).hits, 1);
}

TEST_F(Projectiles, AShortLobArcsHigherAndFliesSlower) {
    const AutoRef<CBody> target = AddBody({250, 0, 0});
    const AutoRef<CBody> tower = AddBody({0, 0, 0}, Kind::TowerFire);
    const Projectile ball = Fire(Weapon::FireBall, ShotAt(target, tower));
    // The speed grows with the distance: 0.1 + 250 * 0.5 / 500 = 0.35, and half of that is 0.175,
    // well under the 0.6 of the sheet. The flight then takes about 1429 ms.
    EXPECT_FLOAT_EQ(ball->Speed(), (0.1f + 250 * (0.6f - 0.1f) / 500) * 0.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<ArrowAnimatedEffect&>(*ball).CircleCoef(), 1.6f);
    EXPECT_NEAR(ball->TotalTime(), 250 / 0.175f, 0.01f);

    // Fired at its own feet it lands at once instead of dividing by nothing.
    const Projectile dropped = Fire(Weapon::FireBall, ShotAt(tower, tower));
    EXPECT_EQ(dropped->TotalTime(), 0);
    Fly(*dropped, 10);
    EXPECT_TRUE(dropped->isObjectDeallocated());
    // A division of zero by zero would leave a height that is not a number, which this catches.
    EXPECT_TRUE(std::isfinite(dropped->EmitPosition().z));
}

TEST_F(Projectiles, AShotLandsWhereItsTargetStoodButHitsItWhereverItIs) {
    const AutoRef<CBody> target = AddBody({300, 0, 0});
    const AutoRef<CBody> tower = AddBody({0, 0, 0}, Kind::TowerDecelerate);
    const Projectile shot = Fire(Weapon::DecelerateFire, ShotAt(target, tower));
    EXPECT_FLOAT_EQ(shot->TotalTime(), 200);

    // Moved after the shot was fired. At 190 of 200 ms the shot is at x 285 and still on y 0, so
    // it keeps to the old place, yet the hit reaches the target at its new one.
    MarkOf(target).SetPosition({300, 200, 0});
    Fly(*shot, 190);
    EXPECT_NEAR(shot->EmitPosition().x, 285, 1e-3);
    EXPECT_NEAR(shot->EmitPosition().y, 0, 1e-3);
    Fly(*shot, 20);
    EXPECT_EQ(MarkOf(target).hits, 1);
    ASSERT_EQ(MarkOf(target).attackers.size(), 1u);
    // The target is told of the tower as its attacker, not of the projectile.
    EXPECT_TRUE(MarkOf(target).attackers[0] == tower);
}

TEST_F(Projectiles, ASplashHitsEveryBodyInItsCircleOnceAndTheTargetNotAgain) {
    const AutoRef<CBody> target = AddBody({100, 100, 0});
    const AutoRef<CBody> near = AddBody({130, 100, 0});
    const AutoRef<CBody> nearToo = AddBody({100, 70, 0});
    const AutoRef<CBody> far = AddBody({300, 100, 0});
    const AutoRef<CBody> tower = AddBody({0, 0, 0}, Kind::TowerFire);
    // Puts every body in the pool, the target and the tower too. The tower stands about 141 from
    // the target, outside the circle of 50, while the two near bodies are 30 away.
    FillPool(Collision::PULL_UNITS);

    ObjectGenerator::Shot shot = ShotAt(target, tower);
    shot.splashRadius = 50;
    shot.splashPools.push_back(Collision::PULL_UNITS);
    const Projectile ring = Fire(Weapon::RingExplosion, shot);
    const int effectsBefore = EffectCount();
    // The ring has no speed, so it lands on its first update.
    Fly(*ring, 10);

    EXPECT_TRUE(ring->isObjectDeallocated());
    // The target lies in its own splash circle as well, so a second hit would show here as 2.
    EXPECT_EQ(MarkOf(target).hits, 1);
    EXPECT_EQ(MarkOf(near).hits, 1);
    EXPECT_EQ(MarkOf(nearToo).hits, 1);
    EXPECT_EQ(MarkOf(far).hits, 0);
    for (const auto& body : {target, near, nearToo}) {
        ASSERT_EQ(MarkOf(body).attackers.size(), 1u);
        EXPECT_TRUE(MarkOf(body).attackers[0] == tower);
    }
    // The ring's own particles are handed to the world to fade out.
    EXPECT_EQ(EffectCount(), effectsBefore + 1);
}

TEST_F(Projectiles, AShotAtATargetThatDiedInFlightStillLandsAndSplashes) {
    const AutoRef<CBody> target = AddBody({450, 0, 0});
    const AutoRef<CBody> beside = AddBody({450, 20, 0});
    const AutoRef<CBody> tower = AddBody({0, 0, 0}, Kind::TowerCrossbow);
    ObjectGenerator::Shot shot = ShotAt(target, tower);
    shot.splashRadius = 40;
    shot.splashPools.push_back(Collision::PULL_UNITS);
    const Projectile stone = Fire(Weapon::Stone, shot);
    FillPool(Collision::PULL_UNITS);
    // Killed only after the pool was filled, so the splash still finds the body there. Its mark no
    // longer counts hits, which leaves 0.
    MarkOf(target).SetLife(0);

    const int effectsBefore = EffectCount();
    // The flight takes 450 / 4.5 = 100 ms, so 200 leaves ample time to land.
    Fly(*stone, 200);
    EXPECT_TRUE(stone->isObjectDeallocated());
    EXPECT_EQ(MarkOf(target).hits, 0);
    EXPECT_EQ(MarkOf(beside).hits, 1);
    // Only the impact, where the stone came down: a stone's own picture ends with it.
    ASSERT_EQ(EffectCount(), effectsBefore + 1);
    // The newest effect is last in the list, and the count just checked shows that it is the
    // impact.
    const vector3d impact = CWorld::Instance()->Effects().back()->EmitPosition();
    // The stone covers up to 45 units in a frame of 10 ms, so the impact may lie that far from the
    // target.
    EXPECT_NEAR(impact.x, 450, 4.5f * 10);
}

TEST_F(Projectiles, ACancelledShotEndsWithoutHitOrImpact) {
    const AutoRef<CBody> target = AddBody({100, 0, 0});
    // Created without a shot, so its position and target have to be set by hand before it can be
    // cancelled.
    const Projectile held = ObjectGenerator::CreateProjectile(Weapon::FireBallDragonWeapon);
    held->EmitPosition({0, 0, 0});
    held->TargetBody(target);
    held->Cancel();
    const int effectsBefore = EffectCount();
    Fly(*held, 10);
    EXPECT_TRUE(held->isObjectDeallocated());
    EXPECT_EQ(EffectCount(), effectsBefore + 1);  // only its trail, fading
    // Cancelling also takes away the kind of impact, which for this weapon is otherwise
    // FireExplosionDragonEffect.
    EXPECT_EQ(held->ImpactEffectKind(), EnumEffect::None);
}

class Lightning : public Projectiles {
protected:
    // Three monsters in a row, all within the bolt's reach of each other.
    Lightning() {
        for (float x : {100.f, 140.f, 180.f}) monsters.push_back(AddBody({x, 0, 0}));
        shooter = AddBody({0, 0, 0}, Kind::TowerLightning);
        FillPool(Collision::PULL_UNITS);
    }

    // The radius of 300 covers the whole row, so the number of jumps is limited by the level and
    // not by distance.
    Projectile Strike(int level) {
        ObjectGenerator::Shot shot = ShotAt(monsters[0], shooter);
        shot.splashRadius = 300;
        shot.level = level;
        shot.splashPools.push_back(Collision::PULL_UNITS);
        return Fire(Weapon::Lightning, shot);
    }
    // Updates the world in whole frames of 16 ms and rounds up, so 500 becomes 32 frames or 512
    // ms.
    static void Run(int ms) {
        for (int elapsed = 0; elapsed < ms; elapsed += 16) CWorld::Instance()->update(16);
    }
    int TotalHits() const {
        int hits = 0;
        for (const auto& monster : monsters) hits += MarkOf(monster).hits;
        return hits;
    }

    std::vector<AutoRef<CBody>> monsters;
    AutoRef<CBody> shooter;
};

TEST_F(Lightning, StrikesOnItsFirstUpdateAndStaysVisibleForHalfASecond) {
    const Projectile bolt = Strike(0);
    Run(16);
    EXPECT_EQ(MarkOf(monsters[0]).hits, 1);
    EXPECT_FALSE(bolt->isObjectDeallocated());
    // Together with the first frame this makes 528 ms, just beyond the half second for which the
    // bolt is shown.
    Run(500);
    EXPECT_TRUE(bolt->isObjectDeallocated());
    // At level 0 the bolt does not jump, so the first monster's hit is the only one.
    EXPECT_EQ(TotalHits(), 1);
}

TEST_F(Lightning, JumpsAsOftenAsItsLevelAndNeverStrikesABodyTwice) {
    // Fixed seeds choose different links along the row; every chain must still strike each monster once.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Math::SetRandomSeed(seed);
        Math::InitStatictic();
        // Every seed starts with fresh marks, as the hits and lost life of the last chain would
        // otherwise carry over.
        for (const auto& monster : monsters) {
            MarkOf(monster).hits = 0;
            MarkOf(monster).SetLife(100);
        }
        // The world refills its pools from its own units, of which this range has none.
        Collision::ObjectCollisionManager::Instance()->Clear();
        FillPool(Collision::PULL_UNITS);
        // The returned reference is dropped, as the world keeps the bolt going by itself.
        Strike(2);
        // Four frames are enough for the first strike and both jumps.
        Run(64);
        for (const auto& monster : monsters) EXPECT_EQ(MarkOf(monster).hits, 1);
        // Outlasts the bolt, so the total shows that no late strike was added and the next seed
        // starts without it.
        Run(600);
        EXPECT_EQ(TotalHits(), 3);
    }
}

}  // namespace
}  // namespace WeaponTesting
