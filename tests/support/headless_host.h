// The engine on the headless back ends: what desktop/main.cpp is to a player, this is to a test.
#pragma once

#include "engine/application.h"
#include "engine/director.h"
#include "support/headless_backends.h"
#include "support/paths.h"
#include "support/recording_class.h"

namespace Desktop {
class Window;
}

namespace Testing {

struct HostOptions {
    int width = 1280;
    int height = 720;
    bool phone = false;
    // Decides the performance class, and with it monster counts and scores.
    int memoryKiB = 4'000'000;
    std::filesystem::path assets = BakedAssets();
    std::filesystem::path userDir;  // a new, empty folder unless given
    // Draws through real GL and real fonts, off screen, so that Screenshot() works; `graphics` and `text` stay idle.
    bool realDrawing = false;
    // In place of the recording ones.
    Engine::AudioBackend* audio = nullptr;
    Engine::HttpBackend* http = nullptr;
};

// Of the Java classes only the utility is installed. Points are screen pixels: origin top left, y down.
class HeadlessHost {
public:
    static constexpr int kFrameMs = 16;

    explicit HeadlessHost(const HostOptions& options = {});
    // Destroys the scenes and then the application, without entering the background first.
    ~HeadlessHost();

    Engine::Director& GetDirector() { return *director_; }
    const std::filesystem::path& UserDir() const { return userDir_; }

    // Installs a new recording class; do it before the game first asks for it.
    RecordingClass& InstallJava(const std::string& path);
    RecordingClass& Utility() { return *utility_; }

    // Tests of the lower layers need no application.
    bool Launch(std::unique_ptr<Engine::Application> application);
    Engine::Application& GetApplication() { return *application_; }

    // Advances the clock and runs one frame.
    void Frame(int milliseconds = kFrameMs);
    void RunFor(int milliseconds);

    void Touch(Engine::TouchPhase phase, float x, float y, int id = 0);
    void PressKey(int keyCode);

    // Only with realDrawing; null otherwise.
    Desktop::Window* RealWindow();
    // The last frame; only with realDrawing.
    Engine::Image Screenshot();
    bool SaveScreenshot(const std::filesystem::path& path) { return Screenshot().SaveAsRgb(path); }

    SteppedClock clock;
    RecordingGraphics graphics;
    BlockText text;
    RecordingAudio audio;
    ScriptedHttp http;
    RecordingSystem system;

private:
    struct RealDrawing;

    TempDir scratch_;
    std::filesystem::path userDir_;
    std::unique_ptr<Engine::PictureBackend> pictures_;
    std::unique_ptr<RealDrawing> realDrawing_;
    std::unique_ptr<Engine::Application> application_;
    std::unique_ptr<Engine::Director> director_;
    RecordingClass* utility_ = nullptr;
};

}  // namespace Testing
