/*
 * Steps the scale, move and value animations by hand and compares what they yield with expected
 * numbers, so no clock or screen is involved. For some scale animations, Turns() feeds one
 * millisecond at a time and reduces the curve to the points where it reverses. The value animation
 * is observed through a listener instead: the fixture puts it at 0 in a range of 0 to 1, attaches
 * the listener, and the tests compare the list of reported values.
 */
#include "ui/animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/value_animation.h"

namespace {

using namespace UserInterface;
using testing::ElementsAre;
using testing::FloatNear;

// The scales at which the animation turns round, in steps of a millisecond.
std::vector<float> Turns(AnimationBase& animation, int ms) {
    std::vector<float> turns;
    float direction = 0;
    for (; ms > 0; --ms) {
        const float before = animation.Scale();
        animation.UpdateAnimation(1);
        const float moved = animation.Scale() - before;
        if (moved * direction < 0) turns.push_back(before);
        // A step without movement leaves the direction as it was, so a pause at the top still
        // counts as a turn once the scale comes down.
        if (moved != 0) direction = moved;
    }
    return turns;
}

TEST(PressAnimation, GrowsWhileHeldAndReturnsToExactlyOne) {
    AnimationScaling press;
    press.SetMaxScale(1.12f);
    press.NotifyAnimation(AnimationMessagePressed);
    press.UpdateAnimation(0);
    press.UpdateAnimation(40);
    EXPECT_NEAR(press.Scale(), 1.0667f, 1e-3);
    press.UpdateAnimation(500);
    EXPECT_EQ(press.Scale(), 1.12f);
    press.NotifyAnimation(AnimationMessageReleased);
    press.UpdateAnimation(500);
    EXPECT_EQ(press.Scale(), 1);

    press.NotifyAnimation(AnimationMessagePulse);
    press.NotifyAnimation(AnimationMessagePulse);
    EXPECT_THAT(Turns(press, 1000), ElementsAre(1.12f));
    EXPECT_EQ(press.Scale(), 1);
}

TEST(DialogBounce, SwingsInAndSwellsOnceBeforeVanishing) {
    AnimationViewAppear bounce;
    bounce.Scale(0);
    bounce.SetTargetScale(1);
    bounce.SetTime(280);
    EXPECT_THAT(Turns(bounce, 620),
                ElementsAre(FloatNear(1.3f, 1e-4f), FloatNear(0.91f, 1e-4f), FloatNear(1.027f, 1e-4f)));
    Turns(bounce, 600'000);
    EXPECT_FLOAT_EQ(bounce.Scale(), 1);

    bounce.SetTargetScale(0);
    bounce.SetTime(280);
    bounce.SetPercentageOfScale(0.3f);
    bounce.IsInverse(true);
    EXPECT_THAT(Turns(bounce, 1000), ElementsAre(FloatNear(1.3f, 0.01f)));
    EXPECT_EQ(bounce.Scale(), 0);
}

TEST(Slide, TurnsRoundWhereItIsAndJumpsWithoutADuration) {
    AnimationMove slide;
    slide.to = {0, 100};
    slide.duration = 200;
    // 150 of 200 ms lead to y 75, and 50 ms backwards take 25 off again.
    slide.UpdateAnimation(150);
    slide.direction = AnimationMove::Backwards;
    slide.UpdateAnimation(50);
    EXPECT_EQ(slide.Pos().y, 50);

    slide.duration = 0;
    slide.direction = AnimationMove::Forwards;
    slide.UpdateAnimation(1);
    EXPECT_EQ(slide.Pos().y, 100);
}

TEST(Stamp, ShrinksToOneAndJumpsThereWithoutASpeed) {
    AnimationScaleAppear stamp;
    stamp.Scale(10);
    stamp.SetSpeedAnimation(65);
    // 520 ms at 65 ms for each unit of scale take off 8, so 10 becomes 2.
    stamp.UpdateAnimation(520);
    EXPECT_FLOAT_EQ(stamp.Scale(), 2);
    stamp.SetSpeedAnimation(0);
    stamp.UpdateAnimation(0);
    EXPECT_EQ(stamp.Scale(), 1);
}

class AnimatedValue : public testing::Test {
protected:
    struct Listener : ValueAnimationDelegate {
        void OnValueChanged(ValueAnimationBase* changed) override {
            values.push_back(static_cast<ValueAnimation<float>*>(changed)->Current());
        }
        std::vector<float> values;
    };

    AnimatedValue() {
        value.Duration(400);
        value.Up(1, false);
        value.Value(0, false);
        // Attached last, because jumps are reported too and the set-up must not appear in the
        // list.
        value.SetDelegate(listener);
    }

    AutoRef<Listener> listener = MakeRef<Listener>();
    ValueAnimation<float> value;
};

TEST_F(AnimatedValue, ReportsEveryStepToItsClampedTarget) {
    // The target 2 is cut to the upper bound 1. A full range takes 400 ms, so each 100 ms add 0.25
    // and the last two frames report nothing.
    value.Value(2, true);
    for (int frame = 0; frame < 6; ++frame) value.update(100);
    EXPECT_THAT(listener->values, ElementsAre(0.25f, 0.5f, 0.75f, 1));
}

TEST_F(AnimatedValue, JumpsAtOnceAndKeepsItsPlaceWhenABoundMoves) {
    value.Value(0.5f, false);
    value.update(100);
    // Halfway stays halfway: 0.5 in 0 to 1 becomes 1 in 0 to 2, then 1.5 in 1 to 2.
    value.Up(2, false);
    value.Low(1, false);
    EXPECT_THAT(listener->values, ElementsAre(0.5f, 1, 1.5f));
}

TEST_F(AnimatedValue, RunsBackToItsTargetFromASilentStart) {
    value.SetCurrentSilently(1);
    for (int frame = 0; frame < 3; ++frame) value.update(200);
    EXPECT_THAT(listener->values, ElementsAre(0.5f, 0));
}

}  // namespace
