// A world with stand-in bodies, effects and operations that record what the world does to them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/world.h"
#include "model/operation.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "particles/base_particle_manager.h"
#include "support/platform_fixture.h"

namespace Testing {

// What happened, in order, to everything in the world.
using Journal = std::vector<std::string>;

// Counts and journals the world's calls and otherwise stays passive: it ignores hits, never
// reports death and does nothing when told to attack. The journal is borrowed, so it has to
// outlive the probe.
class ProbeController : public BaseController {
public:
    ProbeController(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    bool isCanBeAttacked() override;
    // The answer is whatever the test put in `target`, which starts empty, so by default the body
    // has nobody to fight.
    WeakRef<CBody> GetTargetToFight() override { return target; }
    bool IsDeathState() const override { return false; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
    void FreeResources() override;
    void OnFinishGame() override { journal_->push_back(name_ + " finish"); }

    WeakRef<CBody> target;
    int updates = 0;
    int freed = 0;
    int askedIfAttackable = 0;
    // Called from update, to see the world as the body sees it.
    std::function<void()> onUpdate;

private:
    Journal* journal_;
    std::string name_;
};

// An effect with no vertices and nothing left to emit. It counts as finished only once a test sets
// `dead`, so the test picks the moment at which the world may drop it.
class ProbeEffect final : public ParticleEngine::BaseParticleManager {
public:
    ProbeEffect(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void update(int) override { journal_->push_back(name_ + " update"); }
    bool isObjectDeallocated() const override { return dead; }
    void FreeResources() override {
        // Noted before the base releases anything, so the entry marks when the call arrived.
        journal_->push_back(name_ + " free");
        BaseParticleManager::FreeResources();
    }
    const vector2d<float>* getVertexs(int) override { return nullptr; }
    void EmitPosition(vector3d) override {}
    void EmitDirection(vector3d) override {}
    int RemainingCountOfEmmit() const override { return 0; }
    void RemainingCountOfEmmit(int) override {}
    void SpeedOfEmit(float) override {}

    bool dead = false;

private:
    Journal* journal_;
    std::string name_;
};

// Like the effect, it lasts until a test sets `dead`. Its updates and its release leave nothing
// but journal entries.
class ProbeOperation final : public Model::Operation {
public:
    ProbeOperation(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void update(int) override { journal_->push_back(name_ + " update"); }
    bool isObjectDeallocated() override { return dead; }
    void FreeResources() override { journal_->push_back(name_ + " free"); }

    bool dead = false;

private:
    Journal* journal_;
    std::string name_;
};

// The platform base is built before the world and destroyed after it, so the platform is there for
// the whole life of the world's services.
class WorldTest : public PlatformTest {
protected:
    WorldTest();
    ~WorldTest() override;

    static CWorld& World() { return *CWorld::Instance(); }
    // A body with a probe for its controller.
    AutoRef<CBody> Body(const std::string& name, ObjectGenerator::EnumCBody kind = ObjectGenerator::EnumCBody::Goblin);
    // The cast holds only for bodies made by Body, whose controller is a probe.
    static ProbeController& Probe(const AutoRef<CBody>& body) {
        return static_cast<ProbeController&>(*body->GetController());
    }
    AutoRef<ProbeEffect> Effect(const std::string& name) { return MakeRef<ProbeEffect>(&journal, name); }
    AutoRef<ProbeOperation> Operation(const std::string& name) { return MakeRef<ProbeOperation>(&journal, name); }

    // Members are destroyed after the destructor's body, so probes released while the world
    // terminates can still write here.
    Journal journal;
};

}  // namespace Testing
