/*
 * Stores a body's layers by enum value: setting one past the array throws through at(), reading
 * one there gives null, and absent layers never hold up loading.
 */
#include "render/animation/complex_animation.h"

#include <algorithm>
#include <utility>

#include "render/animation/movement_animation.h"

void ComplexAnimation::SetAnimation(ComplexAnimationType layer, AutoRef<MovementAnimation> animation) {
    layers_.at(static_cast<std::size_t>(layer)) = std::move(animation);
}

WeakRef<MovementAnimation> ComplexAnimation::GetAnimation(ComplexAnimationType layer) const { return Layer(layer); }

bool ComplexAnimation::IsLoaded() const {
    return std::ranges::all_of(layers_, [](const auto& layer) { return !layer || layer->IsMovementAnimationLoaded(); });
}
