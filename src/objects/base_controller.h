// The base of every body's behaviour: position, life, attack and defence, and the combat tests that all kinds share.
#pragma once

#include "core/ref.h"
#include "core/vector.h"
#include "game/field/collision_shapes.h"
#include "model/characteristics.h"
#include "sound/sound_game_object.h"

class CBody;
class MovementAnimation;
class TiXmlElement;

// How an object would be marked on a debug view of the field.
class IDebugRender : public virtual IUnknownObject {
public:
    virtual int GetDebugRenderColor() = 0;
    virtual int GetDebugRenderHeight() = 0;
    virtual int GetDebugRenderWidth() = 0;
};

class BaseController : public IDebugRender,
                       public Collision::FastObjectCollisionDetectionDelegate,
                       public Sound::SoundGameObjectFunctionality<true> {
public:
    int GetDebugRenderColor() override { return 0; }
    int GetDebugRenderHeight() override { return 2; }
    int GetDebugRenderWidth() override { return 2; }

    virtual void update(int ms) = 0;
    virtual void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) = 0;
    virtual bool isCanBeAttacked();
    virtual bool IsCanBeSelected() const { return false; }
    bool OnDetermineIntersection(const WeakRef<CBody>& /*candidate*/) override { return true; }
    virtual WeakRef<CBody> GetTargetToFight() { return {}; }
    // The level was won.
    virtual void OnFinishGame() {}
    // Whether the path finders may lead monsters here.
    virtual bool IsCouldBeAsTargetPoint() const { return false; }

    virtual void SaveState(TiXmlElement* element);
    // A body whose saved state makes no sense marks itself deallocated.
    virtual void RestoreState(TiXmlElement* element);
    // Whether the body belongs in the save document.
    virtual bool IsRestoredForGameState() { return false; }

    // False while the units are paused.
    virtual bool IsUpdatable();
    virtual bool IsDeathState() const = 0;
    // Not yet taking part in the battle.
    virtual bool IsStandStillState() const = 0;
    // False on ground that shelters a body from shots.
    virtual bool IsAllowedAttackOnPlane() { return true; }
    // The reaction to an attack by `attacker`, once `ThisObjectAttack` has found that it could be answered.
    virtual void ThisObjectAttackImp(const WeakRef<CBody>& attacker) = 0;
    void FreeResources() override;
    virtual void SetBodyObj(const WeakRef<CBody>& body) { body_ = body; }

    AutoRef<CBody> GetBodyObjSafe() const;

    const vector3d& Position() const { return position_; }
    void SetPosition(const vector3d& position) { position_ = position; }
    vector2d<float> GetPositionOnPlane() const { return {position_.x, position_.y}; }
    // Puts the body on the ground at `point`.
    void SetPositionOnPlane(vector2d<float> point);

    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    int Life() const { return life_; }
    // Never goes below 0.
    void SetLife(int life) { life_ = life > 0 ? life : 0; }
    const Model::HitCharacteristic& Hit() const { return hit_; }
    const Model::DefCharacteristic& Defence() const { return defence_; }

    // The world drops a body once it is marked.
    void MarkObjectAsDeallocated(bool deallocated) { deallocated_ = deallocated; }
    bool IsDeallocated() const { return deallocated_; }

    // Advances the body's animation; the other layers, such as a tower's shadow, follow it frame by frame.
    void UpdateAnimationPhys(int ms);

    // Whether `target` is on the map, widened by `margin` pixels, and on ground where it may be shot at.
    bool IsAllowedAttack(const WeakRef<CBody>& target, int margin);
    // The range test: a weapon reaches further downhill than uphill.
    bool IsBodyInRadiusOfDefeat(const WeakRef<CBody>& target, float radius);
    // How many of our hits it takes to kill `target`.
    int EstimateTarget(const WeakRef<CBody>& target);
    // The chance of giving up on `target`: 0 up to twenty hits, then growing towards 1.
    float EstimateProbalityLeaveTarget(const WeakRef<CBody>& target);
    float EstimateProbalityKillTarget(const WeakRef<CBody>& target);
    // Tells this body that `attacker` has attacked it.
    void ThisObjectAttack(const WeakRef<CBody>& attacker);

protected:
    // The body's own animation layer; null for a body that has none.
    MovementAnimation* Layer() const;

    // Sound actions, bound to the body's position. `PlayAction` leaves a sound of that action that still plays alone;
    // `PlayOverlappingAction` starts another over it. `force` makes room for it among the sounds already playing.
    void PlayAction(int action, bool force = false, const CIwSoundParams* params = nullptr);
    void PlayOverlappingAction(int action, bool force = false, const CIwSoundParams* params = nullptr);

    // Whether a shooter that is busy with `current` should turn on `attacker` although `current` shoots back.
    bool IsEasierToKill(const WeakRef<CBody>& attacker, const WeakRef<CBody>& current);
    // Whether `other` has this body as its target.
    bool IsFoughtBy(const WeakRef<CBody>& other) const;

    vector3d position_;
    float speed_ = 0;
    int life_ = 1;
    WeakRef<CBody> body_;
    bool deallocated_ = false;
    bool occupiesCells_ = false;
    Model::HitCharacteristic hit_;
    Model::DefCharacteristic defence_;
};
