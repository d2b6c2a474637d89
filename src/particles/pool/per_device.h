// A rate or a count that is lower on weaker devices.
#pragma once

#include "platform/display_manager.h"

namespace ParticleEngine {

template <class T>
class PerDevice {
public:
    constexpr PerDevice(T all) : PerDevice(all, all, all) {}
    constexpr PerDevice(T low, T middle, T high) : values_{low, middle, high} {}

    T ForThisDevice() const { return values_[GetDevicePerfomance() - DevicePerformanceLow]; }

private:
    T values_[3];
};

}  // namespace ParticleEngine
