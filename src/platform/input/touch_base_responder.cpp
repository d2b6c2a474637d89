#include "platform/input/touch_base_responder.h"

#include <algorithm>
#include <utility>

#include "platform/input/touch_manager.h"

using Model::TouchArg;
using Self = TouchBaseResponder;

TouchBaseResponder::~TouchBaseResponder() {
    // Each child leaves the list before it dies, as its destructor may still look at its parent.
    while (!handles_.empty()) {
        const AutoRef<Self> child = std::move(handles_.back());
        handles_.pop_back();
    }
}

TouchArg TouchBaseResponder::GetTouch(WeakRef<Self> from, TouchArg touch) {
    TouchArg result(0, 0, touch.touchId);
    for (WeakRef<Self> level = this; level.IsAlive(); level = level->superResponder_) {
        result = level->ConvertToLocalArg(result);
    }
    for (WeakRef<Self> level = std::move(from); level.IsAlive(); level = level->superResponder_) {
        touch = level->ConvertFromLocalArg(touch);
    }
    result.x += touch.x;
    result.y += touch.y;
    return result;
}

void TouchBaseResponder::OnTouchBegin_(const TouchArg& touch) {
    Route(touch, &Self::OnTouchBegin, &Self::OnTouchBegin_);
}

void TouchBaseResponder::OnTouchPreBegin_(const TouchArg& touch) {
    Route(touch, &Self::OnTouchPreBegin, &Self::OnTouchPreBegin_);
}

void TouchBaseResponder::OnTouchFinish_(const TouchArg& touch) {
    Route(touch, &Self::OnTouchFinish, &Self::OnTouchFinish_);
}

void TouchBaseResponder::OnTouchMove_(const TouchArg& touch) { Route(touch, &Self::OnTouchMove, &Self::OnTouchMove_); }

void TouchBaseResponder::OnTouchCancel_(const TouchArg& touch) {
    Route(touch, &Self::OnTouchCancel, &Self::OnTouchCancel_);
}

void TouchBaseResponder::OnClick_(const TouchArg& touch) { Route(touch, &Self::OnClick, &Self::OnClick_); }

void TouchBaseResponder::OnBeginResponder_(const TouchArg& touch) {
    if (IsValidResponder(touch.touchId)) AddTouch(touch);
    Route(touch, &Self::OnBeginResponder, &Self::OnBeginResponder_);
}

void TouchBaseResponder::OnResignResponder_(const TouchArg& touch) {
    Route(touch, &Self::OnResignResponder, &Self::OnResignResponder_);
}

void TouchBaseResponder::Route(const TouchArg& touch, Handler handler, Handler twin) {
    // A handler may well close the screen that this responder belongs to.
    const AutoRef<Self> self = Retain(this);
    if (!IsValidResponder(touch.touchId)) {
        Reset(touch.touchId);
        return;
    }
    Self* owner = ResponderOfTouch(touch.touchId);
    (owner->*(owner == this ? handler : twin))(ConvertToLocalArg(touch));
}

bool TouchBaseResponder::isResponderForTouch_(const TouchArg& touch) {
    const int id = touch.touchId;
    if (!multiTouchesEnabled_ && id >= 1 && IsAnotherTouchOwned(id)) {
        SetResponder(id, nullptr);
        return false;
    }
    const AutoRef<Self> self = Retain(this);
    const TouchArg local = ConvertToLocalArg(touch);
    const bool claimed = isResponderForTouch(local) && isResponderForTouchImp_(local);
    if (!claimed) SetResponder(id, nullptr);
    return claimed;
}

bool TouchBaseResponder::isResponderForTouchImp_(const TouchArg& local) {
    WeakRef<Self> owner = getResponder(local);
    if (!owner.IsAlive()) owner = touchThrough ? nullptr : this;
    SetResponder(local.touchId, owner);
    return owner.IsAlive();
}

WeakRef<Self> TouchBaseResponder::getResponder(const TouchArg& touch) {
    // A hit test may remove children, so the position is checked against the list after each.
    for (size_t remaining = handles_.size(); remaining > 0; remaining = std::min(remaining - 1, handles_.size())) {
        const AutoRef<Self> child = handles_[remaining - 1];
        if (child->isResponderForTouch_(touch)) return child;
    }
    return {};
}

void TouchBaseResponder::Reset(int touchId) {
    if (!RemembersTouch(touchId)) return;
    responderOfTouch_[touchId].Reset();
    std::erase(activeTouches_, touchId);
    if (const AutoRef<Self> parent = superResponder_.Lock()) parent->Reset(touchId);
    for (size_t i = 0; i < handles_.size(); ++i) {
        const AutoRef<Self> child = handles_[i];
        child->Reset(touchId);
    }
}

void TouchBaseResponder::Reset() {
    const AutoRef<Self> self = Retain(this);
    for (int id = 0; id < kMaxTouches; ++id) Reset(id);
}

void TouchBaseResponder::CancelTouches() {
    const AutoRef<Self> self = Retain(this);
    if (TouchManager* manager = TouchManager::Instance()) {
        for (int id = 0; id < kMaxTouches; ++id) {
            if (ResponderOfTouch(id)) manager->CancelTouch(id);
        }
    }
    Reset();
}

void TouchBaseResponder::AddHandle(const AutoRef<Self>& child) { AddHandle(child.Get()); }

void TouchBaseResponder::AddHandle(Self* child) {
    const AutoRef<Self> added = Retain(child);
    if (!added || HasChild(child)) return;
    handles_.push_back(added);
    added->SetSuper(this);
}

void TouchBaseResponder::RemoveHandle(const AutoRef<Self>& child) { RemoveHandle(child.Get()); }

void TouchBaseResponder::RemoveHandle(Self* child) {
    const auto entry = std::ranges::find(handles_, child, &AutoRef<Self>::Get);
    if (entry == handles_.end()) return;
    const AutoRef<Self> removed = *entry;
    handles_.erase(entry);
    removed->SetSuper(nullptr);
}

void TouchBaseResponder::SetSuper(WeakRef<Self> parent) {
    if (parent == superResponder_) return;
    const AutoRef<Self> self = Retain(this);
    const WeakRef<Self> previous = std::exchange(superResponder_, std::move(parent));
    if (previous.IsAlive()) previous->RemoveHandle(this);
    if (superResponder_.IsAlive()) superResponder_->AddHandle(this);
}

void TouchBaseResponder::RemoveFromSuperToucher() { SetSuper(nullptr); }

void TouchBaseResponder::SetResponder(int touchId, WeakRef<Self> owner) {
    if (IsTouchId(touchId)) responderOfTouch_[touchId] = std::move(owner);
}

Self* TouchBaseResponder::ResponderOfTouch(int touchId) const {
    return IsTouchId(touchId) && responderOfTouch_[touchId].IsAlive() ? responderOfTouch_[touchId].Get() : nullptr;
}

bool TouchBaseResponder::RemembersTouch(int touchId) const {
    return IsTouchId(touchId) && (responderOfTouch_[touchId].CounterBlock() || IsActiveTouch(touchId));
}

bool TouchBaseResponder::IsValidResponder(int touchId) const {
    const Self* owner = ResponderOfTouch(touchId);
    return owner && (owner == this || HasChild(owner));
}

void TouchBaseResponder::IsMultiTouchesEnabled(bool enabled) {
    if (std::exchange(multiTouchesEnabled_, enabled) != enabled) Reset();
}

bool TouchBaseResponder::IsSelfResponded() const {
    return std::ranges::find(responderOfTouch_, this, &WeakRef<Self>::Get) != responderOfTouch_.end();
}

bool TouchBaseResponder::IsFirstTouch(const TouchArg& touch) const {
    return activeTouches_.empty() || activeTouches_.front() == touch.touchId;
}

int TouchBaseResponder::NumberOfActiveTouchesWithTouch(const TouchArg& touch) const {
    return static_cast<int>(activeTouches_.size()) + (IsActiveTouch(touch.touchId) ? 0 : 1);
}

void TouchBaseResponder::AddTouch(const TouchArg& touch) {
    if (IsTouchId(touch.touchId) && !IsActiveTouch(touch.touchId)) activeTouches_.push_back(touch.touchId);
}

bool TouchBaseResponder::HasChild(const Self* child) const {
    return std::ranges::find(handles_, child, &AutoRef<Self>::Get) != handles_.end();
}

bool TouchBaseResponder::IsActiveTouch(int touchId) const {
    return std::ranges::find(activeTouches_, touchId) != activeTouches_.end();
}

bool TouchBaseResponder::IsAnotherTouchOwned(int touchId) const {
    for (int id = 0; id < kMaxTouches; ++id) {
        if (id != touchId && ResponderOfTouch(id)) return true;
    }
    return false;
}
