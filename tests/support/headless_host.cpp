/*
 * Builds an engine director on back ends that a test can inspect, then drives it by hand. The
 * constructor picks the back ends, creates the director and only then installs the Java utility
 * class, which needs it. After Launch, time passes only through Frame, while touches and keys go
 * straight to the director's events.
 */
#include "support/headless_host.h"

#include <dlfcn.h>
#include <link.h>

#include "desktop/backends/gl_graphics.h"
#include "desktop/backends/sdl_pictures.h"
#include "desktop/backends/ttf_text.h"
#include "desktop/window.h"

namespace Testing {
namespace {

constexpr int kPhoneScreenSize = 300;

// The graphics driver keeps some memory for as long as it is loaded, and closing the window unloads it, which would
// leave that memory looking leaked. So nothing that is loaded by now is ever unloaded.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE pins it. The main
            // program is listed with an empty name and is skipped.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

struct HeadlessHost::RealDrawing {
    // The body runs after all three members are built, so whatever libraries they loaded are
    // pinned too. `window` is declared first because `graphics` is built on it and must be
    // destroyed before it.
    RealDrawing(int width, int height) : window("Quorvath", width, height, false, {}) { KeepLibrariesLoaded(); }

    Desktop::Window window;
    Desktop::GlGraphics graphics{window};
    Desktop::TtfText text;
};

HeadlessHost::HeadlessHost(const HostOptions& options)
    : userDir_(options.userDir.empty() ? scratch_.Path() : options.userDir),
      pictures_(std::make_unique<Desktop::SdlPictures>()) {
    Engine::GraphicsBackend* chosenGraphics = &graphics;
    Engine::TextBackend* chosenText = &text;
    if (options.realDrawing) {
        // Both hints must be set before the window is created. The override priority beats a video
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        realDrawing_ = std::make_unique<RealDrawing>(options.width, options.height);
        chosenGraphics = &realDrawing_->graphics;
        chosenText = &realDrawing_->text;
    }
    // Replacements for audio and HTTP stay owned by the caller. Frame goes on advancing the
    // recording `audio` even when another one is in use.
    const Engine::Backends backends{.graphics = *chosenGraphics,
                                    .pictures = *pictures_,
                                    .text = *chosenText,
                                    .audio = options.audio ? *options.audio : audio,
                                    .http = options.http ? *options.http : http,
                                    .clock = clock,
                                    .system = system};
    const Engine::Size size{static_cast<float>(options.width), static_cast<float>(options.height)};
    director_ = std::make_unique<Engine::Director>(backends, Engine::Files(options.assets, userDir_), size);

    utility_ = &InstallJava("com/vantorelteam/utility/Utility");
    utility_->Answer("GetTotalMemory", options.memoryKiB);
    utility_->Answer("getScreenInchSize", options.phone ? kPhoneScreenSize : 0);
    utility_->Answer("getApplicationName", "Quorvath");
    utility_->Answer("getApplicationPackageName", "org.quorvath.game");
}

// Defined here because RealDrawing is incomplete in the header. Members go in reverse order: the
// director, the application, then the back ends they used.
HeadlessHost::~HeadlessHost() = default;

RecordingClass& HeadlessHost::InstallJava(const std::string& path) {
    const auto javaClass = std::make_shared<RecordingClass>();
    director_->GetJava().Install(path, javaClass);
    return *javaClass;
}

bool HeadlessHost::Launch(std::unique_ptr<Engine::Application> application) {
    // Stored before launching, so GetApplication already works during the launch, and it stays
    // stored if that fails.
    application_ = std::move(application);
    return application_->DidFinishLaunching();
}

void HeadlessHost::Frame(int milliseconds) {
    // Time moves first, so the frame sees the new clock and any sounds that have just ended.
    clock.Advance(milliseconds);
    audio.Advance(milliseconds);
    director_->Frame();
}

void HeadlessHost::RunFor(int milliseconds) {
    // Rounds up to whole frames: 100 ms runs 7 frames, which is 112 ms. Zero runs none.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += kFrameMs) Frame();
}

void HeadlessHost::Touch(Engine::TouchPhase phase, float x, float y, int id) {
    // Flips y to an origin at the bottom: with a design height of 720, y = 100 becomes 620.
    const Engine::Touch touch{id, {x, director_->DesignSize().height - y}};
    director_->GetEvents().DispatchTouches(phase, {&touch, 1});
}

void HeadlessHost::PressKey(int keyCode) {
    director_->GetEvents().DispatchKey(keyCode, true);
    director_->GetEvents().DispatchKey(keyCode, false);
}

Desktop::Window* HeadlessHost::RealWindow() { return realDrawing_ ? &realDrawing_->window : nullptr; }

Engine::Image HeadlessHost::Screenshot() {
    return realDrawing_ ? realDrawing_->graphics.ReadPixels() : Engine::Image();
}

}  // namespace Testing
