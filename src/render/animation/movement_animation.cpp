/*
 * Keeps one layer's playback state and builds its picture through an effect object. update
 * advances the frame index from elapsed time and then runs the effect; the setters for table,
 * movement, angle and effect raise updated_ when they change something, so that a baked picture is
 * drawn again. Movement, direction and frame index together select the frame in the table, while
 * sizes and pixels are asked of the effect, which may supply its own.
 */
#include "render/animation/movement_animation.h"

#include <algorithm>

#include "render/animation/animation.h"
#include "render/animation/change_image_effect.h"
#include "render/animation/filter_effects.h"
#include "render/graphics_mode.h"
#include "render/sprite/image_format.h"

namespace {

AutoRef<BaseAnimationEffect> MakeEffect(EFFECT_ANIMATION kind, MovementAnimation* layer,
                                        Model::BasePropertyProcessor* props) {
    switch (kind) {
    case EFFECT_ANIMATION::Glare: return MakeRef<GlareAnimationEffect>(layer, props);
    case EFFECT_ANIMATION::ChangeImage: return MakeRef<ChangeImageEffect>(layer, props);
    case EFFECT_ANIMATION::Red: return MakeRef<RedAnimationEffect>(layer, props);
    case EFFECT_ANIMATION::Green: return MakeRef<GreenAnimationEffect>(layer, props);
    case EFFECT_ANIMATION::Plain: break;
    }
    return MakeRef<BaseAnimationEffect>(layer, props);
}

// Lets FrameOf return a reference even when there is no frame; its empty depths make HasZdeph
// false.
const SpriteFrame kNoFrame;

}  // namespace

// The effect exists from the start because the other methods use it without a null test.
MovementAnimation::MovementAnimation() : effect_(MakeEffect(EFFECT_ANIMATION::Plain, this, nullptr)) {}

void MovementAnimation::SetAnimation(Animation* animation) { SetAnimation(Retain(animation)); }

void MovementAnimation::SetAnimation(const AutoRef<Animation>& animation) {
    // Movement, direction and frame index carry over to the new table.
    animation_ = animation;
    updated_ = true;
}

bool MovementAnimation::IsMovementAnimationLoaded() const {
    return !animation_ || animation_->IsMovementAnimationLoaded();
}

void MovementAnimation::update(int ms) {
    if (play_) AdvanceFrame(ms);
    effect_->update(ms);
}

void MovementAnimation::AdvanceFrame(int ms) {
    const int count = animation_ ? animation_->NumberOfFrame(movement_, direction_) : 0;
    // Without frames there is nothing to advance, and the divisions below need a count other than
    // zero.
    if (count == 0) return;

    elapsed_ = static_cast<std::int16_t>(elapsed_ + ms);
    // Rounded up: 1000 ms over 7 frames gives (1000 + 6) / 7 = 143 ms for each.
    auto frameMs = static_cast<std::int16_t>((std::int64_t{GetAnimationDuration()} + count - 1) / count);
    // A duration of zero would otherwise divide by zero on the next line.
    if (frameMs == 0) frameMs = 1;
    const int steps = elapsed_ / frameMs;
    if (steps == 0) return;

    // The remainder counts towards the next frame: 350 ms at 143 ms a frame is 2 steps, with 64 ms
    // left.
    elapsed_ = static_cast<std::int16_t>(elapsed_ - steps * frameMs);
    const int previous = frame_;
    frame_ += steps;
    if (frame_ >= count && !cyclic_) {
        // With play_ off, update skips the frame clock until somebody turns it on again.
        play_ = false;
        frame_ = count - 1;
    }
    // Adding count again keeps a negative index in range: with 8 frames, -3 becomes 5.
    frame_ = (frame_ % count + count) % count;
    if (frame_ != previous) updated_ = true;
}

void MovementAnimation::AdoptMovementAnimation(const WeakRef<MovementAnimation>& other) const {
    if (!other) return;
    other->relativeDuration_ = relativeDuration_;
    // The setters mark the other layer as updated only if its direction or movement really
    // differs, and its frame returns to 0 only for a different movement.
    other->SetAngle(GetAngle());
    other->play_ = play_;
    other->cyclic_ = cyclic_;
    other->SetMovement(movement_);
}

void MovementAnimation::SetMovement(ID_MOVEMENT movement) {
    if (movement == movement_) return;
    movement_ = movement;
    // elapsed_ is kept, so the first frame may show for less than its full time.
    frame_ = 0;
    updated_ = true;
}

void MovementAnimation::SetAngle(int degrees) {
    const int direction = DirectionOfAngle(degrees);
    if (direction == direction_) return;
    direction_ = direction;
    updated_ = true;
}

int MovementAnimation::GetAnimationDuration() const {
    return animation_ ? TruncateToInt(relativeDuration_ * static_cast<float>(animation_->Duration(movement_))) : 0;
}

void MovementAnimation::SetAnimationEffect(EFFECT_ANIMATION kind, Model::BasePropertyProcessor* props) {
    if (kind == effectKind_) return;
    updated_ = true;
    effectKind_ = kind;
    // This releases the layer's handle on the old effect, so code running inside that effect needs
    // a handle of its own, as SetProperty takes.
    effect_ = MakeEffect(kind, this, props);
}

// Here and below the effect calls its delegate, which may replace it: the copy of the handle keeps it alive until then.
void MovementAnimation::SetProperty(Model::BasePropertyProcessor* props) { AutoRef(effect_)->SetProperty(props); }

void MovementAnimation::CalculateParamBeforeRender() { AutoRef(effect_)->CalculateParamBeforeRender(); }

int MovementAnimation::VisibleRows() const {
    const int rows = effect_->GetHeight();
    // A limit of 0 shows no rows, a negative one means no limit, and one above the effect's height
    // changes nothing.
    return heightLimit_ >= 0 ? std::min(rows, heightLimit_) : rows;
}

int MovementAnimation::GetComponentSize() const { return COMPONENT_TILE_SIZE; }

float MovementAnimation::GetZdeph() const { return animation_ ? animation_->DepthOffset() : 0; }

bool MovementAnimation::HasZdeph() const { return !FrameOf(movement_).depths.empty(); }

SpriteView MovementAnimation::View() const {
    return {.width = effect_->GetWidth(),
            .rows = VisibleRows(),
            .rowStarts = effect_->GetStartIndex(),
            .rowEnds = effect_->GetEndIndex(),
            .texels = effect_->GetTexel(),
            .alphas = effect_->GetAlpha(),
            .depths = HasZdeph() ? effect_->GetZdephPtr() : nullptr};
}

const SpriteFrame& MovementAnimation::FrameOf(ID_MOVEMENT movement) const {
    const ImageFormat* image = animation_ ? animation_->GetImageFormat(movement, direction_, frame_) : nullptr;
    return image ? image->Frame() : kNoFrame;
}
