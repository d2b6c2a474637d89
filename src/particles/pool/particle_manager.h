// The pool of particles that every effect but the lightning is: it emits, ages and draws them, and leaves what they do
// and how they look to four policies.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "particles/pool/particle_pool.h"
#include "render/sprite/pixel.h"

namespace ParticleEngine {

// Where a particle is drawn on the map.
struct Placement {
    vector3d point;
    vector2d<int> pixel;
    std::int16_t depth;
    std::int16_t sceneryDepth;  // only while fading
    bool seen;

    void Set(vector3d mapPoint) {
        point = mapPoint;
        pixel = RoundHalfAway(WithoutDepth(mapPoint));
        depth = RoundDepth(mapPoint.z);
    }
};

template <class P>
class ParticleManager : public ParticlePool {
public:
    void update(int ms) override;
    // Draws the particles that reach into the visible window.
    const vector2d<float>* getVertexs(int first) override;

    // Oldest first. A particle stays for one more drawing after its death.
    std::span<const P> Particles() const { return particles_; }

protected:
    using ParticlePool::ParticlePool;

    // Sets up a fresh record, which already has its birth point and matrix.
    virtual void initPolicy(P&) {}
    virtual void updatePolicy(P&, float /*ms*/) {}
    // Runs just before a particle is drawn, with the step of the last update: looks cost nothing off screen.
    virtual void updateOnScreenPolicy(P&, float /*ms*/) {}
    // Runs once in every update, after the particles have moved.
    virtual void updateManagerPolicy(float /*ms*/) {}

    // Where a particle is drawn, in map pixels and depth.
    virtual vector3d ConvertToScreenPoint(const P& particle) const { return particle.MapPoint(); }
    // `colour` is the particle's, less what the scenery takes of its alpha.
    virtual void vertexProcImp(const P& particle, vector3d point, Colour colour, int first) {
        AddParticleQuad(particle, point, first, {colour, colour, colour, colour});
    }

    int LastStep() const { return lastStep_; }

    // The one drawing pass. `project(particle)` gives a particle's point, `isSeen(particle, placement)` culls it, and
    // `draw(particle, point)` writes its quad.
    //
    // Each stage runs over a batch of particles before the next begins. One particle's work is a long chain of waits,
    // above all for the depth map, and in short loops the processor overlaps those of many.
    template <class Project, class IsSeen, class Draw>
    const vector2d<float>* DrawParticles(int first, Project project, IsSeen isSeen, Draw draw) {
        constexpr int kBatch = 32;
        std::array<Placement, kBatch> at;
        const EffectScene& scene = EffectScene::Current();
        const bool fading = Occlusion().GetMode() == OcclusionRule::Mode::DepthFade;
        const auto ms = static_cast<float>(lastStep_);

        ClearQuads();
        ReadViewRatio();
        const int count = std::min(static_cast<int>(particles_.size()), QuadRoom(first));
        for (int begin = 0; begin < count; begin += kBatch) {
            P* const batch = &particles_[begin];
            const int size = std::min(kBatch, count - begin);
            for (int i = 0; i < size; ++i) at[i].Set(project(batch[i]));
            for (int i = 0; fading && i < size; ++i) at[i].sceneryDepth = scene.SceneryDepth(at[i].pixel);
            for (int i = 0; i < size; ++i) at[i].seen = isSeen(batch[i], at[i]);
            for (int i = 0; i < size; ++i) {
                if (at[i].seen && Visible()) updateOnScreenPolicy(batch[i], ms);
            }
            for (int i = 0; i < size; ++i) {
                SetNextQuadDepth(first, at[i].depth);
                if (at[i].seen) draw(batch[i], at[i].point);
            }
        }
        return vertex_buffer + first;
    }
    auto Projector() const {
        return [this](const P& particle) { return ConvertToScreenPoint(particle); };
    }
    auto QuadWriter(int first) {
        return [this, first](const P& particle, vector3d point) {
            vertexProcImp(particle, point, particle.colour, first);
        };
    }

private:
    void Emit(int ms);
    void Advance(float ms);

    std::vector<P> particles_;
    int lastStep_ = 0;
};

// A pool on the battlefield, whose particles hide behind scenery by the occlusion rule of its settings.
template <class P>
class StaticParticleManager : public ParticleManager<P> {
public:
    const vector2d<float>* getVertexs(int first) override;

protected:
    using ParticleManager<P>::ParticleManager;

private:
    const vector2d<float>* DrawFading(int first);
    const vector2d<float>* DrawShownOrHidden(int first);
};

template <class P>
void ParticleManager<P>::update(int ms) {
    if (Active()) {
        ReadViewRatio();
        Emit(ms);
        Advance(static_cast<float>(ms));
    } else {
        particles_.clear();
    }
    lastStep_ = ms;
    ClearQuads();
}

template <class P>
void ParticleManager<P>::Emit(int ms) {
    particles_.reserve(Capacity());
    for (int due = TakeDueParticles(ms); due > 0 && std::ssize(particles_) < Capacity() && RemainingCountOfEmmit() > 0;
         --due) {
        P& particle = particles_.emplace_back();
        particle.birthPoint = ScreenEmitPosition();
        particle.matrix = EmitterMatrix();
        initPolicy(particle);
        RemainingCountOfEmmit(RemainingCountOfEmmit() - 1);
    }
}

template <class P>
void ParticleManager<P>::Advance(float ms) {
    std::erase_if(particles_, [](const P& particle) { return !particle.IsAlive(); });

    LifetimeLeft(LifetimeLeft() - ms);
    if ((RemainingCountOfEmmit() < 1 && particles_.empty()) || LifetimeLeft() <= 0) Active(false);

    for (P& particle : particles_) {
        updatePolicy(particle, ms);
        if (!particle.IsAlive()) particle.lifeLeft = 0;
    }
    updateManagerPolicy(ms);
}

template <class P>
const vector2d<float>* ParticleManager<P>::getVertexs(int first) {
    const EffectScene& scene = EffectScene::Current();
    const auto isSeen = [&](const P& particle, const Placement& at) {
        return scene.IsInWindow(at.pixel, particle.halfSize * Scale());
    };
    return DrawParticles(first, Projector(), isSeen, QuadWriter(first));
}

template <class P>
const vector2d<float>* StaticParticleManager<P>::getVertexs(int first) {
    switch (this->Occlusion().GetMode()) {
    case OcclusionRule::Mode::DepthFade: return DrawFading(first);
    case OcclusionRule::Mode::ShowHide: return DrawShownOrHidden(first);
    case OcclusionRule::Mode::Plain: break;
    }
    return ParticleManager<P>::getVertexs(first);
}

template <class P>
const vector2d<float>* StaticParticleManager<P>::DrawFading(int first) {
    constexpr int kFaintestAlpha = 5;
    const EffectScene& scene = EffectScene::Current();
    const OcclusionRule rule = this->Occlusion();
    const auto isSeen = [&](P& particle, const Placement& at) {
        if (!scene.IsInWindow(at.pixel)) return false;
        StepDepthFade(particle.occlusion, rule, at.depth - at.sceneryDepth, this->LastStep());
        return true;
    };
    const auto draw = [&](P& particle, vector3d point) {
        Colour colour = particle.colour;
        colour.a = FadedAlpha(particle.occlusion, rule, colour.a);
        if (colour.a >= kFaintestAlpha) this->vertexProcImp(particle, point, colour, first);
    };
    return this->DrawParticles(first, this->Projector(), isSeen, draw);
}

template <class P>
const vector2d<float>* StaticParticleManager<P>::DrawShownOrHidden(int first) {
    const EffectScene& scene = EffectScene::Current();
    const OcclusionRule rule = this->Occlusion();
    const auto isSeen = [&](P& particle, const Placement& at) {
        const bool seen = scene.IsInWindow(at.pixel) &&
                          scene.IsInFrontOfScenery(at.pixel, static_cast<std::int16_t>(at.depth + rule.Offset()));
        return StepShowHide(particle.occlusion, rule, seen, this->LastStep());
    };
    return this->DrawParticles(first, this->Projector(), isSeen, this->QuadWriter(first));
}

extern template class ParticleManager<CommonParticle>;
extern template class ParticleManager<CommonParticleStatic>;
extern template class StaticParticleManager<CommonParticleStatic>;

}  // namespace ParticleEngine
