#include "desktop/frame_loop.h"

#include <algorithm>
#include <thread>

#include "desktop/window.h"
#include "engine/director.h"

namespace Desktop {

FrameLoop::FrameLoop(Window& window, Engine::Director& director, Engine::Application& application)
    : window_(window), director_(director), application_(application), pointers_(director.GetEvents()) {}

void FrameLoop::Run() {
    while (!quitting_) {
        director_.Frame();
        if (director_.IsAnimating()) window_.Present();
        WaitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }
    SetBackground(true);
}

void FrameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quitting_ = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_WINDOWEVENT:
        // Losing the focus is not the background: every return counts as a run of the game.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            SetBackground(false);
        }
        break;
    default: pointers_.Handle(event, window_.Size(), director_.DesignSize());
    }
}

void FrameLoop::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool pressed = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) director_.GetEvents().DispatchKey(Engine::kKeyBack, pressed);
    if (pressed && (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT)) {
        window_.ToggleFullscreen();
    }
}

void FrameLoop::SetBackground(bool background) {
    if (inBackground_ == background) return;
    inBackground_ = background;
    if (background) {
        pointers_.CancelAll();
        application_.DidEnterBackground();
    } else {
        application_.WillEnterForeground();
    }
}

// Vertical sync alone would not do: the screen may be faster than the game, or the driver may not offer it.
void FrameLoop::WaitForNextFrame() {
    using namespace std::chrono;
    constexpr auto kBackgroundInterval = 100ms;

    const auto interval = duration_cast<steady_clock::duration>(duration<float>(director_.AnimationInterval()));
    // A late frame is not made up for.
    nextFrame_ = std::max(nextFrame_ + (inBackground_ ? kBackgroundInterval : interval), steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace Desktop
