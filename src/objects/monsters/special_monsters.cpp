/*
 * Gives three monsters their own behaviour on top of the shared walker and archer code. The update
 * and death overrides do their own part and also run the base class's. The shaman's weapon level,
 * taken from his level data, decides both how many bolts play over his body and how strong his
 * projectile's impact looks. The kamikaze deals his damage on the way into the death state, and
 * the mega boss weights his choice of direction heavily towards the first candidate.
 */
#include "objects/monsters/special_monsters.h"

#include "core/random.h"
#include "model/properties.h"
#include "objects/body.h"
#include "objects/weapons/animated_effect.h"
#include "objects/world_effects.h"
#include "particles/effect_factory.h"
#include "particles/particle_effect_utils.h"
#include "particles/weapons/lightning.h"

// The shaman mega boss

namespace {

// The boss crackles in bursts: a new set of bolts every 30 ms, each living 200 ms.
constexpr int kBoltPeriodMs = 29;
constexpr int kBoltLifeMs = 200;
constexpr int kBoltSegmentsLevel = 4;
constexpr float kBoltReshapeMs = 50;

}  // namespace

void ShamanMegaBossController::SetLevel(int level) {
    ArcherController::SetLevel(level);
    weaponLevel_ = levelData_.Current().weaponLevel;
}

void ShamanMegaBossController::update(int ms) {
    pathFinderType_ = PathFinderMain;
    PlayAction(UnitSoundMove);
    ArcherController::update(ms);

    boltTime_ += ms;
    // The count restarts from zero and drops the excess, so with 16 ms frames a burst comes every
    // 32 ms.
    if (boltTime_ <= kBoltPeriodMs) return;
    boltTime_ = 0;
    if (Layer() == nullptr || weaponLevel_ <= 1) return;
    // Two levels buy one bolt: level 5 gives two, and level 1 has already returned with none.
    for (int bolt = 0; bolt < weaponLevel_ / 2; ++bolt) AddBodyBolt();
}

void ShamanMegaBossController::AddBodyBolt() {
    using ParticleEngine::ParticleEffectUtils::GetRandonPositionInBody;
    if (!body_) return;
    const vector3d from = GetRandonPositionInBody(body_, true);
    const vector3d to = GetRandonPositionInBody(body_, true);
    const float beyondFrom = Math::RandomFloat();
    const float beyondTo = Math::RandomFloat();

    // Each bolt reaches past both points, by up to their distance.
    const auto bolt = MakeRef<ParticleEngine::pLightning>(nullptr);
    bolt->Active(true);
    bolt->SetLevel(kBoltSegmentsLevel);
    // If the points lie at 0 and 10 on a line, with beyondTo 0.2 and beyondFrom 0.5, the bolt runs
    // from -5 to 12.
    bolt->EmitDirection(to + (to - from) * beyondTo);
    bolt->EmitPosition(from + (from - to) * beyondFrom);
    bolt->RemainingCountOfEmmit(kBoltLifeMs);
    bolt->WidthFactor(4 + 2 * Math::RandomFloat());
    bolt->SpeedOfEmit(kBoltReshapeMs);
    ShowInWorld(bolt);
}

void ShamanMegaBossController::FreeWeaponToTargetImp(ParticleEngine::AnimatedEffect& projectile) {
    // The impact grows with the boss's level.
    projectile.Level(weaponLevel_);
}

// The kamikaze

void KamikazeController::GoToDeathState() {
    if (targetBody_) Strike(*targetBody_);
    Splash();

    const ObjectGenerator::AbstractEffectFactory* effects = ObjectGenerator::AbstractEffectFactory::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (effects != nullptr && body) {
        ObjectGenerator::UserData bag(4);
        bag.SetFloatProperty(radiusProperty, splashRadius_);
        bag.SetIntProperty(levelProperty, 0);
        if (const auto explosion = effects->Create(explosionKind_, &bag)) {
            explosion->EmitPosition(body->BodyCoordinate(ComplexAnimationType::Body, true));
            ShowInWorld(explosion);
        }
    }
    // Comes last, after the strike and the explosion have used the target and the body.
    MonsterController::GoToDeathState();
}

// The mega boss

void MegaBossController::update(int ms) {
    pathFinderType_ = PathFinderMain;
    PlayAction(UnitSoundMove);
    MonsterController::update(ms);
}

// Needs at least two candidates, with the preferred one first. Each later weight is 5 to 10
// percent of the one before: 5000 may be followed by 375 and then 28, which gives the first about
// 93 percent of the total.
float MegaBossController::PutWeightToDirection(std::span<DirectionChoice::Candidate> candidates) {
    // He takes the best way about nine times in ten.
    const auto share = [] { return 0.05f + Math::RandomFloat() * 0.05f; };
    candidates[0].probability = (0.8f + Math::RandomFloat() * 0.40000004f) * 5000;
    candidates[1].probability = candidates[0].probability * share();
    candidates[0].walkTime = DrawWalkTime(1000);
    candidates[1].walkTime = DrawWalkTime(900);
    for (std::size_t k = 2; k < candidates.size(); ++k) {
        candidates[k].probability = candidates[k - 1].probability * share();
        candidates[k].walkTime = DrawWalkTime(800);
    }
    float total = 0;
    for (const DirectionChoice::Candidate& candidate : candidates) total += candidate.probability;
    // The weights do not add up to a fixed number, so a draw has to be scaled by this sum.
    return total;
}
