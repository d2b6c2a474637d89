/*
 * Builds projectiles by kind and sets them on their way. FireProjectile asks the factory singleton
 * for the kind, the creator table picks the function that builds visual and projectile,
 * LaunchProjectile copies the shot into it, and ShowInWorld receives the result. Lightning goes
 * through the same table again for each jump of its chain. The creators differ mainly in flight
 * class, speed, impact effect and whether the visual outlives the projectile.
 */
#include "objects/weapons/weapon_factory.h"

#include "objects/world_effects.h"

namespace ObjectGenerator {
namespace {

using namespace ParticleEngine;
using Projectile = AutoRef<BaseParticleManager>;

// How a kind flies and lands. A speed of 0 lands on the first update; the breath is never started and needs none.
struct WeaponSheet {
    EnumEffect visual;
    bool releaseVisualOnDeath;
    float speed;
    EnumEffect impact;
};

AutoRef<BaseParticleManager> MakeVisual(EnumEffect kind, const Model::BasePropertyProcessor* data) {
    const auto* effects = AbstractEffectFactory::Instance();
    return effects ? effects->Create(kind, data) : AutoRef<BaseParticleManager>{};
}

template <class T>
AutoRef<T> Make(const WeaponSheet& sheet, const Model::BasePropertyProcessor* data) {
    const auto projectile = MakeRef<T>(data, MakeVisual(sheet.visual, data), sheet.releaseVisualOnDeath);
    projectile->Speed(sheet.speed);
    projectile->ImpactEffectKind(sheet.impact);
    // Without this the first update would remove the projectile before it could fly or land.
    projectile->Active(true);
    return projectile;
}

Projectile MakeLinear(const WeaponSheet& sheet, const Model::BasePropertyProcessor* data) {
    return Make<LinearAnimatedEffect>(sheet, data);
}

// Sets no speed, because lightning's lifetime is a constant. The chain kind is what each jump
// creates; both callers pass their own kind, so a small bolt goes on as a small bolt.
Projectile MakeBolt(EnumEffect visual, EnumWeapon chain, const Model::BasePropertyProcessor* data) {
    const auto bolt = MakeRef<LightningAnimatedEffect>(data, MakeVisual(visual, data), chain);
    bolt->ImpactEffectKind(EnumEffect::LightningExplosion);
    bolt->Active(true);
    return bolt;
}

}  // namespace

Projectile DefaultWeaponFactory::CreateNone(const Model::BasePropertyProcessor* data) {
    // Inactive, so it removes itself on its first update.
    return MakeRef<LinearAnimatedEffect>(data, MakeVisual(EnumEffect::None, nullptr), false);
}

// With MinDist left at 0, short shots are neither raised nor slowed. A shot over 600 units takes
// 400 ms and its arc peaks about 200 above the straight line.
Projectile DefaultWeaponFactory::CreateArrow(const Model::BasePropertyProcessor* data) {
    const auto arrow = Make<ArrowAnimatedEffect>({EnumEffect::Arrow, false, 1.5f, EnumEffect::None}, data);
    arrow->SetCircleCoef(1.f / 3);
    return arrow;
}

Projectile DefaultWeaponFactory::CreateExplosion(const Model::BasePropertyProcessor* data) {
    // Nothing fires it. Its visual runs, but the projectile itself stays inactive and ends on its first update.
    const AutoRef<BaseParticleManager> visual = MakeVisual(EnumEffect::Explosion, data);
    if (visual) visual->Active(true);
    return MakeRef<LinearAnimatedEffect>(data, visual, false);
}

// Speed 0 gives a lifetime of 0, so the hit and the splash come on the first update, when the
// visual also passes to the world.
Projectile DefaultWeaponFactory::CreateRingExplosion(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::RingExplosion, true, 0, EnumEffect::None}, data);
}

Projectile DefaultWeaponFactory::CreateLightning(const Model::BasePropertyProcessor* data) {
    return MakeBolt(EnumEffect::Lightning, EnumWeapon::Lightning, data);
}

Projectile DefaultWeaponFactory::CreateLightningSmall(const Model::BasePropertyProcessor* data) {
    return MakeBolt(EnumEffect::LightningSmall, EnumWeapon::LightningSmall, data);
}

// From 500 units up the speed and coefficient stay as set: 1000 units take about 1667 ms and peak
// near 800. At 100 units the coefficient becomes 4 and the speed (0.1 + 100 * 0.5 / 500) * 0.5 =
// 0.1, so the lob lasts 1000 ms.
Projectile DefaultWeaponFactory::CreateFireBall(const Model::BasePropertyProcessor* data) {
    const auto ball = Make<ArrowAnimatedEffect>({EnumEffect::FireBall, true, 0.6f, EnumEffect::Explosion}, data);
    ball->SetCircleCoef(0.8f);
    ball->MinDist(500);
    ball->MinVel(0.1f);
    return ball;
}

Projectile DefaultWeaponFactory::CreateFireDragon(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::FireDragon, true, 0, EnumEffect::None}, data);
}

Projectile DefaultWeaponFactory::CreateFireBallDragonWeapon(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::FireBallDragonEffect, true, 0.5f, EnumEffect::FireExplosionDragonEffect}, data);
}

Projectile DefaultWeaponFactory::CreateSnowBall(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::SnowBall, true, 0.5f, EnumEffect::SnowExplosion}, data);
}

Projectile DefaultWeaponFactory::CreateSnowBallTwist(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::SnowBallTwist, true, 0.5f, EnumEffect::SnowBallTwistExplosion}, data);
}

Projectile DefaultWeaponFactory::CreateDecelerateFire(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::DecelerateFire, true, 1.5f, EnumEffect::DecelerateExplosion}, data);
}

Projectile DefaultWeaponFactory::CreateSnowExplosion(const Model::BasePropertyProcessor*) { return {}; }

// The visual is not released, so it ends with the stone and the impact effect takes its place; 900
// units take 200 ms.
Projectile DefaultWeaponFactory::CreateStone(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::StoneEffect, false, 4.5f, EnumEffect::StoneDeathEffect}, data);
}

Projectile DefaultWeaponFactory::CreateTowerUpdate(const Model::BasePropertyProcessor* data) {
    return MakeLinear({EnumEffect::TowerUpdateEffect, true, 0.15f, EnumEffect::None}, data);
}

// The order has to match the numbers Index gives for EnumWeapon, because Create uses them as
// positions. A new kind needs its creator at the same place; a list shorter than kWeaponKindCount
// still compiles and leaves null pointers at the end, which Create would call.
AbstractWeaponFactory::AbstractWeaponFactory()
    : creators{
          &DefaultWeaponFactory::CreateNone,
          &DefaultWeaponFactory::CreateArrow,
          &DefaultWeaponFactory::CreateExplosion,
          &DefaultWeaponFactory::CreateRingExplosion,
          &DefaultWeaponFactory::CreateLightning,
          &DefaultWeaponFactory::CreateLightningSmall,
          &DefaultWeaponFactory::CreateFireBall,
          &DefaultWeaponFactory::CreateFireDragon,
          &DefaultWeaponFactory::CreateFireBallDragonWeapon,
          &DefaultWeaponFactory::CreateSnowBall,
          &DefaultWeaponFactory::CreateSnowBallTwist,
          &DefaultWeaponFactory::CreateDecelerateFire,
          &DefaultWeaponFactory::CreateSnowExplosion,
          &DefaultWeaponFactory::CreateStone,
          &DefaultWeaponFactory::CreateTowerUpdate,
      } {}

AutoRef<AnimatedEffect> AbstractWeaponFactory::Create(EnumWeapon kind, const Model::BasePropertyProcessor* data) const {
    const int index = Index(kind);
    if (index < 0 || index >= kWeaponKindCount) return {};
    return DynamicAutoRef<AnimatedEffect>::cast(creators[index](data));
}

// Both ends and the speed have to be set before CalculateLife, which measures between them; an arc
// also takes its start from EmitPosition. CalculateLife does not read the values set after it, so
// their order is free.
void LaunchProjectile(AnimatedEffect& projectile, const Shot& shot) {
    projectile.EmitPosition(shot.from);
    projectile.TargetBodyPosition(shot.to);
    projectile.TargetObjectPosition(shot.targetPosition);
    projectile.onFreeEffect();
    projectile.TargetBody(shot.target);
    projectile.Hit(shot.hit);
    projectile.Started(true);
    projectile.CalculateLife();
    projectile.ShooterBody(shot.shooter);
    projectile.RadiusOfAttack(shot.splashRadius);
    projectile.Level(shot.level);
    projectile.SetSplashPools(shot.splashPools);
}

AutoRef<AnimatedEffect> CreateProjectile(EnumWeapon kind, const Model::BasePropertyProcessor* data) {
    const auto* factory = AbstractWeaponFactory::Instance();
    return factory ? factory->Create(kind, data) : AutoRef<AnimatedEffect>{};
}

// The launch comes before ShowInWorld, so the world does not receive a shot that still lacks its
// lifetime or target.
AutoRef<AnimatedEffect> FireProjectile(EnumWeapon kind, const Shot& shot, const Model::BasePropertyProcessor* data) {
    AutoRef<AnimatedEffect> projectile = CreateProjectile(kind, data);
    if (!projectile) return {};
    LaunchProjectile(*projectile, shot);
    ShowInWorld(projectile);
    return projectile;
}

}  // namespace ObjectGenerator
