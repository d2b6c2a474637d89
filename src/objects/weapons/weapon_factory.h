// Makes projectiles by kind, and fires them. Towers, shooting monsters, dragons and defenders all fire through
// FireProjectile (or LaunchProjectile, for one already in the hand), so every shot is set up the same way.
#pragma once

#include <array>

#include "core/singleton.h"
#include "model/weapon_kind.h"
#include "objects/weapons/animated_effect.h"
#include "particles/effect_factory.h"

namespace ObjectGenerator {

// The optional settings of a shot: `levelProperty`, `sizeFactorProperty`, and whatever the visuals read.
class WeaponData : public UserData {
public:
    using UserData::UserData;
};

using WeaponCreator = AutoRef<ParticleEngine::BaseParticleManager> (*)(const Model::BasePropertyProcessor* data);

// One creator per kind. Each makes the visual with the same data, and all but None and Explosion start active.
class DefaultWeaponFactory {
public:
    static AutoRef<ParticleEngine::BaseParticleManager> CreateNone(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateArrow(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateExplosion(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateRingExplosion(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateLightning(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateLightningSmall(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateFireBall(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateFireDragon(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateFireBallDragonWeapon(
        const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateSnowBall(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateSnowBallTwist(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateDecelerateFire(const Model::BasePropertyProcessor* data);
    // Makes nothing.
    static AutoRef<ParticleEngine::BaseParticleManager> CreateSnowExplosion(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateStone(const Model::BasePropertyProcessor* data);
    static AutoRef<ParticleEngine::BaseParticleManager> CreateTowerUpdate(const Model::BasePropertyProcessor* data);
};

class AbstractWeaponFactory : public IUnknownObject, public SingletonBase<AbstractWeaponFactory> {
public:
    AbstractWeaponFactory();

    // Empty for a kind that makes nothing, and for a kind out of range.
    AutoRef<ParticleEngine::AnimatedEffect> Create(EnumWeapon kind,
                                                   const Model::BasePropertyProcessor* data = nullptr) const;

    // By kind.
    std::array<WeaponCreator, kWeaponKindCount> creators;
};

// A shot as the shooter aims it.
struct Shot {
    vector3d from;            // where the projectile leaves the shooter
    vector3d to;              // where its flight ends
    vector3d targetPosition;  // where the target stands: the centre of the splash
    AutoRef<CBody> target;
    AutoRef<CBody> shooter;
    Model::HitCharacteristic hit;
    float splashRadius = 0;
    int level = 0;
    ParticleEngine::AnimatedEffect::SplashPools splashPools;
};

// Sets a projectile that already exists on its way. It is not handed to the world here.
void LaunchProjectile(ParticleEngine::AnimatedEffect& projectile, const Shot& shot);
// Makes a projectile of `kind` with `data`, launches it, and hands it to the world and the renderer. Empty when the
// kind makes nothing or there is no factory.
AutoRef<ParticleEngine::AnimatedEffect> FireProjectile(EnumWeapon kind, const Shot& shot,
                                                       const Model::BasePropertyProcessor* data = nullptr);
// Makes a projectile of `kind` without launching or showing it.
AutoRef<ParticleEngine::AnimatedEffect> CreateProjectile(EnumWeapon kind,
                                                         const Model::BasePropertyProcessor* data = nullptr);

}  // namespace ObjectGenerator
