// The pace at which counters and ratings run up to their targets: fifty steps, one every 60 ms.
#pragma once

namespace UserInterface {

class CountUpClock {
public:
    static float StepFor(float distance) { return distance * 2 / 100; }

    // Whether a step is due. A long frame takes one step and carries the rest over.
    bool Tick(int ms) {
        elapsedMs_ += ms;
        if (elapsedMs_ < kStepMs) return false;
        elapsedMs_ -= kStepMs;
        return true;
    }

private:
    static constexpr int kStepMs = 60;
    int elapsedMs_ = 0;
};

}  // namespace UserInterface
