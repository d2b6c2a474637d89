// Projectiles. Every shot is a particle effect carried from the shooter to a point near its target; when its flight
// time is spent it hits the target, splashes the bodies round it and leaves an impact effect where it landed.
#pragma once

#include <set>

#include "core/static_array.h"
#include "game/field/collision_shapes.h"
#include "game/field/object_collision_manager.h"
#include "model/characteristics.h"
#include "particles/base_particle_manager.h"
#include "particles/effect_kind.h"

class BaseController;
class CBody;

namespace ParticleEngine {

class AnimatedEffect : public BaseParticleManager, public Collision::FastObjectCollisionDetectionDelegate {
public:
    using SplashPools = StaticArray<Collision::ID_TYPE_OF_COLLISION_PULL, 2>;

    // What the shot carries to its target.
    struct ObjectData {
        ObjectData() = default;
        ObjectData(const ObjectData&) = default;
        ObjectData& operator=(const ObjectData&) = default;
        ~ObjectData();

        AutoRef<CBody> targetBody;
        AutoRef<CBody> shooterBody;     // its kind chooses what the splash may hit; those hit turn on it
        vector3d targetObjectPosition;  // where the target stood when the shot was fired: the centre of the splash
        Model::HitCharacteristic hit;
        vector3d targetBodyPosition;  // where the flight ends
        float radiusOfAttack = 0;     // of the splash; 0 for none
        SplashPools splashPools;
        int level = 0;  // the shooter's upgrade level; for lightning, the jumps left
    };

    // The visual is drawn relative to the projectile. With `releaseVisualOnDeath` it is handed to the world when the
    // projectile ends, so that its particles fade out in place; otherwise it ends with the projectile.
    AnimatedEffect(const Properties* data, const AutoRef<BaseParticleManager>& visual, bool releaseVisualOnDeath);
    ~AnimatedEffect() override;

    virtual void TargetBodyPosition(vector3d position) { data_.targetBodyPosition = position; }
    vector3d TargetBodyPosition() const { return data_.targetBodyPosition; }
    // Sets the flight time from the distance and the speed.
    virtual void CalculateLife() = 0;
    // A body in the splash.
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    virtual void RadiusOfAttack(float radius) { data_.radiusOfAttack = radius; }
    // The impact: its sound and effect, and the hand-over of the visual.
    virtual void AfterDeath();
    // The hit on the target, and the splash.
    virtual void OnDeathEffect();
    // Ends the flight once its time is spent.
    virtual void DeathWeaponCondition();
    virtual void updateState(int ms) = 0;

    void FreeResources() override;
    void onFreeEffect() override;
    bool isObjectDeallocated() const override { return deallocated_; }
    void update(int ms) override;
    bool IsUpdatable() const override;
    void SetProperty(const Properties* data) override;

    int getIDTexture() const override;
    const vector2d<float>* getVertexs(int first) override;
    const std::uint16_t* getQuadList(int first) const override;
    const vector2d<float>* getUVs(int first) const override;
    const Colour* GetColors(int first) const override;
    std::int16_t* GetZDeph(int firstQuad) const override;
    int getNumberOfVertexs() const override;
    int getNumberOfQuadList() const override;

    using BaseParticleManager::EmitDirection;
    using BaseParticleManager::EmitPosition;
    void EmitPosition(vector3d position) override;
    void EmitDirection(vector3d direction) override;
    int RemainingCountOfEmmit() const override;
    void RemainingCountOfEmmit(int count) override;
    void SpeedOfEmit(float rate) override;

    // Ends the projectile in its next update without an impact effect. The hit is lost too, as long as the shot was
    // never released at a target.
    void Cancel();

    ObjectGenerator::EnumEffect ImpactEffectKind() const { return impactEffectKind_; }
    void ImpactEffectKind(ObjectGenerator::EnumEffect kind) { impactEffectKind_ = kind; }
    const AutoRef<BaseParticleManager>& Visual() const { return visual_; }

    const ObjectData& Data() const { return data_; }
    const AutoRef<CBody>& TargetBody() const { return data_.targetBody; }
    void TargetBody(const AutoRef<CBody>& body) { data_.targetBody = body; }
    const AutoRef<CBody>& ShooterBody() const { return data_.shooterBody; }
    void ShooterBody(const AutoRef<CBody>& body) { data_.shooterBody = body; }
    vector3d TargetObjectPosition() const { return data_.targetObjectPosition; }
    void TargetObjectPosition(vector3d position) { data_.targetObjectPosition = position; }
    const Model::HitCharacteristic& Hit() const { return data_.hit; }
    void Hit(const Model::HitCharacteristic& hit) { data_.hit = hit; }
    float RadiusOfAttack() const { return data_.radiusOfAttack; }
    const SplashPools& GetSplashPools() const { return data_.splashPools; }
    void SetSplashPools(const SplashPools& pools) { data_.splashPools = pools; }
    int Level() const { return data_.level; }
    void Level(int level) { data_.level = level; }

    // Field units per ms.
    float Speed() const { return speed_; }
    void Speed(float speed) { speed_ = speed; }
    // Only a started projectile flies; the shooter starts it when it lets go.
    bool Started() const { return started_; }
    void Started(bool started) { started_ = started; }

protected:
    // The position and direction of the projectile alone, which the visual then follows.
    void PlaceEmitter(vector3d position);
    void AimEmitter(vector3d direction);
    // Hands the impact effect of the projectile's kind to the world.
    void ShowImpactEffect();

    ObjectGenerator::EnumEffect impactEffectKind_ = ObjectGenerator::EnumEffect::None;
    AutoRef<BaseParticleManager> visual_;
    ObjectData data_;
    float speed_ = 0;
    bool started_ = false;
    bool releaseVisualOnDeath_;
    bool visualHandedOver_ = false;  // to the world, which frees it
    bool deallocated_ = false;

private:
    void HitBody(BaseController& victim);
    AutoRef<Collision::FastObjectCollisionDetectionDelegate> AsDelegate();
};

// Flies straight at the point where the target stood; it does not follow a moving target.
class LinearAnimatedEffect : public AnimatedEffect {
public:
    using AnimatedEffect::AnimatedEffect;

    void CalculateLife() override;
    void updateState(int ms) override;
};

// Flies in an arc that peaks halfway. Short lobs arc higher and fly slower.
class ArrowAnimatedEffect : public LinearAnimatedEffect {
public:
    using LinearAnimatedEffect::LinearAnimatedEffect;

    using AnimatedEffect::EmitDirection;
    using AnimatedEffect::EmitPosition;
    void EmitPosition(vector3d position) override;
    void EmitDirection(vector3d direction) override;
    void CalculateLife() override;
    void updateState(int ms) override;

    // The height of the arc as a share of the flight's length.
    void SetCircleCoef(float coef) { circleCoef_ = coef; }
    float CircleCoef() const { return circleCoef_; }
    // Below this distance the arc is raised and the flight slowed, towards `MinVel` for a lob at one's feet.
    float MinDist() const { return minDist_; }
    void MinDist(float distance) { minDist_ = distance; }
    float MinVel() const { return minVel_; }
    void MinVel(float speed) { minVel_ = speed; }

private:
    vector3d startPosition_;
    vector3d linePosition_;  // the point on the straight line under the projectile
    vector3d lineDirection_;
    float arcAngleFrom_ = 0;
    float arcAngleTo_ = F_PI;
    float flightDistance_ = 0;
    float circleCoef_ = 1;
    float minDist_ = 0;
    float minVel_ = 0;
};

// Strikes at once, stays visible for half a second, and jumps on to another body while it has jumps left.
class LightningAnimatedEffect : public AnimatedEffect {
public:
    static constexpr float kLifetimeMs = 500;

    LightningAnimatedEffect(const Properties* data, const AutoRef<BaseParticleManager>& visual,
                            ObjectGenerator::EnumWeapon chainWeaponKind);
    ~LightningAnimatedEffect() override;

    using AnimatedEffect::EmitDirection;
    using AnimatedEffect::EmitPosition;
    void EmitPosition(vector3d position) override;
    void EmitDirection(vector3d direction) override { StoreEmitDirection(direction); }
    void TargetBodyPosition(vector3d position) override;
    void CalculateLife() override { SetLifetime(kLifetimeMs); }
    void updateState(int /*ms*/) override {}
    void DeathWeaponCondition() override;
    void OnDeathEffect() override;
    // Chooses the next link of the chain.
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    void AfterDeath() override;
    void FreeResources() override;

    // The bodies that this chain has struck, and that it never strikes again.
    const std::set<AutoRef<CBody>>& StruckBodies() const { return struckBodies_; }
    const AutoRef<CBody>& NextLink() const { return nextLink_; }

private:
    void JumpToNextLink();

    AutoRef<CBody> nextLink_;
    std::set<AutoRef<CBody>> struckBodies_;
    ObjectGenerator::EnumWeapon chainWeaponKind_;
};

}  // namespace ParticleEngine
