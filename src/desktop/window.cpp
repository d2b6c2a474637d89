/*
 * Starts SDL's video, opens the game's window with an OpenGL ES 2 context, and reports sizes in
 * two units. Video must be up before a window or display can be asked for, and the context
 * attributes must be set before the window is created. What the game cannot do without throws
 * StartUpError; a bad icon is only logged.
 */
#include "desktop/window.h"

#include <string_view>

#include "core/log.h"
#include "desktop/backends/sdl_pictures.h"

namespace Desktop {
namespace {

// Call it straight after the failure, as another SDL call may replace the error text.
StartUpError SdlError(const std::string& what) { return StartUpError(what + ": " + SDL_GetError()); }

// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    // Needs video to be running, since SDL names no driver before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // A driver asked for by name is accepted, so requesting "dummy" works. The whole hint is
    // compared: "x11,dummy" that ends in dummy still counts as falling back.
    return invisible && (!requested || driver != requested);
}

// Wayland is out of reach without its runtime folder, and its library would say so on the terminal, in a line
// of its own before the game's.
bool WaylandUnreachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    // An absolute WAYLAND_DISPLAY names the socket itself and needs no folder; a plain "wayland-0"
    // is looked up in XDG_RUNTIME_DIR.
    return !(display && display[0] == '/') && !(runtimeDir && runtimeDir[0]);
}

void RequestContext(const Engine::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

// Sizes stay 0 if the query writes nothing.
Engine::Size AskSize(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Window::Video::Video() {
    // The game decides when the screen must stay on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // One press must not arrive both as a finger and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Read before the next line sets the same hint, or our own choice would pass for the player's
    // and change the error message.
    const bool driverAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverAskedFor && WaylandUnreachable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");

    constexpr char kNoDisplay[] = "no display: neither X11 nor Wayland answered";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw driverAskedFor ? SdlError("no display") : StartUpError(kNoDisplay);
    if (FellBackToInvisibleDriver()) {
        // A constructor that throws gets no destructor call, so video is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartUpError(kNoDisplay);
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, int width, int height, bool fullscreen, const Engine::ContextAttributes& attributes) {
    RequestContext(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window_) throw SdlError("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw SdlError("no OpenGL ES 2");
    // A refusal is ignored, because the frame loop keeps its own pace.
    SDL_GL_SetSwapInterval(1);
    // SDL may turn text input on by itself when video starts; the game handles only key events.
    SDL_StopTextInput();
}

// Works before there is a window: video is started for this call alone. SDL counts the starts, so
// ending this one leaves another user's video running.
Engine::Size Window::DesktopSize() {
    const Video video;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) throw SdlError("no display");
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

// In window units, as mouse positions are. On a high-density display the drawable can be larger,
// such as 2560x1440 pixels for a 1280x720 window.
Engine::Size Window::Size() const { return AskSize(SDL_GetWindowSize, window_.get()); }

Engine::Size Window::DrawableSize() const { return AskSize(SDL_GL_GetDrawableSize, window_.get()); }

void Window::SetIcon(const std::string& path) {
    size_t size = 0;
    const Handle<void, SDL_free> bytes(SDL_LoadFile(path.c_str(), &size));
    // An unreadable file and one that is no PNG both end as null, and the window keeps its default
    // icon.
    const Surface icon = bytes ? DecodePng({static_cast<const uint8_t*>(bytes.get()), size}) : nullptr;
    if (!icon) return Log("Can't read the picture %s", path.c_str());
    // SDL copies the picture, so the surface may be freed on return.
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::ToggleFullscreen() {
    // The desktop kind of full screen includes this bit, so the test recognises the mode set
    // below.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace Desktop
