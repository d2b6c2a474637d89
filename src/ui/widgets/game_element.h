// A control driven by per-frame mechanics, which drags linked elements along when it moves; and the busy spinner
// that is made of one.
#pragma once

#include <functional>
#include <vector>

#include "sound/sound_catalogue.h"
#include "ui/control_element.h"

namespace UserInterface {

class GameElement;

class GameElementAnimationBase : public virtual IUnknownObject {
public:
    virtual void Update(int ms, GameElement* element);
    virtual void Reset() = 0;
    virtual void CopyMechanicsValues(const AutoRef<GameElementAnimationBase>& destination) const;

    bool mechanicsEnabled = true;

protected:
    virtual void UpdateImpl(int ms, GameElement* element) = 0;
};

// Turns the element about its pivot. Speeds are in radians per second.
class RotationGameElementAnimation : public GameElementAnimationBase {
public:
    void Reset() override {}
    // Told the new angle after every step.
    void SetDidRotate(const std::function<void(float)>& callback) { didRotate_ = callback; }

    float angularSpeed = 0;
    float minAngularSpeed = -1e16f;
    float maxAngularSpeed = 1e16f;
    float angularAcceleration = 0;
    Sound::SoundType rotationSound = Sound::SFX_None;  // kept playing while the element turns

protected:
    void UpdateImpl(int ms, GameElement* element) override;

private:
    void KeepSoundPlaying();

    // Held, since nothing else may: outside a battle no world keeps the sounds that are playing.
    AutoRef<Sound::CIwSoundInstSafe> lastRotationSound_;
    std::function<void(float)> didRotate_;
};

class GameElement : public ControlElement {
public:
    void AddAnimation(const AutoRef<GameElementAnimationBase>& mechanic) { mechanics_.push_back(mechanic); }
    void RemoveAnimation(const AutoRef<GameElementAnimationBase>& mechanic);
    virtual void UpdateGameElementAnimation(int ms);

    // An element is linked to one owner at a time.
    void AddLinkElement(AutoRef<GameElement> element);
    void RemoveLinkElement(const AutoRef<GameElement>& element);

    // In the element's own coordinates; its whole rectangle unless another was set.
    UIRect RangeBounds() const;
    virtual void RangeBounds(UIRect bounds) { rangeBounds_ = bounds; }
    UIRect RangeBoundsInGameElement(GameElement* other);

    virtual bool ShouldBeClearedWhenDisappear() { return true; }
    virtual void OnIntersectWithGameElement(GameElement* /*other*/) {}

    void SetPos(const vector2d<float>& position) override;
    void Update(int ms) override;

protected:
    // When both are set, the element takes the one for the half of its parent in which it mostly lies, and keeps it.
    AutoRef<UITextureProxy> leftBackground_;
    AutoRef<UITextureProxy> rightBackground_;

private:
    static constexpr float kUnset = -1;

    void UpdateBackgroundTexture();

    std::vector<AutoRef<GameElementAnimationBase>> mechanics_;
    UIRect rangeBounds_{kUnset, kUnset, kUnset, kUnset};
    std::vector<AutoRef<GameElement>> linkedElements_;
    WeakRef<GameElement> linkOwner_;
};

class ActivityView : public ControlElement {
public:
    ActivityView();

    void SetSizeOfBusyViewByWidth(float width) { busyView_->SetSizeByWidth(width); }
    void SetSizeOfBusyViewByHeight(float height) { busyView_->SetSizeByHeight(height); }
    void SetTextureForBusyView(AutoRef<UITextureProxy> picture) { busyView_->SetBackground(std::move(picture), false); }

    void Update(int ms) override;

private:
    AutoRef<GameElement> busyView_;
};

}  // namespace UserInterface
