#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <vector>

#include "../battlefield.h"
#include "core/property_bag.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/buildings/building_controller.h"
#include "objects/buildings/building_destruction_process.h"
#include "objects/buildings/gate_controller.h"
#include "particles/base_particle_manager.h"
#include "particles/effect_factory.h"
#include "platform/config_manager.h"

namespace Testing {
namespace {

// A building that does nothing of its own: what is left is the shared behaviour of buildings.
class Shed final : public BuildingController {
public:
    Shed(bool burning, std::vector<vector3d> elements) : elements_(std::move(elements)) {
        destructionProcess_ = std::make_unique<BuildingDestructionProcess>(*this, burning);
        DestructionEffect(ObjectGenerator::EnumEffect::TowerFireDestructionEffect);
    }

    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    bool IsDeathState() const override { return dead; }
    bool IsStandStillState() const override { return false; }
    // Like a tower, it burns on while the units are paused.
    bool IsUpdatable() override { return true; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
    int GetNumberOfElements() override { return static_cast<int>(elements_.size()); }
    vector3d GetPositionForIndex(int index) override { return elements_[index]; }
    Model::TowerCharacteristic GetBuildingCharacteristic() const override { return levelData_.Current(); }
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override { return levelData_.Next(); }

    bool dead = false;

private:
    std::vector<vector3d> elements_;
};

// Levels that cost 150 and 300, both with 6000 life, at the second of them.
Model::TowerLevelData Upgraded() {
    Model::TowerLevelData data;
    data.levelCount = 2;
    data.currentLevel = 1;
    data.levels[0] = {.level = 0, .life = 6000, .maxLife = 6000, .cost = 150};
    data.levels[1] = {.level = 1, .life = 6000, .maxLife = 6000, .cost = 300};
    return data;
}

class Buildings : public Battlefield {
protected:
    AutoRef<CBody> AddShed(int life, bool burning = true, int elements = 3,
                           const Model::TowerLevelData& levels = Upgraded()) {
        std::vector<vector3d> points;
        for (int i = 0; i < elements; ++i) points.push_back({200.0f + 10 * i, 200, 0});
        auto controller = MakeRef<Shed>(burning, points);
        controller->SetLevelData(levels);
        controller->SetLife(life);
        auto body = MakeRef<CBody>();
        body->SetController(controller);
        body->SetBodyType(Kind::TowerArcher);
        body->SetPositionOnPlane({200, 200});
        World().AddTower(body);
        return body;
    }

    AutoRef<CBody> AddGate(int elements) {
        auto gate = MakeRef<GateController>();
        Model::TowerLevelData data;
        data.levelCount = 1;
        data.levels[0] = {.level = 0, .life = 10000, .maxLife = 10000};
        gate->SetLevelData(data);
        for (int i = 0; i < elements; ++i) gate->AddRuinePosition({500.0f + 10 * i, 500, 0});
        auto body = MakeRef<CBody>();
        body->SetController(gate);
        body->SetBodyType(Kind::Gate);
        body->SetPositionOnPlane({500, 500});
        return body;
    }

    static BuildingController& Building(const AutoRef<CBody>& body) {
        return dynamic_cast<BuildingController&>(*body->GetController());
    }

    static int VisibleEffects() {
        const auto effects = World().Effects();
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [](const auto& effect) { return effect->Visible(); }));
    }
};

TEST_F(Buildings, SellingPaysHalfTheInvestmentForTheLifeLeftOnce) {
    World().SetGold(0);
    const AutoRef<CBody> shed = AddShed(6000);
    Building(shed).DestroyBuilding();
    EXPECT_EQ(World().GetGold(), 225);
    EXPECT_EQ(shed->GetController()->Life(), 0);
    // A building without life is not sold twice.
    Building(shed).DestroyBuilding();
    EXPECT_EQ(World().GetGold(), 225);
}

TEST_F(Buildings, ARepairThatCannotBePaidChangesNothing) {
    const AutoRef<CBody> shed = AddShed(4500);
    World().SetGold(56);
    Building(shed).RepairBuilding();
    EXPECT_EQ(World().GetGold(), 56);
    EXPECT_EQ(shed->GetController()->Life(), 4500);

    World().SetGold(57);
    Building(shed).RepairBuilding();
    EXPECT_EQ(World().GetGold(), 0);
    EXPECT_EQ(shed->GetController()->Life(), 6000);
    // At full life a repair is free.
    Building(shed).RepairBuilding();
    EXPECT_EQ(World().GetGold(), 0);
}

TEST_F(Buildings, ThePanelPricesTheNextLevelOnlyWhereThereIsOne) {
    Model::TowerLevelData firstLevel = Upgraded();
    firstLevel.currentLevel = 0;
    const AutoRef<CBody> young = AddShed(3000, true, 3, firstLevel);
    const Model::EventArgInfoBuilding info = Building(young).GetBuildingInfo();
    EXPECT_EQ(info.kind, Kind::TowerArcher);
    EXPECT_EQ(info.upgradePrice, 300);
    EXPECT_EQ(info.repairPrice, 38);
    EXPECT_EQ(info.sellPrice, 38);

    EXPECT_EQ(Building(AddShed(6000)).GetBuildingInfo().upgradePrice, 0);
    // Nor can the last level be bought again.
    World().SetGold(1000);
    const AutoRef<CBody> last = AddShed(6000);
    Building(last).UpdateBuilding();
    EXPECT_EQ(World().GetGold(), 1000);
}

TEST_F(Buildings, FiresLightOneByOneAsTheShownDamageCrawlsUp) {
    const AutoRef<CBody> shed = AddShed(600, false);
    struct Moment {
        int atMs;
        int lit;
    };
    // The shown damage rises by a quarter a second, to 0.3, 0.6 and 0.8 after 1.2, 2.4 and 3.2 s.
    const Moment moments[] = {{1150, 0}, {1250, 1}, {2350, 1}, {2450, 2}, {3150, 2}, {3250, 3}, {6000, 3}};
    int now = 0;
    for (const Moment& moment : moments) {
        Run(moment.atMs - now, 50);
        now = moment.atMs;
        EXPECT_EQ(VisibleEffects(), moment.lit) << "at " << now << " ms";
    }
    // A repair puts them out again as the damage crawls back down.
    World().SetGold(1000);
    Building(shed).RepairBuilding();
    Run(4000, 50);
    EXPECT_EQ(VisibleEffects(), 0);
}

TEST_F(Buildings, ARemovedBuildingLeavesNoFireBehindEvenAHiddenOne) {
    {
        const AutoRef<CBody> shed = AddShed(600, false);
        Run(6000, 50);
        // Two fires go out and hide; the third is only dimmed.
        shed->GetController()->SetLife(4000);
        Run(4000, 50);
        ASSERT_EQ(World().Effects().size(), 3u);
        EXPECT_EQ(VisibleEffects(), 1);
        shed->SetObjectDeallocated(true);
    }
    Run(2000, 50);
    EXPECT_EQ(World().Effects().size(), 0u);
}

TEST_F(Buildings, AFrameWithTwoElementPointsShowsTwoFiresAtMost) {
    AddShed(600, false, 2);
    Run(6000, 50);
    EXPECT_EQ(VisibleEffects(), 2);
}

TEST_F(Buildings, OnlyABadlyDamagedBuildingBurnsDownAndNotWhilePaused) {
    const AutoRef<CBody> burning = AddShed(1140);      // 19 %
    const AutoRef<CBody> smouldering = AddShed(1260);  // 21 %
    Run(1000);
    EXPECT_GE(1140 - burning->GetController()->Life(), 31);
    EXPECT_LE(1140 - burning->GetController()->Life(), 32);
    EXPECT_EQ(smouldering->GetController()->Life(), 1260);

    ConfigManager::Instance()->unitModePaused = true;
    const int before = burning->GetController()->Life();
    Run(1000);
    EXPECT_EQ(burning->GetController()->Life(), before);
    ConfigManager::Instance()->unitModePaused = false;
}

TEST_F(Buildings, TheGateTakesAtLeastOneFromEveryHitAndNeverBurns) {
    const AutoRef<CBody> gate = AddGate(3);
    gate->update(16);
    BaseController& controller = *gate->GetController();
    EXPECT_EQ(controller.Life(), 10000);
    const Model::HitCharacteristic nothing{};
    controller.OnHit({}, &nothing);
    EXPECT_EQ(controller.Life(), 9999);

    controller.SetLife(500);
    for (int frame = 0; frame < 200; ++frame) gate->update(16);
    EXPECT_EQ(controller.Life(), 500);
}

TEST_F(Buildings, TheGateKeepsFivePointsOfFire) {
    const AutoRef<CBody> gate = AddGate(6);
    EXPECT_EQ(Building(gate).GetNumberOfElements(), GateController::kMaxRuinPositions);
}

TEST_F(Buildings, ARestoredGateKeepsItsSavedLife) {
    const AutoRef<CBody> played = AddGate(0);
    played->update(16);
    played->GetController()->SetLife(4321);
    TiXmlElement element("Gate");
    played->SaveState(&element);

    // Restored before its first frame, as a resumed game does.
    const AutoRef<CBody> resumed = AddGate(0);
    resumed->RestoreState(&element);
    resumed->update(16);
    EXPECT_EQ(resumed->GetController()->Life(), 4321);
    EXPECT_TRUE(resumed->GetController()->isCanBeAttacked());
}

TEST_F(Buildings, AnUpgradeAnimationWindsDownInProportionToItsSize) {
    const auto effect =
        ObjectGenerator::AbstractEffectFactory::Instance()->Create(ObjectGenerator::EnumEffect::TowerUpdateEffect);
    ASSERT_TRUE(effect);
    Model::FinishUpdateBuildingEffectOperation operation(effect, 170);
    for (int ms = 0; ms < 800; ms += 50) operation.update(50);
    EXPECT_FALSE(operation.isObjectDeallocated());
    operation.update(50);
    EXPECT_TRUE(operation.isObjectDeallocated());
}

}  // namespace
}  // namespace Testing
