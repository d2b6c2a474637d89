// The tree of everything that receives touches. When a finger goes down the tree decides, from the root down, who
// owns it; its later events follow the recorded owners, each level converting them into its own coordinates.
#pragma once

#include <array>
#include <vector>

#include "core/ref.h"
#include "model/touch_arg.h"

constexpr int kMaxTouches = 15;

constexpr bool IsTouchId(int touchId) { return touchId >= 0 && touchId < kMaxTouches; }

class TouchBaseResponder : public virtual IUnknownObject {
public:
    ~TouchBaseResponder() override;

    // What the owner of a touch is told, in its own coordinates. A tap is BeginResponder, any PreBegin, Click,
    // ResignResponder; a drag is BeginResponder, any PreBegin, Begin, any Move, Finish or Cancel, ResignResponder.
    virtual void OnTouchBegin(const Model::TouchArg&) {}
    virtual void OnTouchPreBegin(const Model::TouchArg&) {}
    virtual void OnTouchFinish(const Model::TouchArg&) {}
    virtual void OnTouchMove(const Model::TouchArg&) {}
    virtual void OnTouchCancel(const Model::TouchArg&) {}
    virtual void OnClick(const Model::TouchArg&) {}
    virtual void OnBeginResponder(const Model::TouchArg&) {}
    virtual void OnResignResponder(const Model::TouchArg&) {}

    // Converts a touch from the coordinates of `from` into this responder's. The speed is dropped.
    virtual Model::TouchArg GetTouch(WeakRef<TouchBaseResponder> from, Model::TouchArg touch);
    // The hit test of this responder alone, in its own coordinates.
    virtual bool isResponderForTouch(const Model::TouchArg&) { return true; }
    // From the parent's coordinates into this responder's, and back.
    virtual Model::TouchArg ConvertToLocalArg(const Model::TouchArg& touch) { return touch; }
    virtual Model::TouchArg ConvertFromLocalArg(const Model::TouchArg& touch) { return touch; }

    // The routing twins take a touch in the parent's coordinates down to its owner. An override sees every event
    // that passes through this responder, and ends by calling the base twin.
    virtual void OnTouchBegin_(const Model::TouchArg& touch);
    virtual void OnTouchPreBegin_(const Model::TouchArg& touch);
    virtual void OnTouchFinish_(const Model::TouchArg& touch);
    virtual void OnTouchMove_(const Model::TouchArg& touch);
    virtual void OnTouchCancel_(const Model::TouchArg& touch);
    virtual void OnClick_(const Model::TouchArg& touch);
    virtual void OnBeginResponder_(const Model::TouchArg& touch);
    virtual void OnResignResponder_(const Model::TouchArg& touch);

    // Chooses the owner of a touch that passed the hit test: the newest child that claims it, or else this responder.
    virtual bool isResponderForTouchImp_(const Model::TouchArg& local);

    // Forgets one touch, or all, along the whole chain of responders that recorded it.
    virtual void Reset(int touchId);
    virtual void Reset();

    // A responder owns its children. One that is handed straight to another parent ends up detached from both:
    // detach it first, or add it again afterwards.
    void AddHandle(const AutoRef<TouchBaseResponder>& child);
    void AddHandle(TouchBaseResponder* child);
    void RemoveHandle(const AutoRef<TouchBaseResponder>& child);
    void RemoveHandle(TouchBaseResponder* child);
    void SetSuper(WeakRef<TouchBaseResponder> parent);
    void RemoveFromSuperToucher();
    const std::vector<AutoRef<TouchBaseResponder>>& Handles() const { return handles_; }
    const WeakRef<TouchBaseResponder>& SuperResponder() const { return superResponder_; }

    // Records the owner of a touch without asking the children.
    void SetResponder(int touchId, WeakRef<TouchBaseResponder> owner);
    // This responder, one of its children, or null.
    TouchBaseResponder* ResponderOfTouch(int touchId) const;
    // The claim test, with the touch in the parent's coordinates.
    bool isResponderForTouch_(const Model::TouchArg& touch);
    // The newest child that claims a touch given in this responder's coordinates.
    WeakRef<TouchBaseResponder> getResponder(const Model::TouchArg& touch);
    // Whether the recorded owner is this responder or still one of its children.
    bool IsValidResponder(int touchId) const;
    // Cancels, through the touch manager, every touch that has an owner here.
    void CancelTouches();

    // A setter; a change forgets all touches. While off, a finger other than 0 is refused when another is down.
    void IsMultiTouchesEnabled(bool enabled);
    bool MultiTouchesEnabled() const { return multiTouchesEnabled_; }

    // Whether this responder itself owns any touch.
    bool IsSelfResponded() const;
    // Whether the touch is the oldest active one, or none is active.
    bool IsFirstTouch(const Model::TouchArg& touch) const;
    // The number of active touches, counting this one even if it is not among them yet.
    int NumberOfActiveTouchesWithTouch(const Model::TouchArg& touch) const;
    void AddTouch(const Model::TouchArg& touch);
    // The ids of the touches that went down through this responder, oldest first.
    const std::vector<int>& ActiveTouches() const { return activeTouches_; }

    // When set, the responder never owns a touch itself and only passes touches to its children.
    bool touchThrough = false;

protected:
    // Whether Reset(touchId) has anything to forget here. The owner may have died since.
    bool RemembersTouch(int touchId) const;

private:
    using Handler = void (TouchBaseResponder::*)(const Model::TouchArg&);

    void Route(const Model::TouchArg& touch, Handler handler, Handler twin);
    bool HasChild(const TouchBaseResponder* child) const;
    bool IsActiveTouch(int touchId) const;
    bool IsAnotherTouchOwned(int touchId) const;

    bool multiTouchesEnabled_ = true;
    std::array<WeakRef<TouchBaseResponder>, kMaxTouches> responderOfTouch_;
    std::vector<int> activeTouches_;
    std::vector<AutoRef<TouchBaseResponder>> handles_;
    WeakRef<TouchBaseResponder> superResponder_;
};
