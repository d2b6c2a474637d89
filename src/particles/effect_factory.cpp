/*
 * Builds particle effects from a table with one recipe per kind. Create looks up the row, calls
 * its maker, then lays the row's emission, direction and sound over what the constructor set. The
 * kind serves as the row index, so a compile-time check holds the table to the order of
 * EnumEffect.
 */
#include "particles/effect_factory.h"

#include <climits>
#include <optional>

#include "particles/pool/none_effect.h"
#include "particles/pool/per_device.h"
#include "particles/screen/fail_game_effect.h"
#include "particles/screen/salute_explosion.h"
#include "particles/weapons/decelerate_tower.h"
#include "particles/weapons/dragon_fire.h"
#include "particles/weapons/explosions.h"
#include "particles/weapons/fire_tower.h"
#include "particles/weapons/flying_sprites.h"
#include "particles/weapons/lightning.h"
#include "particles/weapons/shaman_magic.h"
#include "particles/world/blood_effect.h"
#include "particles/world/clouds.h"
#include "particles/world/fragments.h"
#include "particles/world/tower_debris.h"
#include "particles/world/tower_dust.h"
#include "sound/sound_catalogue.h"

namespace ObjectGenerator {
namespace {

using namespace ParticleEngine;
using enum EnumEffect;
using Effect = AutoRef<BaseParticleManager>;

// Gives the effect classes makers of one signature, so that the table can hold plain function
// pointers.
template <class T>
Effect Make(const Properties* data) {
    return MakeRef<T>(data);
}

// The width is a template argument because a plain function pointer cannot carry it along; each
// width yields a function of its own.
template <int kHalfWidth>
Effect MakeBolt(const Properties* data) {
    const auto bolt = MakeRef<pLightning>(data);
    bolt->WidthFactor(kHalfWidth);
    return bolt;
}

struct Emission {
    PerDevice<float> rate;  // particles per second; for a bolt, milliseconds between two shapes
    PerDevice<int> count;   // particles; for a bolt, milliseconds of life
};

// A part left empty leaves the effect as its constructor made it.
struct Recipe {
    EnumEffect kind;
    Effect (*make)(const Properties*);
    std::optional<Emission> emission{};
    std::optional<vector3d> direction{};
    std::optional<Sound::SoundType> sound{};
};

// Emits until it is told to stop.
constexpr Emission Stream(PerDevice<float> rate, int count = 200'000'000) { return {rate, count}; }
// Emits everything in its first update.
constexpr Emission Burst(PerDevice<int> count, float rate = 20'000) { return {rate, count}; }

// A new shape every 25 to 50 ms, over a life of 1,000,000 ms, which is nearly 17 minutes.
constexpr Emission kBolt{{25, 37.5f, 50}, 1'000'000};
constexpr vector3d kUp{0, 0, 1};
constexpr vector3d kDown{0, 0, -1};
constexpr vector3d kDownwind{100, 127, 450};

// Row n must describe the kind with value n. Count divided by rate tells how long an effect emits:
// Explosion releases 32 particles at 128 per second in a quarter of a second, while a burst of 32
// at 20,000 per second is out in 1.6 ms. A stream of 200,000,000 at 64 per second would take more
// than a month, so in practice it does not run dry.
constexpr Recipe kRecipes[] = {
    {None, Make<pNone>},
    {Arrow, Make<ArrowEffect>},
    {Clouds, Make<pClouds>, Stream(0.2f, 2'000'000'000)},
    {FailGame, Make<pFailGameEffect>, Stream({128, 192, 256}, 2'000'000'000)},
    {BloodEffect, Make<pBloodEffect>, Burst({20, 30, 40}, 10'000)},
    {Lightning, MakeBolt<10>, kBolt, {}, Sound::SFX_Lightning_Created},
    {LightningSmall, MakeBolt<6>, kBolt, {}, Sound::SFX_Lightning_Created},
    {LightningExplosion, Make<pLightningExplosion>, Burst({16, 24, 32}), kUp},
    {Explosion, Make<pExplosion>, Emission{128, {32, 48, 64}}, {}, Sound::SFX_Explosion_Created},
    {BigExplosion, Make<pBigExplosion>, Emission{256, {256, 384, 512}}, {}, Sound::SFX_Explosion_Created},
    {RingExplosion, Make<pRingExplosion>, Stream({16, 24, 32}, 2'000'000), kUp},
    {FireBall, Make<pFireBall>, Stream({25, 37.5f, 50})},
    {SnowBall, Make<pSnowBall>, Stream({12.5f, 18.75f, 25})},
    {SnowBallTwist, Make<pSnowBallTwist>, Stream({12.5f, 18.75f, 25})},
    {SnowExplosion, Make<pSnowExplosion>, Burst({16, 24, 32}), kUp},
    {SaluteExplosion, Make<pSaluteExplosion>, Burst({16, 24, 32}), kUp},
    {SnowBallTwistExplosion, Make<pSnowBallTwistExplosion>, Burst({25, 37, 50}), kUp},
    {DecelerateFire, Make<pDecelerateFireEffect>, Stream({32, 48, 64})},
    {DecelerateExplosion, Make<pDecelerateExplosionEffect>, Burst({32, 48, 64}, 30'000), kUp,
     Sound::SFX_Explosion_Decelerate_Created},
    {DecelerateWeapon, Make<pDecelerateWeaponEffect>, Stream({5, 7.5f, 10}), kUp},
    {DirtEffect, Make<pDirtEffect>, Stream({20, 30, 40})},
    {TowerExplosionSmokeEffect, Make<pTowerExplosionSmoke>, Emission{{256, 384, 512}, {48, 72, 96}},
     vector3d{-1, -1, 5}},
    {TowerUpdateEffect, Make<pTowerUpdateLines>, Stream({32, 48, 64}, INT_MAX)},
    {TowerFireDestructionEffect, Make<pTowerFireDestruction>, Stream(0), kDownwind},
    {TowerDirtDestructionEffect, Make<pTowerDirtDestruction>, Stream(0), kDownwind},
    {TowerDecelerateDestructionEffect, Make<pTowerDecelerateDestruction>, Stream(0), kDownwind},
    {StoneEffect, Make<pStoneEffect>},
    {StoneDeathEffect, Make<pStoneDeathEffect>, Burst({2, 3, 4}), kUp, Sound::SFX_Die_Created},
    {CodFenceEffect, Make<pCodFenceEffect>, Burst({3, 4, 6}), kUp},
    {FireDragon, Make<pFireDragon>, Stream({30, 45, 60})},
    {FireBallDragonEffect, Make<pFireBallDragon>, Stream({13, 19.5f, 26})},
    {FireExplosionDragonEffect, Make<pFireExplosionDragon>, Burst({16, 24, 32}), kUp},
    {DragonDeathEffect, Make<pDragonDeathEffect>, Burst({15, 22, 30}), kDown},
};

// Catches a missing, doubled or misplaced row: without the one for BloodEffect, Lightning with its
// value 5 would meet index 4. The final comparison finds rows missing at the end, which the loop
// cannot notice.
constexpr bool IsIndexedByKind() {
    int index = 0;
    for (const Recipe& recipe : kRecipes) {
        if (static_cast<int>(recipe.kind) != index++) return false;
    }
    return index == kEffectKindCount;
}
static_assert(IsIndexedByKind());

}  // namespace

// `kind` must be one of the listed enumerators, as it indexes the table directly.
AutoRef<BaseParticleManager> AbstractEffectFactory::Create(EnumEffect kind, const Properties* data) const {
    const Recipe& recipe = kRecipes[static_cast<int>(kind)];
    const Effect effect = recipe.make(data);
    // None yields a real object rather than null, but one that starts inactive and so counts as
    // finished.
    effect->Active(kind != None);
    if (recipe.emission) {
        effect->SpeedOfEmit(recipe.emission->rate.ForThisDevice());
        effect->RemainingCountOfEmmit(recipe.emission->count.ForThisDevice());
    }
    if (recipe.direction) effect->EmitDirection(*recipe.direction);
    // The base class holds the sound back until the effect has a position, which the caller
    // usually gives it after Create has returned.
    if (recipe.sound) {
        const auto sounds = MakeRef<Sound::SoundActionHelperImp<EffectSoundActionCount>>();
        sounds->SetSoundToAction(EffectSoundCreated, {*recipe.sound});
        effect->SetSoundActionHelper(sounds);
    }
    return effect;
}

}  // namespace ObjectGenerator
