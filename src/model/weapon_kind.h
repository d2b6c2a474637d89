// The kinds of projectile that towers and monsters fire.
#pragma once

namespace ObjectGenerator {

enum class EnumWeapon : int {
    None,
    Arrow,
    Explosion,
    RingExplosion,
    Lightning,
    LightningSmall,
    FireBall,
    FireDragon,
    FireBallDragonWeapon,
    SnowBall,
    SnowBallTwist,
    DecelerateFire,
    SnowExplosion,
    Stone,
    TowerUpdate,
};

constexpr int Index(EnumWeapon kind) { return static_cast<int>(kind); }
constexpr int kWeaponKindCount = Index(EnumWeapon::TowerUpdate) + 1;

}  // namespace ObjectGenerator
