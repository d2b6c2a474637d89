// The commonest effect: puffs that are born on a sphere about the emitter, fly straight and spin. Most trails and
// bursts are no more than a style and a birth for it.
#pragma once

#include "particles/pool/effect_parts.h"
#include "particles/pool/particle_manager.h"
#include "particles/pool/spawn.h"

namespace ParticleEngine {

struct PuffStyle {
    PoolSettings pool;
    Frame frame;
    Look look;
    float spinLimit;  // radians per second
};

struct PuffBirth {
    float radius;
    vector3d velocity{};
    vector3d spread{};
    float lifeMs = 0;
};

template <class P = CommonParticleStatic>
class SpherePuffEffect : public StaticParticleManager<P> {
protected:
    explicit SpherePuffEffect(const PuffStyle& style) : StaticParticleManager<P>(style.pool), style_(style) {}

    virtual PuffBirth Birth() const = 0;
    virtual vector3d BirthPlace(float radius) const { return OnSphere(radius); }
    // Asked at every drawing, so a change shows on the puffs already alive.
    virtual float SizeMultiplier() const { return 1; }

    void initPolicy(P& puff) override {
        const PuffBirth birth = Birth();
        puff.position = BirthPlace(birth.radius);
        puff.velocity = Spread(birth.velocity, birth.spread);
        puff.frame = style_.frame;
        puff.SetLife(birth.lifeMs);
        puff.angle = RandomAngle();
        puff.angularSpeed = RandomSpin(style_.spinLimit);
        this->ApplyLook(puff, style_.look, SizeMultiplier());
    }
    void updatePolicy(P& puff, float ms) override { puff.Fly(ms); }
    void updateOnScreenPolicy(P& puff, float ms) override {
        this->ApplyLook(puff, style_.look, SizeMultiplier());
        puff.Turn(ms);
    }

private:
    PuffStyle style_;
};

// Where a projectile lands: puffs that all have the same birth.
class PuffBurst : public SpherePuffEffect<> {
protected:
    PuffBurst(const PuffStyle& style, const PuffBirth& birth) : SpherePuffEffect(style), birth_(birth) {}

private:
    PuffBirth Birth() const override { return birth_; }

    PuffBirth birth_;
};

// The trail of an icy projectile, whose birth sphere, life and size all swell together.
template <class P = CommonParticleStatic>
class FrostTrail : public SpherePuffEffect<P> {
protected:
    // The radius and the life are those of the grown trail.
    struct Shape {
        float radius;
        float lifeMs;
        float startGrowth;
    };

    FrostTrail(const PuffStyle& style, const Shape& shape)
        : SpherePuffEffect<P>(style), shape_(shape), growth_{shape.startGrowth, kMsPerSecond} {}

    float Grown() const { return growth_.value; }
    float SizeMultiplier() const override { return Grown(); }

private:
    PuffBirth Birth() const override {
        return {shape_.radius * Grown(), easing_.Base(), easing_.Width(), shape_.lifeMs * Grown()};
    }
    void updateManagerPolicy(float ms) override {
        growth_.Advance(ms);
        easing_.Advance(this->Age());
    }

    Shape shape_;
    Growth growth_;
    VelocityEasing easing_;
};

}  // namespace ParticleEngine
