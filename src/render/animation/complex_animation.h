// The animation layers of one body.
#pragma once

#include <array>
#include <iterator>

#include "core/ref.h"
#include "render/animation/animation_types.h"

class MovementAnimation;

class ComplexAnimation {
public:
    void SetAnimation(ComplexAnimationType layer, AutoRef<MovementAnimation> animation);
    // Empty, or null, for a layer that is absent.
    WeakRef<MovementAnimation> GetAnimation(ComplexAnimationType layer) const;
    MovementAnimation* Layer(ComplexAnimationType layer) const {
        const auto index = static_cast<std::size_t>(layer);
        return index < layers_.size() ? layers_[index].Get() : nullptr;
    }

    void FreeResource() { layers_.fill(nullptr); }
    // Whether every layer that is present has all its frames.
    bool IsLoaded() const;

private:
    std::array<AutoRef<MovementAnimation>, std::size(kAnimationLayers)> layers_;
};
