// A timer that a screen keeps as a field and advances from its own update.
#pragma once

namespace UserInterface {

// Calls a member function of its owner once every period. Time beyond the period is dropped, not carried over.
template <class Owner>
struct MemberTimer {
    Owner* target = nullptr;
    void (Owner::*handler)() = nullptr;
    int periodMs = -1;
    bool running = false;
    int elapsedMs = 0;

    void Update(int ms) {
        if (!running) return;
        elapsedMs += ms;
        if (elapsedMs >= periodMs) {
            (target->*handler)();
            elapsedMs = 0;
        }
    }
};

}  // namespace UserInterface
