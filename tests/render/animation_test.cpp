/*
 * Checks animation layers: how elapsed milliseconds become frames, how frames are shared, tinted
 * and made to pulse, and how one tower picture gradually replaces another. The tests of Layers
 * mostly drive a single layer by hand, calling update and then CalculateParamBeforeRender where
 * the resulting picture matters. Those of Upgrade put a tower on the stage, start the image change
 * and raise the reveal height step by step, rendering after each step. Sprite files are written
 * before the layers that should read them are loaded. A delegate records what the effect reports,
 * with -1 standing for no report yet.
 */
#include "render/animation/animation.h"

#include <gmock/gmock.h>

#include "core/property_bag.h"
#include "model/properties.h"
#include "render/animation/animation_object_manager.h"
#include "render/animation/change_image_effect_delegate.h"
#include "render/sprite/pixel.h"
#include "stage.h"

namespace Testing {
namespace {

class Layers : public Stage {
protected:
    Layers() { Start(); }

    static AutoRef<MovementAnimation> Load(Kind kind, ID_MOVEMENT movement) {
        auto layer = AnimationObjectManager::Instance()->LoadObject(kind);
        layer->SetMovement(movement);
        // Clears the flag after loading, so that a test sees just the changes its own updates
        // cause.
        layer->IsUpdatedAnimation(false);
        return layer;
    }
};

TEST_F(Layers, StepThroughTheirFramesByTheClock) {
    // The warrior's walk takes 1000 ms in 8 frames, 125 ms each. After 300 ms it is on frame 2
    // with 50 ms over, and 75 more make the next step. Looping, 875 ms reach frame 7 and 250 more
    // wrap round to frame 1. For the goblin, 175 ms would be two steps of 87 ms but is less than
    // two of 88. With a duration of 0, 11 ms are 11 steps, and 11 modulo 8 is 3.
    const struct {
        const char* what;
        Kind kind;
        float relativeDuration;
        bool loops;
        std::vector<int> updates;
        int frame;
        bool playing;
    } kCases[] = {
        {"just short of a step", Kind::OrcWarrior, 1, true, {124}, 0, true},
        {"the rest is kept", Kind::OrcWarrior, 1, true, {300, 75}, 3, true},
        {"700 ms in 8 frames rounds up to 88", Kind::Goblin, 1, true, {175}, 1, true},
        {"half speed", Kind::OrcWarrior, 2, true, {500}, 2, true},
        {"looping", Kind::OrcWarrior, 1, true, {875, 250}, 1, true},
        {"on the last frame", Kind::OrcWarrior, 1, false, {999}, 7, true},
        {"past the last frame", Kind::OrcWarrior, 1, false, {1000, 500}, 7, false},
        {"no duration is a frame a millisecond", Kind::OrcWarrior, 0, true, {11}, 3, true},
    };
    for (const auto& c : kCases) {
        const auto layer = Load(c.kind, ID_MOVEMENT::Walk);
        layer->SetAnimationRelativeDuration(c.relativeDuration);
        layer->SetCiclicAnimation(c.loops);
        for (const int ms : c.updates) layer->update(ms);
        EXPECT_EQ(layer->FrameIndex(), c.frame) << c.what;
        EXPECT_EQ(layer->isAnimationPlay(), c.playing) << c.what;
        // The flag should be set exactly when the picture has moved away from the first frame.
        EXPECT_EQ(layer->IsUpdatedAnimation(), c.frame != 0) << c.what;
    }
}

TEST_F(Layers, RestartOnlyForAnotherMovementAndKeepTheElapsedTime) {
    const auto layer = Load(Kind::OrcWarrior, ID_MOVEMENT::Walk);
    // 370 ms are two steps of 125 with 120 left over. Setting the same movement changes nothing,
    // while another one goes back to frame 0 but keeps the 120, so that 5 ms more complete a step.
    layer->update(370);
    layer->SetMovement(ID_MOVEMENT::Walk);
    EXPECT_EQ(layer->FrameIndex(), 2);
    layer->SetMovement(ID_MOVEMENT::Attack);
    EXPECT_EQ(layer->FrameIndex(), 0);
    layer->update(5);
    EXPECT_EQ(layer->FrameIndex(), 1);
}

TEST_F(Layers, FaceOneOfEightWaysWhichAFollowerAdopts) {
    const auto leader = Load(Kind::Goblin, ID_MOVEMENT::Death);
    const auto follower = Load(Kind::Goblin, ID_MOVEMENT::Walk);
    leader->SetCiclicAnimation(false);
    // Angles are rounded down to a multiple of 45 and brought into the range from 0 to 315: 359
    // becomes 315, -45 also 315, and 450 is one full turn plus 90.
    for (const auto& [angle, faced] : {std::pair{44, 0}, {45, 45}, {359, 315}, {-45, 315}, {450, 90}}) {
        leader->SetAngle(angle);
        // The argument is the one that changes: the follower takes over angle, movement and
        // looping from the layer the call is made on.
        leader->AdoptMovementAnimation(follower);
        EXPECT_EQ(follower->GetAngle(), faced) << angle;
    }
    EXPECT_EQ(follower->getMovement(), ID_MOVEMENT::Death);
    EXPECT_FALSE(follower->IsCiclicAnimation());
}

TEST_F(Layers, ShareAKindsFramesUntilTheLastOneGoes) {
    WriteFrames(Kind::FencePointer, Block(4, 4, kRed));
    auto first = Load(Kind::FencePointer, ID_MOVEMENT::Level1);
    // The file now holds 36 texels, yet the second layer must still report the 16 of the table
    // already in memory.
    WriteFrames(Kind::FencePointer, Block(6, 6, kRed));
    auto second = Load(Kind::FencePointer, ID_MOVEMENT::Level1);
    EXPECT_EQ(first->FrameTable(), second->FrameTable());
    EXPECT_EQ(second->GetSize(), 16);
    EXPECT_EQ(second->GetZdeph(), 1024);

    // Both references have to go before the table is released; the next load then reads the new
    // file.
    first = second = nullptr;
    const auto last = Load(Kind::FencePointer, ID_MOVEMENT::Level1);
    EXPECT_EQ(last->GetSize(), 36);
    AnimationObjectManager::Terminate();  // the layer outlives the manager
}

TEST_F(Layers, WithoutAFrameShowNothing) {
    WriteFrames(Kind::FencePointer, Block(4, 4, kRed));
    const auto badSlot = Load(Kind::FencePointer, ID_MOVEMENT::Level1);
    badSlot->SetPlayAnimationFrame(99);
    // Three ways to have no frame: a frame number beyond the movement's frames, a kind without
    // files written here, and a movement without files. The effects must cope with each of them,
    // ChangeImage even without its properties.
    for (const auto& layer :
         {badSlot, Load(Kind::Gate, ID_MOVEMENT::Level1), Load(Kind::FencePointer, ID_MOVEMENT::Walk)}) {
        for (const auto effect : {EFFECT_ANIMATION::Glare, EFFECT_ANIMATION::Red, EFFECT_ANIMATION::ChangeImage}) {
            layer->SetAnimationEffect(effect);
            layer->update(0);
            layer->CalculateParamBeforeRender();
            EXPECT_EQ(layer->GetSize(), 0);
        }
        EXPECT_FALSE(layer->HasZdeph());
        EXPECT_TRUE(layer->IsMovementAnimationLoaded());
    }

    const auto table = MakeRef<Animation>(Kind::Goblin);
    // The loop adds one tile more than the limit, and the count must stay at the limit.
    for (int i = 0; i <= kMaxFramesPerMovement; ++i) table->AddTile(ID_MOVEMENT::Walk, 0, kEmptyFrameName);
    EXPECT_EQ(table->NumberOfFrame(ID_MOVEMENT::Walk, 0), kMaxFramesPerMovement);
}

TEST_F(Layers, TintEveryTexelButTheKeyColour) {
    SpriteFrame frame = Block(2, 1, kWhite565);
    frame.texels[1] = kKeyColour;
    WriteFrames(Kind::FencePointer, frame);
    const auto layer = Load(Kind::FencePointer, ID_MOVEMENT::Level1);

    // In 5-6-5 channels, 0xFA69 is red 31, green 19 and blue 9, and 0xFFE0 is full red and green
    // without blue. Green is back at 63 right after the red tint, so each tint has to start from
    // the original texels.
    for (const auto& [effect, white] : {std::pair{EFFECT_ANIMATION::Red, 0xFA69},
                                        {EFFECT_ANIMATION::Green, 0xFFE0},
                                        {EFFECT_ANIMATION::Plain, 0xFFFF}}) {
        layer->SetAnimationEffect(effect);
        layer->CalculateParamBeforeRender();
        EXPECT_EQ(layer->View().texels[0], white);
        EXPECT_EQ(layer->View().texels[1], kKeyColour);
    }
}

TEST_F(Layers, PulseWhileTheyGlareAndAreNotBakedMeanwhile) {
    WriteFrames(Kind::FencePointer, Block(1, 1, kRed));
    const auto layer = Load(Kind::FencePointer, ID_MOVEMENT::Level1);
    layer->renderFlag = RENDER_FLAG::Baked;

    std::vector<int> alphas;
    for (const int ms : {0, 600, 700, 600, 700}) {
        // Setting the effect again in each round must not restart the pulse: the alpha falls to
        // 152 after 1300 ms in all and is back at 255 after 2600.
        layer->SetAnimationEffect(EFFECT_ANIMATION::Glare);
        layer->update(ms);
        layer->CalculateParamBeforeRender();
        alphas.push_back(layer->View().alphas[0]);
    }
    EXPECT_THAT(alphas, testing::ElementsAre(255, 203, 152, 203, 255));
    // A baked picture would freeze the pulse, so the layer asks to be drawn each frame despite the
    // flag set above.
    EXPECT_EQ(layer->RenderFlag(), RENDER_FLAG::EveryFrame);
}

// A red tower of 10 x 20 that turns into a green one of 16 x 30, standing at (100, 100).
class Upgrade : public Layers {
protected:
    struct Builder : ChangeImageEffectDelegate {
        void OnCompleteDisplayNewImage(Model::BasePropertyProcessor* props) override {
            // Ending the effect is left to the delegate; the completion tests look for Plain to
            // see that this was called.
            layer->SetAnimationEffect(EFFECT_ANIMATION::Plain);
            props->GetFloatProperty(buildingSizeProperty, finalRadius);
        }
        void OnRadiusOfBorder(Model::BasePropertyProcessor* props) override {
            props->GetFloatProperty(buildingSizeProperty, radius);
        }

        MovementAnimation* layer = nullptr;
        float radius = -1;
        float finalRadius = -1;
    };

    // Both pictures must be on disk before the body is added and the effect is set. The red one
    // serves as the current level and `target` as Level2.
    void Begin(const SpriteFrame& target = Block(16, 30, kGreen)) {
        SpriteFrame source = Block(10, 20, kRed);
        source.weaponPoint = {5, 0, 20};
        WriteFrames(Kind::TowerFire, source);
        WriteFile("Towers/TowerFire/Level2/_0.png", WriteSpriteFrame(target));
        tower = AddBody(Kind::TowerFire, {100, 100}, RENDER_FLAG::Baked);
        builder->layer = &LayerOf(tower);

        Model::BasePropertyProcessor props;
        props.SetIntProperty(targetMovementProperty, static_cast<int>(ID_MOVEMENT::Level2));
        // The cast stores the pointer as the delegate's base type instead of as a Builder.
        props.SetProperty(imageChangeDelegateProperty, static_cast<ChangeImageEffectDelegate*>(builder.Get()));
        LayerOf(tower).SetAnimationEffect(EFFECT_ANIMATION::ChangeImage, &props);
    }

    // Setting the height alone draws nothing; the Render that follows brings the new state to the
    // screen.
    void RevealUpTo(float height) {
        Model::BasePropertyProcessor props;
        props.SetFloatProperty(revealHeightProperty, height);
        LayerOf(tower).SetProperty(&props);
        Render();
    }

    static constexpr PixelRect kAround{60, 40, 140, 120};
    AutoRef<Builder> builder = MakeRef<Builder>();
    AutoRef<CBody> tower;
};

TEST_F(Upgrade, RevealsTheNewTowerFromTheGroundUpAndThenReportsIt) {
    Begin();
    RevealUpTo(0);
    // At height 0 the old tower is still complete, which makes 200 changed pixels.
    EXPECT_EQ(PixelsChanged(kAround), 10 * 20);
    EXPECT_EQ(builder->radius, 0);
    EXPECT_EQ(tower->WeaponCoordinate(ComplexAnimationType::Body, false), (vector3d{100, 100, 20}));

    RevealUpTo(12);
    EXPECT_EQ(Screen(100, 100 - 11), kGreen);
    EXPECT_EQ(Screen(100, 100 - 12), kRed) << "a texel exactly at the height is not shown yet";
    EXPECT_FLOAT_EQ(builder->radius, 0.625f * fastSquareRoot(15 * 15));

    RevealUpTo(31);
    EXPECT_EQ(PixelsChanged(kAround), 16 * 30);
    // Revealing the last row does not report completion yet. That happens at the next SetProperty,
    // even one with null properties.
    EXPECT_EQ(builder->finalRadius, -1);
    LayerOf(tower).SetProperty(nullptr);
    EXPECT_EQ(builder->finalRadius, builder->radius);
    EXPECT_EQ(LayerOf(tower).EffectKind(), EFFECT_ANIMATION::Plain);
}

TEST_F(Upgrade, ABakedTowerIsComposedOnlyWhenItOrANeighbourChanges) {
    WriteFrames(Kind::FenceWood, Block(10, 10, kRed));
    Begin();
    RevealUpTo(0);
    // Puts the sentinel back and renders once; the radius differs from -1 afterwards only if the
    // tower was composed and reported its border.
    const auto isComposed = [&] {
        builder->radius = -1;
        Render();
        return builder->radius != -1;
    };

    EXPECT_FALSE(isComposed());
    const auto fence = AddBody(Kind::FenceWood, {300, 300}, RENDER_FLAG::Baked);
    EXPECT_FALSE(isComposed());
    // The fence now overlaps the tower, unlike at (300, 300), so the baked result is out of date.
    fence->SetObjectPosition({105, 105});
    EXPECT_TRUE(isComposed());
}

TEST_F(Upgrade, PlacesAFlatShiftedPictureWhereItWouldStandAlone) {
    SpriteFrame target = Block(4, 4, kGreen);
    target.positionX = 20;
    target.positionY = -25;
    target.depths.clear();
    Begin(target);
    RevealUpTo(100);
    // Lets go of the delegate before the second call, the one in which completion would set the
    // effect back to Plain.
    builder.Reset();
    RevealUpTo(100);

    const SpriteView composed = LayerOf(tower).View();
    std::vector<vector2d<int>> green;
    ForEachTexel(composed, composed.Bounds(), [&](int row, int column, int texel) {
        const vector2d<int> pixel = tower->GetScreenPosition(ComplexAnimationType::Body) + vector2d<int>{column, row};
        if (composed.texels[texel] == kGreen) green.push_back(pixel);
    });
    ASSERT_EQ(green.size(), 16u);
    // The picture is centred on its shifted foot: 100 + 20 - 4 / 2 = 118 across, and 100 - 25 - 4
    // = 71 down.
    EXPECT_EQ(green.front(), (vector2d<int>{118, 71}));
}

TEST_F(Upgrade, FinishesEvenIfThePictureOutgrowsTheScratchBuffers) {
    Begin(Block(700, 700, kGreen));
    tower->SetObjectPosition({500, 750});
    // 701 lies above the 700 rows, so the first call reveals everything and the second one reports
    // the end.
    RevealUpTo(701);
    RevealUpTo(701);
    EXPECT_EQ(LayerOf(tower).EffectKind(), EFFECT_ANIMATION::Plain);
}

}  // namespace
}  // namespace Testing
