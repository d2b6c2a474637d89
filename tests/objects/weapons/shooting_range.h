// A range on which projectiles fly between plain bodies: the real world, weapon factory and collision pools, with
// effects on a flat scene and no pictures. The bodies count the hits that they take and who they were told attacked
// them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/weapons/weapon_factory.h"
#include "particles/effect_stage.h"
#include "support/platform_fixture.h"

namespace WeaponTesting {

class Mark : public BaseController {
public:
    void update(int /*ms*/) override {}
    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    bool IsDeathState() const override { return life_ < 1; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>& attacker) override { attackers.push_back(attacker); }

    int hits = 0;
    std::vector<WeakRef<CBody>> attackers;
};

class ShootingRange : public Testing::PlatformTest {
protected:
    using Kind = ObjectGenerator::EnumCBody;
    using Weapon = ObjectGenerator::EnumWeapon;
    using Projectile = AutoRef<ParticleEngine::AnimatedEffect>;

    ShootingRange();
    ~ShootingRange() override;

    // A body with 100 life at `at`, in the world.
    AutoRef<CBody> AddBody(vector3d at, Kind kind = Kind::OrcWarrior, int life = 100);
    static Mark& MarkOf(const AutoRef<CBody>& body) { return dynamic_cast<Mark&>(*body->GetController()); }
    // Puts every body that can be attacked into `pool`, where it stands now.
    void FillPool(Collision::ID_TYPE_OF_COLLISION_PULL pool) const;

    // A shot of 10 damage from `shooter` at `target`, aimed at where it stands.
    static ObjectGenerator::Shot ShotAt(const AutoRef<CBody>& target, const AutoRef<CBody>& shooter);
    // Steps the projectile alone, in frames.
    static void Fly(ParticleEngine::AnimatedEffect& projectile, int ms, int frameMs = 10);
    static int EffectCount();

    ParticleEngine::FlatScene scene;
    std::vector<AutoRef<CBody>> bodies;

private:
    std::optional<ParticleEngine::EffectScene::Substitution> substitution_;
};

}  // namespace WeaponTesting
