// A number that moves towards a target at a steady rate between two bounds, telling a delegate of every change.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/fast_math.h"
#include "core/ref.h"

class ValueAnimationBase {};

class ValueAnimationDelegate : public virtual IUnknownObject {
public:
    virtual void OnValueChanged(ValueAnimationBase* animation) = 0;
};

template <class T>
class ValueAnimation : public ValueAnimationBase {
public:
    void SetDelegate(WeakRef<ValueAnimationDelegate> delegate) { delegate_ = std::move(delegate); }
    // The time to cross the whole range; 0 jumps.
    void Duration(int ms) { duration_ = ms; }
    int Duration() const { return duration_; }

    T Current() const { return current_; }
    T Target() const { return target_; }
    T Low() const { return lower_; }
    T Up() const { return upper_; }
    // What the last call of Low, Up or Value asked for.
    bool IsAnimated() const { return animated_; }
    bool HasArrived() const { return std::abs(current_ - target_) < epsilon; }

    // Moving a bound keeps the value's place within the range. In an empty range the value follows the moved bound.
    void Low(T bound, bool animated) { SetBounds(bound, upper_, 0, animated); }
    void Up(T bound, bool animated) { SetBounds(lower_, bound, 1, animated); }

    void Value(T value, bool animated) {
        animated_ = animated;
        const T previous = target_;
        target_ = std::max(std::min(value, upper_), lower_);
        if (target_ == previous) return;
        if (!animated) current_ = target_;
        pending_ = animated || std::abs(target_ - previous) <= epsilon;
        if (!pending_) Notify();
    }

    // Moves the value alone: the target stays and nobody is told.
    void SetCurrentSilently(T value) { current_ = value; }

    void update(int ms) {
        const T previous = current_;
        if (duration_ == 0) {
            current_ = target_;
        } else {
            const T step = (upper_ - lower_) / static_cast<T>(duration_) * static_cast<T>(ms);
            current_ = current_ < target_ ? std::min(current_ + step, target_) : std::max(current_ - step, target_);
        }
        if (std::abs(previous - current_) > epsilon || pending_) {
            pending_ = false;
            Notify();
        }
    }

private:
    void SetBounds(T lower, T upper, T placeInEmptyRange, bool animated) {
        const T range = upper_ - lower_;
        const auto rescaled = [&](T value) {
            const T place = std::abs(range) > epsilon ? (value - lower_) / range : placeInEmptyRange;
            return lower + place * (upper - lower);
        };
        const bool moved = std::abs(lower - lower_) > epsilon || std::abs(upper - upper_) > epsilon;
        target_ = rescaled(target_);
        current_ = rescaled(current_);
        lower_ = lower;
        upper_ = upper;
        animated_ = animated;
        if (moved) Notify();
    }

    void Notify() {
        if (delegate_) delegate_->OnValueChanged(this);
    }

    bool animated_ = false;
    T current_{};
    T target_{};
    T lower_{};
    T upper_{};
    int duration_ = 0;
    bool pending_ = false;
    WeakRef<ValueAnimationDelegate> delegate_;
};
