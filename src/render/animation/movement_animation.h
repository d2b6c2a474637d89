// One layer of one body: which movement it plays, which way it faces, which frame shows, and how that is drawn.
#pragma once

#include <cstdint>

#include "core/ref.h"
#include "core/vector.h"
#include "render/animation/animation_types.h"
#include "render/animation/base_animation_effect.h"

class Animation;

// A layer without a frame table has no frames, no depth offset, and counts as loaded.
class MovementAnimation : public IUnknownObject {
public:
    static constexpr int kNoHeightLimit = -1;

    MovementAnimation();

    void SetAnimation(Animation* animation);
    void SetAnimation(const AutoRef<Animation>& animation);
    Animation* FrameTable() const { return animation_.Get(); }
    bool IsMovementAnimationLoaded() const;

    // Runs the frame clock, then the effect.
    void update(int ms);
    // Makes `other` follow this layer in everything but its frame clock.
    void AdoptMovementAnimation(const WeakRef<MovementAnimation>& other) const;

    // Another movement starts at its first frame; the current one plays on.
    void SetMovement(ID_MOVEMENT movement);
    ID_MOVEMENT getMovement() const { return movement_; }
    // Rounds down to a multiple of 45.
    void SetAngle(int degrees);
    int GetAngle() const { return direction_ * kDegreesPerDirection; }
    void SetPlayAnimationFrame(int frame) { frame_ = frame; }
    int FrameIndex() const { return frame_; }

    // A movement that does not loop stops playing on its last frame.
    void SetAnimationPlay(bool play) { play_ = play; }
    bool isAnimationPlay() const { return play_; }
    void SetCiclicAnimation(bool cyclic) { cyclic_ = cyclic; }
    bool IsCiclicAnimation() const { return cyclic_; }
    // 2 plays at half speed.
    void SetAnimationRelativeDuration(float factor) { relativeDuration_ = factor; }
    float AnimationRelativeDuration() const { return relativeDuration_; }
    // Of the current movement at the current speed, in milliseconds.
    int GetAnimationDuration() const;

    // Asking for the effect that is running changes nothing. `props` may be null.
    void SetAnimationEffect(EFFECT_ANIMATION kind, Model::BasePropertyProcessor* props = nullptr);
    EFFECT_ANIMATION EffectKind() const { return effectKind_; }
    // The way to the current frame's pixels and points.
    BaseAnimationEffect& Effect() const { return *effect_; }
    void SetProperty(Model::BasePropertyProcessor* props);
    void CalculateParamBeforeRender();

    // Draws only that many rows from the top.
    void SetHeight(int rows) { heightLimit_ = rows; }
    int VisibleRows() const;
    int GetSize() const { return VisibleRows() * effect_->GetWidth(); }
    int GetComponentSize() const;
    vector2d<int> GetPosition() const { return effect_->GetPosition(); }
    // The kind's depth offset.
    float GetZdeph() const;
    // Whether the current frame has a depth for each texel.
    bool HasZdeph() const;
    // The effect's picture, cut to the height limit. Its pixels are valid after CalculateParamBeforeRender.
    SpriteView View() const;
    // The unfiltered frame that `movement` has in the current direction and slot; an empty one if it has none.
    const SpriteFrame& FrameOf(ID_MOVEMENT movement) const;

    // Set whenever the picture may have changed, and cleared by the renderer when it bakes the layer.
    bool IsUpdatedAnimation() const { return updated_; }
    void IsUpdatedAnimation(bool updated) { updated_ = updated; }
    // `renderFlag`, unless the effect changes too often to be baked.
    RENDER_FLAG RenderFlag() const { return effect_->RequireDynamicRender() ? RENDER_FLAG::EveryFrame : renderFlag; }

    RENDER_FLAG renderFlag = RENDER_FLAG::EveryFrame;
    // Fade out behind scenery instead of being cut off.
    bool SoftOcclusionEdge = false;

private:
    void AdvanceFrame(int ms);

    float relativeDuration_ = 1;
    ID_MOVEMENT movement_ = ID_MOVEMENT::Template;
    int direction_ = 0;
    int frame_ = 0;
    bool cyclic_ = true;
    bool play_ = true;
    std::int16_t elapsed_ = 0;  // towards the next frame
    AutoRef<Animation> animation_;
    AutoRef<BaseAnimationEffect> effect_;
    EFFECT_ANIMATION effectKind_ = EFFECT_ANIMATION::Plain;
    bool updated_ = false;
    int heightLimit_ = kNoHeightLimit;
};
