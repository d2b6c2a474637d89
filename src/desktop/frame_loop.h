// Runs the game in its window: events in, frames out, at the pace the director asks for.
#pragma once

#include <chrono>

#include "desktop/pointer_input.h"

namespace Engine {
class Application;
class Director;
}  // namespace Engine

namespace Desktop {

class Window;

class FrameLoop {
public:
    FrameLoop(Window& window, Engine::Director& director, Engine::Application& application);

    // Until the window closes, a signal arrives or the game asks to finish; each of them is an SDL_QUIT event.
    // The game is left in the background, which is when it writes its checkpoint.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void SetBackground(bool background);
    void WaitForNextFrame();

    Window& window_;
    Engine::Director& director_;
    Engine::Application& application_;
    PointerInput pointers_;
    bool quitting_ = false;
    bool inBackground_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace Desktop
