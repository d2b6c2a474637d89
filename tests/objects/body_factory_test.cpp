#include "objects/body_factory.h"

#include <gtest/gtest.h>

#include "game/field/plane_road.h"
#include "game/level/level_specific_data.h"
#include "objects/blood_effect_controller.h"
#include "objects/body.h"
#include "objects/buildings/fence_controller.h"
#include "objects/buildings/gate_controller.h"
#include "objects/monsters/defender_controller.h"
#include "objects/monsters/dragon_controller.h"
#include "objects/monsters/special_monsters.h"
#include "objects/placement/fence_pointer_controller.h"
#include "objects/placement/tower_pointer_controller.h"
#include "objects/towers/tower_controller.h"
#include "platform/config_manager.h"
#include "platform/image_manager.h"
#include "render/animation/animation_object_manager.h"
#include "render/animation/movement_animation.h"
#include "render/sprite/image_format.h"
#include "support/platform_fixture.h"
#include "support/services.h"

namespace {

using namespace ObjectGenerator;

using FactoryServices = Testing::Services<ConfigManager, LevelSpecificData, ImageMannagerImp<ImageFormat>, PlaneRoad,
                                          AnimationObjectManager, AbstractFactoryCBody>;

class BodyFactory : public Testing::PlatformTest {
protected:
    BodyFactory() { FactoryServices::Initialize(); }
    ~BodyFactory() override { FactoryServices::Terminate(); }

    static AutoRef<CBody> Create(EnumCBody kind) { return AbstractFactoryCBody::Instance()->Create(kind); }
    static LevelSpecificData& Level() { return *LevelSpecificData::Instance(); }
};

template <class T>
bool Is(const CBody& body) {
    return dynamic_cast<T*>(body.GetController().Get()) != nullptr;
}

const Model::MonsterLevelData& MonsterLevels(const CBody& body) {
    return dynamic_cast<BaseMonsterController&>(*body.GetController()).LevelData();
}

const Model::TowerLevelData& BuildingLevels(const CBody& body) {
    return dynamic_cast<BuildingController&>(*body.GetController()).LevelData();
}

TEST_F(BodyFactory, GivesEachKindItsControllerAndLayers) {
    const struct {
        EnumCBody kind;
        bool (*controller)(const CBody&);
        bool body;
        bool shadow;
        RENDER_FLAG render;
        bool softEdge;
    } kCases[] = {
        {BloodEffectSmall, Is<BloodEffectController>, true, false, RENDER_FLAG::EveryFrame, false},
        {OrcFastToasted, Is<MonsterController>, true, false, RENDER_FLAG::EveryFrame, false},
        {OrcHeavyArcher, Is<ArcherController>, true, false, RENDER_FLAG::EveryFrame, false},
        {OrcShamanLightning, Is<ShamanMegaBossController>, true, false, RENDER_FLAG::EveryFrame, false},
        {DragonGreenBig, Is<DragonController>, true, false, RENDER_FLAG::EveryFrame, false},
        {Kamikaze, Is<KamikazeController>, true, false, RENDER_FLAG::EveryFrame, false},
        {KamikazeBoss, Is<KamikadzeBossController>, true, false, RENDER_FLAG::EveryFrame, false},
        {OrcWerewolf, Is<WerewolfController>, true, false, RENDER_FLAG::EveryFrame, false},
        {OrcMegaBoss, Is<MegaBossController>, true, false, RENDER_FLAG::EveryFrame, true},
        {TowerLightning, Is<TowerController>, true, false, RENDER_FLAG::Baked, true},
        {TowerPointer, Is<TowerPointerController>, false, false, RENDER_FLAG::EveryFrame, false},
        {FencePointer, Is<FencePointerController>, true, false, RENDER_FLAG::Baked, true},
        {Gate, Is<GateController>, false, false, RENDER_FLAG::EveryFrame, false},
        {Defender, Is<DefenderController>, true, false, RENDER_FLAG::Baked, false},
        {TowerArcher, Is<TowerController>, true, true, RENDER_FLAG::Baked, true},
        {TowerDecelerate, Is<TowerController>, true, true, RENDER_FLAG::Baked, true},
        {FenceWood, Is<FenceController>, true, false, RENDER_FLAG::Baked, true},
    };
    for (const auto& c : kCases) {
        const std::string name = StringToEnumCBodyConversion::ToString(c.kind);
        const AutoRef<CBody> body = Create(c.kind);
        ASSERT_TRUE(body) << name;
        EXPECT_EQ(body->GetBodyType(), c.kind) << name;
        EXPECT_TRUE(HasController(c.kind)) << name;
        EXPECT_TRUE(c.controller(*body)) << name;
        EXPECT_EQ(body->GetController()->GetBodyObjSafe().Get(), body.Get()) << name;
        EXPECT_EQ(body->Layer(ComplexAnimationType::Body) != nullptr, c.body) << name;
        EXPECT_EQ(body->Layer(ComplexAnimationType::Shadow) != nullptr, c.shadow) << name;
        EXPECT_EQ(body->Layer(ComplexAnimationType::Weapon), nullptr) << name;
        for (const ComplexAnimationType layer : kAnimationLayers) {
            if (const MovementAnimation* animation = body->Layer(layer)) {
                EXPECT_EQ(animation->renderFlag, c.render) << name;
                EXPECT_EQ(animation->SoftOcclusionEdge, c.softEdge) << name;
            }
        }
    }
}

TEST_F(BodyFactory, GivesBareBodiesForTheKindsThatOnlyNameAnAnimation) {
    for (const EnumCBody kind :
         {TowerFireDecorationWeapon, TowerCrossbowShadow, TowerArcherShadow, TowerFireShadow, TowerDecelerateShadow}) {
        const AutoRef<CBody> body = Create(kind);
        ASSERT_TRUE(body);
        EXPECT_FALSE(HasController(kind));
        EXPECT_EQ(body->GetBodyType(), NoneObject);
        EXPECT_FALSE(body->GetController());
        for (const ComplexAnimationType layer : kAnimationLayers) EXPECT_EQ(body->Layer(layer), nullptr);

        ConfigManager::Instance()->unitModePaused = true;
        EXPECT_FALSE(body->IsUpdatable());
        ConfigManager::Instance()->unitModePaused = false;
        EXPECT_TRUE(body->IsUpdatable());
    }
    for (const EnumCBody kind : {NoneObject, ObjectCount, static_cast<EnumCBody>(-1)}) {
        EXPECT_FALSE(Create(kind));
        EXPECT_FALSE(HasController(kind));
    }
}

TEST_F(BodyFactory, ScalesAMonsterToTheLevelAndDifficulty) {
    Level().difficulty = LevelSpecificData::Hard;
    Level().difficultyFactors = {1, 1, 2};
    Level().goldCoefficient = 2;

    const AutoRef<CBody> warriorBody = Create(OrcWarrior);
    const Model::MonsterLevelData& warrior = MonsterLevels(*warriorBody);
    EXPECT_EQ(warrior.currentLevel, -1);
    EXPECT_EQ(warrior.levelCount, 1);
    // Life 2500 at twice the life, and the phone's 5 % on top; reward 30 at twice the gold.
    EXPECT_EQ(warrior.levels[0].life, 5250);
    EXPECT_EQ(warrior.levels[0].maxLife, 5250);
    EXPECT_EQ(warrior.levels[0].reward, 60);
    EXPECT_EQ(warrior.levels[0].speed, 0.25f);
    EXPECT_EQ(warrior.levels[1].level, -1);
    EXPECT_EQ(warrior.levels[2].level, -1);

    // The compiled-in data stay as they were.
    EXPECT_EQ(AbstractFactoryCBody::Instance()->MonsterCharacteristics().Create(OrcWarrior).levels[0].life, 2500);

    const AutoRef<CBody> defenderBody = Create(Defender);
    const Model::MonsterLevelData& defender = MonsterLevels(*defenderBody);
    EXPECT_EQ(defender.levels[0].reward, 1);
    EXPECT_EQ(defender.levels[0].life, 2100);
}

TEST_F(BodyFactory, MakesANewBodyAndControllerOnEveryCall) {
    const AutoRef<CBody> first = Create(OrcShaman);
    const AutoRef<CBody> second = Create(OrcShaman);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_NE(first->GetController().Get(), second->GetController().Get());
    EXPECT_NE(first->Layer(ComplexAnimationType::Body), second->Layer(ComplexAnimationType::Body));
    EXPECT_EQ(MonsterLevels(*first).levels[0].life, MonsterLevels(*second).levels[0].life);
    EXPECT_EQ(MonsterLevels(*first).levels[0].hit, MonsterLevels(*second).levels[0].hit);
}

TEST_F(BodyFactory, GivesABuildingTheLevelsAllowedWhenItIsMade) {
    Level().maxLevelsGame[Index(TowerFire)] = 1;
    const AutoRef<CBody> early = Create(TowerFire);
    Level().maxLevelsGame[Index(TowerFire)] = 3;
    const AutoRef<CBody> late = Create(TowerFire);

    EXPECT_EQ(BuildingLevels(*early).levelCount, 1);
    EXPECT_EQ(BuildingLevels(*early).levels[1].level, -1);
    EXPECT_EQ(BuildingLevels(*late).levelCount, 3);
    EXPECT_EQ(BuildingLevels(*late).buildingSize, 200);
    EXPECT_EQ(BuildingLevels(*late).levels[2].cost, 800);

    const AutoRef<CBody> gateBody = Create(Gate);
    const Model::TowerLevelData& gate = BuildingLevels(*gateBody);
    EXPECT_EQ(gate.levelCount, 1);
    EXPECT_EQ(gate.levels[0].life, 10000);
}

TEST_F(BodyFactory, GivesEachBuildingTheEffectOfItsDamage) {
    const struct {
        EnumCBody kind;
        EnumEffect damage;
    } kCases[] = {
        {TowerLightning, EnumEffect::TowerFireDestructionEffect},
        {TowerArcher, EnumEffect::TowerFireDestructionEffect},
        {TowerCrossbow, EnumEffect::TowerFireDestructionEffect},
        {Gate, EnumEffect::TowerFireDestructionEffect},
        {TowerFire, EnumEffect::TowerDirtDestructionEffect},
        {TowerDecelerate, EnumEffect::TowerDecelerateDestructionEffect},
    };
    for (const auto& c : kCases) {
        const AutoRef<CBody> body = Create(c.kind);
        EXPECT_EQ(dynamic_cast<BuildingController&>(*body->GetController()).DestructionEffect(), c.damage)
            << StringToEnumCBodyConversion::ToString(c.kind);
    }
}

}  // namespace
