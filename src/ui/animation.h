// Animations attached to a control. Each contributes a scale and an offset to the drawing of the control's subtree.
#pragma once

#include "core/ref.h"
#include "core/vector.h"

namespace UserInterface {

enum AnimationMessages : int {
    AnimationMessageNone = 0,
    AnimationMessagePressed = 1,
    AnimationMessageReleased = 2,
    AnimationMessagePulse = 3,
};

class AnimationBase : public virtual IUnknownObject {
public:
    virtual void UpdateAnimation(int /*ms*/) {}
    virtual void Reset() {}
    virtual void NotifyAnimation(AnimationMessages message) { lastMessage_ = message; }

    float Scale() const { return scale_; }
    void Scale(float scale) { scale_ = scale; }
    vector2d<float> Pos() const { return offset_; }
    bool Visible() const { return visible_; }

protected:
    float scale_ = 1;
    vector2d<float> offset_{0, 0};
    AnimationMessages lastMessage_ = AnimationMessageNone;
    bool visible_ = true;
};

// Grows while the control is pressed and shrinks back when it is released.
class AnimationScaling : public AnimationBase {
public:
    void SetMaxScale(float scale) { maxScale_ = scale; }

    void UpdateAnimation(int ms) override;
    void Reset() override;
    void NotifyAnimation(AnimationMessages message) override;

private:
    float direction_ = 0;
    float minScale_ = 1;
    float maxScale_ = 1;
};

// The bounce of a dialog: swings about the target scale in ever smaller and slower steps.
class AnimationViewAppear : public AnimationBase {
public:
    void SetTargetScale(float scale);
    void SetPercentageOfScale(float overshoot);
    void SetTime(float msPerUnitOfScale) { msPerUnit_ = msPerUnitOfScale; }
    // For closing: swells once from the present scale, then runs to the target without swinging.
    void IsInverse(bool inverse);

    void UpdateAnimation(int ms) override;
    void NotifyAnimation(AnimationMessages) override {}

private:
    float overshoot_ = 0.3f;
    float target_ = 0;
    float goal_ = 0;
    float msPerUnit_ = 1;
    bool inverse_ = false;
};

// Slides between two offsets. Turning the direction round continues from where it is.
class AnimationMove : public AnimationBase {
public:
    enum Direction : int { Backwards = -1, Forwards = 1 };

    void UpdateAnimation(int ms) override;
    void NotifyAnimation(AnimationMessages) override {}

    vector2d<float> from{0, 0};
    vector2d<float> to{0, 0};
    int duration = 1;  // ms
    int elapsed = 0;
    Direction direction = Forwards;
};

// Shrinks from the scale given with Scale() down to 1.
class AnimationScaleAppear : public AnimationBase {
public:
    void SetSpeedAnimation(float msPerUnitOfScale) { msPerUnit_ = msPerUnitOfScale; }
    void SetMaxScale(float scale) { maxScale_ = scale; }
    float MaxScale() const { return maxScale_; }

    void UpdateAnimation(int ms) override;
    void Reset() override { shrinking_ = true; }

private:
    bool shrinking_ = true;
    float finalScale_ = 1;
    float maxScale_ = 1;
    float msPerUnit_ = 1;
};

}  // namespace UserInterface
