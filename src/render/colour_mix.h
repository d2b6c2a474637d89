// Linear interpolation in whole numbers: the value `step` of `steps` of the way from one to another.
#pragma once

#include <cstdint>

#include "model/colour.h"

constexpr int getColor(int from, int to, int step, int steps) { return from + step * (to - from) / steps; }

constexpr UserInterface::UIColour getColor(UserInterface::UIColour from, UserInterface::UIColour to, int step,
                                           int steps) {
    const auto mix = [=](int a, int b) { return static_cast<std::uint8_t>(getColor(a, b, step, steps)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
