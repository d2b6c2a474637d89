// The desktop program: puts the real back ends behind the engine and lets the game run on them.
#include <csignal>
#include <cstdio>

#include "core/random.h"
#include "desktop/backends/curl_http.h"
#include "desktop/backends/desktop_system.h"
#include "desktop/backends/gl_graphics.h"
#include "desktop/backends/mixer_audio.h"
#include "desktop/backends/sdl_pictures.h"
#include "desktop/backends/ttf_text.h"
#include "desktop/frame_loop.h"
#include "desktop/java_classes.h"
#include "desktop/options.h"
#include "desktop/window.h"
#include "engine/director.h"
#include "game/session/app_delegate.h"
#include "platform/build_settings.h"

namespace Desktop {
namespace {

constexpr Options::Size kDefaultSize{1280, 720};

// The game lays itself out once, for this size; a window that changes later only scales the picture.
Engine::Size PictureSize(const Options& options) {
    if (options.fullscreen && !options.size) return Window::DesktopSize();
    const auto [width, height] = options.size.value_or(kDefaultSize);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Everything here ends in reverse: the director and its scenes first, the window last but for the delegate.
void Play(const Options& options) {
    const auto assets = FindAssets(options);
    const auto userDir = FindUserDir(options);
    const Engine::Size pictureSize = PictureSize(options);
    const auto [width, height] = options.size.value_or(kDefaultSize);
    Math::SetRandomSeed(options.seed);

    AppDelegate application;
    Window window(GetBuildSettings().appName.c_str(), width, height, options.fullscreen,
                  application.GetContextAttributes());
    window.SetIcon(assets / "Icon.png");

    GlGraphics graphics(window);
    SdlPictures pictures;
    TtfText text;
    MixerAudio audio;
    CurlHttp http;
    SystemClock clock;
    DesktopSystem system;
    Engine::Director director({graphics, pictures, text, audio, http, clock, system}, Engine::Files(assets, userDir),
                              pictureSize);
    InstallJavaClasses(director.GetJava(), options.phone);

    if (!application.DidFinishLaunching()) throw StartUpError("the game could not start from " + assets.string());
    FrameLoop(window, director, application).Run();
}

}  // namespace
}  // namespace Desktop

int main(int argc, char** argv) {
    const auto parsed = Desktop::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    // A connection that breaks must fail its transfer, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    int exitCode = 0;
    try {
        Desktop::Play(std::get<Desktop::Options>(parsed));
    } catch (const Desktop::StartUpError& error) {
        std::fprintf(stderr, "quorvath: %s\n", error.what());
        exitCode = 1;
    }
    SDL_Quit();
    return exitCode;
}
