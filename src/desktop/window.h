// The window and its OpenGL ES 2 context.
#pragma once

#include "desktop/sdl_handle.h"
#include "engine/application.h"
#include "engine/types.h"

namespace Desktop {

class Window {
public:
    // Throws StartUpError when there is no display or no GL.
    Window(const char* title, int width, int height, bool fullscreen, const Engine::ContextAttributes& attributes);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the desktop, for a game that starts in full screen. Throws like the constructor.
    static Engine::Size DesktopSize();

    // In the units of mouse events.
    Engine::Size Size() const;
    // In pixels; larger than Size() on a high-density display.
    Engine::Size DrawableSize() const;

    void SetIcon(const std::string& path);
    void ToggleFullscreen();
    void Present();
    SDL_Window* Native() const { return window_.get(); }

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace Desktop
