// The kinds of particle effect that the effect factory makes.
#pragma once

namespace ObjectGenerator {

// Numbers the particle effects from 0 without gaps, because the effect factory uses the value as a
// row index into its recipes. A new kind needs a recipe at the same place in that table, or the
// factory does not compile.
enum class EnumEffect {
    None,
    Arrow,
    Clouds,
    FailGame,
    BloodEffect,
    Lightning,
    LightningSmall,
    LightningExplosion,
    Explosion,
    BigExplosion,
    RingExplosion,
    FireBall,
    SnowBall,
    SnowBallTwist,
    SnowExplosion,
    SaluteExplosion,
    SnowBallTwistExplosion,
    DecelerateFire,
    DecelerateExplosion,
    DecelerateWeapon,
    DirtEffect,
    TowerExplosionSmokeEffect,
    TowerUpdateEffect,
    TowerFireDestructionEffect,
    TowerDirtDestructionEffect,
    TowerDecelerateDestructionEffect,
    StoneEffect,
    StoneDeathEffect,
    CodFenceEffect,
    FireDragon,
    FireBallDragonEffect,
    FireExplosionDragonEffect,
    DragonDeathEffect,
};

// Derived from the last enumerator, so a kind added after DragonDeathEffect has to take its place
// here.
inline constexpr int kEffectKindCount = static_cast<int>(EnumEffect::DragonDeathEffect) + 1;

}  // namespace ObjectGenerator
