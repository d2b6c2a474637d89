#include <gtest/gtest.h>
#include <tinyxml.h>

#include "battlefield.h"
#include "platform/config_manager.h"
#include "render/animation/animation_object_manager.h"
#include "render/animation/movement_animation.h"

namespace Testing {
namespace {

class ControllerBase : public Battlefield {
protected:
    // A shooter on the flat ground at (300, 300) whose hits take 100.
    AutoRef<CBody> Shooter(Kind kind = Kind::OrcArcher) {
        AutoRef<CBody> shooter = AddMonster({300, 300}, 1000, kind);
        DummyOf(shooter).SetHit({.physical = 100});
        return shooter;
    }
};

TEST_F(ControllerBase, HitsNeededAndTheChanceOfGivingUp) {
    const AutoRef<CBody> shooter = Shooter();
    BaseController& controller = *shooter->GetController();
    struct Case {
        int life;
        Model::HitCharacteristic hit;
        int hits;
        float leave;
    };
    const Case cases[] = {
        {250, {.physical = 100}, 3, 0},
        // Up to twenty hits a target is never left.
        {2000, {.physical = 100}, 20, 0},
        {8000, {.physical = 100}, 80, 0.4875f},
        // A shooter that deals nothing needs one hit, not infinitely many.
        {500, {}, 1, 0},
        // A dead target is one hit away.
        {0, {.physical = 100}, 1, 0},
    };
    for (const Case& c : cases) {
        const AutoRef<CBody> target = AddMonster({400, 300}, c.life);
        DummyOf(shooter).SetHit(c.hit);
        EXPECT_EQ(controller.EstimateTarget(target), c.hits) << "life " << c.life;
        EXPECT_FLOAT_EQ(controller.EstimateProbalityLeaveTarget(target), c.leave) << "life " << c.life;
        EXPECT_FLOAT_EQ(controller.EstimateProbalityKillTarget(target), 1 - c.leave) << "life " << c.life;
    }
}

TEST_F(ControllerBase, ABodyWithoutLifeOrNotYetFightingCannotBeAttacked) {
    const AutoRef<CBody> body = AddMonster({300, 300}, 10);
    BaseController& controller = *body->GetController();
    EXPECT_TRUE(controller.isCanBeAttacked());
    DummyOf(body).standing = true;
    EXPECT_FALSE(controller.isCanBeAttacked());
    DummyOf(body).standing = false;
    controller.SetLife(0);
    EXPECT_FALSE(controller.isCanBeAttacked());
    controller.SetLife(10);
    controller.MarkObjectAsDeallocated(true);
    EXPECT_FALSE(controller.isCanBeAttacked());
}

TEST_F(ControllerBase, TargetsJustOffTheMapNeedAWiderMargin) {
    BaseController& shooter = *Shooter()->GetController();
    const AutoRef<CBody> offMap = AddMonster({-17, 300});
    EXPECT_FALSE(shooter.IsAllowedAttack(offMap, 16));
    EXPECT_TRUE(shooter.IsAllowedAttack(offMap, 20));
    EXPECT_TRUE(shooter.IsAllowedAttack(AddMonster({500, 300}), 0));
}

TEST_F(ControllerBase, ReachEndsAtTheRadiusAndGrowsDownhill) {
    BaseController& shooter = *Shooter()->GetController();
    const AutoRef<CBody> level = AddMonster({300 + 256, 300});
    EXPECT_TRUE(shooter.IsBodyInRadiusOfDefeat(level, 256));
    EXPECT_FALSE(shooter.IsBodyInRadiusOfDefeat(level, 255.5f));

    // Sixteen below the weapon: 16 * 4 further.
    const AutoRef<CBody> below = AddMonster({300 + 256, 300});
    below->SetObjectPosition({300 + 256, 300, -16});
    EXPECT_TRUE(shooter.IsBodyInRadiusOfDefeat(below, 192));
    EXPECT_FALSE(shooter.IsBodyInRadiusOfDefeat(below, 191.5f));

    const AutoRef<CBody> above = AddMonster({300 + 256, 300});
    above->SetObjectPosition({300 + 256, 300, 16});
    EXPECT_TRUE(shooter.IsBodyInRadiusOfDefeat(above, 320));
    EXPECT_FALSE(shooter.IsBodyInRadiusOfDefeat(above, 319.5f));
}

TEST_F(ControllerBase, AnAttackIsAnsweredOnlyWhereTheRulesAllowIt) {
    const AutoRef<CBody> attacker = AddMonster({400, 300}, 100, Kind::DragonRedSmall);

    const AutoRef<CBody> archer = Shooter(Kind::OrcArcher);
    archer->GetController()->ThisObjectAttack(attacker);
    EXPECT_EQ(DummyOf(archer).answered.Get(), attacker.Get());

    // Fire does not reach a dragon, so the fire tower's kind does not turn on it.
    const AutoRef<CBody> fire = Shooter(Kind::TowerFire);
    fire->GetController()->ThisObjectAttack(attacker);
    EXPECT_FALSE(DummyOf(fire).answered);

    // Neither does a body that is not yet fighting, nor one that attacks from its grave.
    const AutoRef<CBody> waiting = Shooter();
    DummyOf(waiting).standing = true;
    waiting->GetController()->ThisObjectAttack(attacker);
    EXPECT_FALSE(DummyOf(waiting).answered);
    attacker->GetController()->SetLife(0);
    DummyOf(archer).answered.Reset();
    archer->GetController()->ThisObjectAttack(attacker);
    EXPECT_FALSE(DummyOf(archer).answered);
}

TEST_F(ControllerBase, SavedPositionAndLifeComeBack) {
    const AutoRef<CBody> saved = AddMonster({123.5f, 456.25f}, 77);
    saved->SetObjectPosition({123.5f, 456.25f, 7.75f});
    TiXmlElement element("Body");
    saved->SaveState(&element);
    EXPECT_STREQ(element.Attribute("Type"), "OrcWarrior");
    ASSERT_NE(element.FirstChildElement("Controller"), nullptr);
    EXPECT_EQ(element.FirstChildElement("Controller")->NextSiblingElement("Controller"), nullptr);

    const AutoRef<CBody> restored = AddMonster({0, 0}, 1);
    restored->RestoreState(&element);
    EXPECT_EQ(restored->GetObjectPosition(), (vector3d{123.5f, 456.25f, 7.75f}));
    EXPECT_EQ(restored->GetController()->Life(), 77);
    EXPECT_FALSE(restored->isObjectDeallocated());
}

TEST_F(ControllerBase, ASaveNeverHoldsNegativeLifeAndABadPositionDropsTheBody) {
    const AutoRef<CBody> body = AddMonster({100, 100}, 5);
    const Model::HitCharacteristic killing{.physical = 50};
    body->GetController()->OnHit({}, &killing);
    TiXmlElement element("Controller");
    body->GetController()->SaveState(&element);
    EXPECT_STREQ(element.Attribute("AmountOfLife"), "0");

    // Without a position the body stays where it is.
    TiXmlElement lifeOnly("Controller");
    lifeOnly.SetAttribute("AmountOfLife", "9");
    const AutoRef<CBody> kept = AddMonster({100, 100});
    kept->GetController()->RestoreState(&lifeOnly);
    EXPECT_EQ(kept->GetPositionOnPlane(), (vector2d<float>{100, 100}));
    EXPECT_EQ(kept->GetController()->Life(), 9);

    for (const char* bad : {"nan", "inf", "1e60"}) {
        TiXmlElement broken("Controller");
        TiXmlElement* position = broken.LinkEndChild(new TiXmlElement("Pos"))->ToElement();
        position->SetAttribute("X", "10");
        position->SetAttribute("Y", bad);
        const AutoRef<CBody> dropped = AddMonster({100, 100});
        dropped->GetController()->RestoreState(&broken);
        EXPECT_TRUE(dropped->isObjectDeallocated()) << bad;
        EXPECT_EQ(dropped->GetPositionOnPlane(), (vector2d<float>{100, 100})) << bad;
    }
}

TEST_F(ControllerBase, ABodyFollowsTheScreenOnlyPastAFifthOfAPixel) {
    const AutoRef<CBody> body = AddMonster({200, 200});
    EXPECT_EQ(body->GetObjectTargetScreenPositionXY(ComplexAnimationType::Body), (vector2d<int>{200, 200}));
    body->SetObjectPosition({200.4f, 200, 0});
    EXPECT_EQ(body->GetObjectTargetScreenPositionXY(ComplexAnimationType::Body).x, 200);
    // 0.15 further: still shown where it was, though it is nearer 201 now.
    body->SetObjectPosition({200.55f, 200, 0});
    EXPECT_EQ(body->GetObjectTargetScreenPositionXY(ComplexAnimationType::Body).x, 200);
    body->SetObjectPosition({200.7f, 200, 0});
    EXPECT_EQ(body->GetObjectTargetScreenPositionXY(ComplexAnimationType::Body).x, 201);
}

TEST_F(ControllerBase, TheOtherLayersFollowTheBodyFrameByFrame) {
    const AutoRef<CBody> body = AddMonster({200, 200});
    auto& layers = *AnimationObjectManager::Instance();
    body->SetTile(layers.LoadObject(Kind::TowerArcher), ComplexAnimationType::Body);
    body->SetTile(layers.LoadObject(Kind::TowerArcherShadow), ComplexAnimationType::Shadow);
    MovementAnimation& main = *body->Layer(ComplexAnimationType::Body);
    MovementAnimation& shadow = *body->Layer(ComplexAnimationType::Shadow);
    main.SetMovement(ID_MOVEMENT::Level2Damaged);
    main.SetAngle(135);
    main.SetAnimationRelativeDuration(2);
    body->GetController()->UpdateAnimationPhys(16);
    EXPECT_EQ(shadow.getMovement(), ID_MOVEMENT::Level2Damaged);
    EXPECT_EQ(shadow.GetAngle(), 135);
    EXPECT_FLOAT_EQ(shadow.AnimationRelativeDuration(), 2);
}

TEST_F(ControllerBase, ABodyWithoutControllerWaitsOnlyForThePause) {
    auto body = MakeRef<CBody>();
    EXPECT_EQ(body->GetBodyType(), ObjectGenerator::EnumCBody::NoneObject);
    EXPECT_EQ(body->GetBodyTypeStr(), "NoneObject");
    body->SetBodyType(ObjectGenerator::EnumCBody::ObjectCount);
    EXPECT_EQ(body->GetBodyTypeStr(), "ObjectCount");
    EXPECT_TRUE(body->IsUpdatable());
    ConfigManager::Instance()->unitModePaused = true;
    EXPECT_FALSE(body->IsUpdatable());
    EXPECT_FALSE(AddMonster({10, 10})->IsUpdatable());
    ConfigManager::Instance()->unitModePaused = false;
}

}  // namespace
}  // namespace Testing
