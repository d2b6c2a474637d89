/*
 * Advances the scale or offset of a control by the milliseconds passed to UpdateAnimation, so the
 * speed does not depend on the frame rate. Messages steer only the press animation; the others run
 * on their own settings and stop when they reach their end value.
 */
#include "ui/animation.h"

#include <algorithm>
#include <cmath>

namespace UserInterface {
namespace {

// Growing from 1 to 1.1 therefore takes 60 ms.
constexpr float kPressMsPerUnitOfScale = 600;

// Each swing of a bounce goes the other way, less far and more slowly than the one before.
constexpr float kSwingDamping = -0.3f;
constexpr float kSwingSlowdown = 1.5f;

}  // namespace

// The old message is compared before the base class overwrites it, so repeated pulses do not
// restart the growth.
void AnimationScaling::NotifyAnimation(AnimationMessages message) {
    const bool startsPulse = message == AnimationMessagePulse && lastMessage_ != AnimationMessagePulse;
    AnimationBase::NotifyAnimation(message);
    if (message == AnimationMessagePressed || startsPulse) direction_ = 1;
    if (message == AnimationMessageReleased) direction_ = -1;
}

void AnimationScaling::UpdateAnimation(int ms) {
    if (direction_ == 0) return;
    scale_ += direction_ * static_cast<float>(ms) / kPressMsPerUnitOfScale;
    // Only the end that lies ahead stops it, or a frame of 0 ms would leave the button stuck at the other one.
    if (direction_ > 0 && scale_ >= maxScale_) {
        // Cleared before the notification below, which sets direction_ to -1; clearing it
        // afterwards would leave a pulse stuck at its largest.
        direction_ = 0;
        scale_ = maxScale_;
        if (lastMessage_ == AnimationMessagePulse) NotifyAnimation(AnimationMessageReleased);
    } else if (direction_ < 0 && scale_ <= minScale_) {
        direction_ = 0;
        scale_ = minScale_;
    }
}

void AnimationScaling::Reset() {
    direction_ = 0;
    scale_ = 1;
}

void AnimationViewAppear::SetTargetScale(float scale) {
    target_ = scale;
    goal_ = target_ * (1 + overshoot_);
}

void AnimationViewAppear::SetPercentageOfScale(float overshoot) {
    overshoot_ = overshoot;
    goal_ = target_ * (1 + overshoot_);
}

// Set the target and overshoot first, since both setters compute goal_ afresh from target_ and
// would discard the swell.
void AnimationViewAppear::IsInverse(bool inverse) {
    inverse_ = inverse;
    if (inverse) goal_ = scale_ * (1 + overshoot_);
}

// With target 1 and overshoot 0.3 the goals are 1.3, 0.91, 1.027 and so on, closing in on 1.
void AnimationViewAppear::UpdateAnimation(int ms) {
    if (std::abs(msPerUnit_) <= epsilon) return;
    const bool growing = goal_ > scale_;
    scale_ += static_cast<float>(growing ? ms : -ms) / msPerUnit_;
    const float pastGoal = growing ? scale_ - goal_ : goal_ - scale_;

    if (inverse_ && pastGoal >= 0) {
        inverse_ = false;
        SetPercentageOfScale(0);
    } else if (!inverse_ && pastGoal > 0) {
        scale_ = goal_;
        msPerUnit_ *= kSwingSlowdown;
        SetPercentageOfScale(overshoot_ * kSwingDamping);
    }
}

void AnimationMove::UpdateAnimation(int ms) {
    elapsed = direction == Forwards ? std::min(duration, elapsed + ms) : std::max(0, elapsed - ms);
    if (duration == 0) {
        offset_ = direction == Forwards ? to : from;
        return;
    }
    const auto total = static_cast<float>(duration);
    offset_ = ((to - from) * static_cast<float>(elapsed) + from * total) / total;
}

void AnimationScaleAppear::UpdateAnimation(int ms) {
    if (!shrinking_) return;
    // Dividing by a speed of 0 in a frame of 0 ms would give NaN, which never passes the test
    // below.
    scale_ = msPerUnit_ == 0 ? finalScale_ : scale_ - static_cast<float>(ms) / msPerUnit_;
    if (scale_ <= finalScale_) {
        shrinking_ = false;
        scale_ = finalScale_;
    }
}

}  // namespace UserInterface
