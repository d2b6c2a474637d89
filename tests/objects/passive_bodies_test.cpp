/*
 * Checks bodies that stand in the world but take no part in the fighting: a blood splash and the
 * fence pointer. The fixture puts a controller and a small blank animation together in a body and
 * adds it to the world. It names the movement only in the animation's table, so each test first
 * runs a frame and lets the controller act. After that the tests read the body's layer or hit its
 * controller directly.
 */
#include <gtest/gtest.h>

#include "game/world/world.h"
#include "objects/battlefield.h"
#include "objects/blood_effect_controller.h"
#include "objects/placement/fence_pointer_controller.h"
#include "platform/config_manager.h"
#include "render/animation/animation.h"
#include "render/animation/movement_animation.h"
#include "render/sprite/sprite_frame.h"

namespace Testing {
namespace {

class PassiveBodies : public Battlefield {
protected:
    static constexpr int kFrames = 4;
    static constexpr int kPlayMs = 400;

    // A body whose layer has four blank frames of `movement`, played in 400 ms.
    static AutoRef<CBody> AddBody(AutoRef<BaseController> controller, Kind kind, ID_MOVEMENT movement) {
        const auto table = MakeRef<Animation>(kind);
        for (int i = 0; i < kFrames; ++i) table->AddTile(movement, 0, kEmptyFrameName);
        // Four frames in 400 ms make 100 ms a frame, which the tests count on when they choose how
        // long to run.
        table->SetDuration(movement, kPlayMs);
        const auto layer = MakeRef<MovementAnimation>();
        layer->SetAnimation(table);
        auto body = MakeRef<CBody>();
        body->SetTile(layer, ComplexAnimationType::Body);
        body->SetBodyType(kind);
        body->SetController(controller);
        body->SetPositionOnPlane({400, 400});
        World().AddPersonage(body);
        return body;
    }
    static MovementAnimation& LayerOf(const AutoRef<CBody>& body) { return *body->Layer(ComplexAnimationType::Body); }
};

TEST_F(PassiveBodies, ABloodSplashPlaysOnceAndLiesOnItsLastFrame) {
    const AutoRef<CBody> splash = AddBody(MakeRef<BloodEffectController>(), Kind::BloodEffectSmall, ID_MOVEMENT::Death);
    Run(16);
    EXPECT_EQ(LayerOf(splash).getMovement(), ID_MOVEMENT::Death);
    // After 516 ms in total the 400 ms are over, so the layer stands still on index 3.
    Run(kPlayMs + 100);
    EXPECT_FALSE(LayerOf(splash).isAnimationPlay());
    EXPECT_EQ(LayerOf(splash).FrameIndex(), kFrames - 1);
    Run(10'000);
    EXPECT_EQ(LayerOf(splash).FrameIndex(), kFrames - 1);
    EXPECT_FALSE(splash->isObjectDeallocated()) << "its monster takes it along";
}

TEST_F(PassiveBodies, NeitherCanBeHitNorChosen) {
    const AutoRef<CBody> splash = AddBody(MakeRef<BloodEffectController>(), Kind::BloodEffectSmall, ID_MOVEMENT::Death);
    const AutoRef<CBody> pointer = AddBody(MakeRef<FencePointerController>(), Kind::FencePointer, ID_MOVEMENT::Level1);
    Run(16);
    Model::HitCharacteristic hit{.physical = 1000};
    for (const auto& body : {splash, pointer}) {
        BaseController& controller = *body->GetController();
        const int life = controller.Life();
        controller.OnHit({}, &hit);
        EXPECT_EQ(controller.Life(), life);
        EXPECT_FALSE(controller.isCanBeAttacked());
        EXPECT_FALSE(controller.IsCanBeSelected());
    }
}

TEST_F(PassiveBodies, TheFencePointerKeepsMovingWhileTheUnitsArePaused) {
    const AutoRef<CBody> pointer = AddBody(MakeRef<FencePointerController>(), Kind::FencePointer, ID_MOVEMENT::Level1);
    // Set before the first frame, so the pointer has to take up its movement during the pause too.
    ConfigManager::Instance()->unitModePaused = true;
    Run(16);
    EXPECT_EQ(LayerOf(pointer).getMovement(), ID_MOVEMENT::Level1);
    const int frame = LayerOf(pointer).FrameIndex();
    Run(kPlayMs / kFrames);
    EXPECT_NE(LayerOf(pointer).FrameIndex(), frame);
    Run(3 * kPlayMs);
    EXPECT_TRUE(LayerOf(pointer).isAnimationPlay()) << "it loops";
    // The setting belongs to a shared instance and would outlast this test. The checks above are
    // EXPECTs, so a failed one does not skip this line.
    ConfigManager::Instance()->unitModePaused = false;
}

}  // namespace
}  // namespace Testing
