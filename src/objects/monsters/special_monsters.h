// The walkers and shooters with a trick of their own: lightning shamans, kamikazes, the werewolf and the mega boss.
#pragma once

#include "objects/monsters/archer_controller.h"
#include "particles/effect_kind.h"

// Crackles with lightning, and his bolts jump from building to building.
class ShamanMegaBossController : public ArcherController {
public:
    void update(int ms) override;
    void SetLevel(int level) override;

    int LevelOfWeapon() const { return weaponLevel_; }
    void LevelOfWeapon(int level) { weaponLevel_ = level; }

protected:
    void FreeWeaponToTargetImp(ParticleEngine::AnimatedEffect& projectile) override;

private:
    void AddBodyBolt();

    int boltTime_ = 0;
    int weaponLevel_ = 0;
};

// Explodes on the first thing that blocks him, or when he is killed.
class KamikazeController : public MonsterController {
public:
    explicit KamikazeController(ObjectGenerator::EnumEffect explosionKind = ObjectGenerator::EnumEffect::Explosion)
        : explosionKind_(explosionKind) {}

    void GoToDeathState() override;

protected:
    bool IsAllowAttackObject(const ObjectIntersectType& /*blocker*/) override { return true; }
    void GoToAttackTheTower() override { GoToDeathState(); }

private:
    ObjectGenerator::EnumEffect explosionKind_;
};

class KamikadzeBossController : public KamikazeController {
public:
    KamikadzeBossController() : KamikazeController(ObjectGenerator::EnumEffect::BigExplosion) {}
};

// Can be hurt only while he attacks.
class WerewolfController : public MonsterController {
public:
    bool isCanBeAttacked() override { return IsAttackTheTowerState() && MonsterController::isCanBeAttacked(); }
};

// Walks almost straight for the gate and smashes whatever is in the way.
class MegaBossController : public MonsterController {
public:
    void update(int ms) override;

protected:
    float PutWeightToDirection(std::span<DirectionChoice::Candidate> candidates) override;
    bool IsAllowAttackObject(const ObjectIntersectType& /*blocker*/) override { return true; }
    // He trails no fire: the game has no such effect to give him, so he keeps no handle to one nor steps to steer it.
};
