// Turns the mouse and the fingers on a touch screen into the engine's touches.
#pragma once

#include <SDL_events.h>

#include <array>
#include <optional>

#include "engine/events.h"

namespace Desktop {

class PointerInput {
public:
    explicit PointerInput(Engine::EventDispatcher& events) : events_(events) {}

    // Other events are ignored. The picture is `designSize`, letterboxed in a window of `windowSize`.
    void Handle(const SDL_Event& event, Engine::Size windowSize, Engine::Size designSize);
    // For when the releases will never arrive.
    void CancelAll();

private:
    // A finger is told from others by its device and number; the mouse is a device of its own.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    struct Contact {
        Pointer pointer;
        Engine::Vec2 location;
    };

    void Track(Pointer pointer, Engine::TouchPhase phase, Engine::Vec2 location);
    void Send(int id, Engine::TouchPhase phase);

    static constexpr int kTouchIds = 15;

    Engine::EventDispatcher& events_;
    // By touch id. A new contact takes the lowest free one, so a lone mouse or finger is always 0.
    std::array<std::optional<Contact>, kTouchIds> contacts_;
};

}  // namespace Desktop
