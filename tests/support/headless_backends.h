// Back ends that need no window, sound card or network, and that remember what they were asked to do.
#pragma once

#include <map>
#include <set>

#include "engine/backends.h"
#include "engine/texture.h"

namespace Testing {

class SteppedClock final : public Engine::Clock {
public:
    // Noon of 15 June 2025.
    static constexpr int64_t kWallStartMs = 1'749'988'800'000;

    void Advance(int milliseconds) { nowMs_ += milliseconds; }
    int64_t NowMs() const { return nowMs_; }
    int64_t MonotonicMicroseconds() override { return nowMs_ * 1000; }
    int64_t WallMilliseconds() override { return kWallStartMs + nowMs_; }

private:
    int64_t nowMs_ = 0;
};

class RecordedTexture final : public Engine::Texture, public std::enable_shared_from_this<RecordedTexture> {
public:
    RecordedTexture(const void* data, Engine::PixelFormat format, int width, int height);
    void Update(const void* data) override;
    void GenerateMipmaps() override { hasMipmaps = true; }

    std::vector<uint8_t> texels;
    bool hasMipmaps = false;
};

class RecordingGraphics final : public Engine::GraphicsBackend {
public:
    struct Draw {
        std::shared_ptr<const RecordedTexture> texture;
        Engine::Blend blend;
        std::vector<Engine::Quad> quads;
    };

    std::shared_ptr<Engine::Texture> CreateTexture(const void* texels, Engine::PixelFormat format, int width,
                                                   int height) override;
    void BeginFrame(Engine::Size) override;
    void DrawQuads(const Engine::Texture& texture, Engine::Blend blend, std::span<const Engine::Quad> quads) override;

    // Of the last frame. Long runs and allocation counts switch `keepsDraws` off and leave only the count.
    std::vector<Draw> draws;
    size_t quadCount = 0;
    bool keepsDraws = true;
    int texturesCreated = 0;
};

// Whatever the file, every character is half as wide as the size, and a line a quarter higher than it.
class BlockText final : public Engine::TextBackend {
public:
    Engine::Font* FindFont(const std::string& path, int pixelSize) override;

    bool fontsAreMissing = false;
    int linesRasterised = 0;

private:
    std::map<int, std::unique_ptr<Engine::Font>> sizes_;
};

// Opens no file. A sound that does not loop ends after `lengthMs` of play.
class RecordingAudio final : public Engine::AudioBackend {
public:
    struct Sound {
        std::string path;
        bool loop;
        float volume;
        Engine::AudioState state;
        int64_t leftMs;
    };

    void Preload(const std::string& path) override { preloaded.insert(path); }
    int Play(const std::string& path, bool loop, float volume) override;
    Engine::AudioState State(int id) override;
    void Pause(int id) override { Move(id, Engine::AudioState::Playing, Engine::AudioState::Paused); }
    void Resume(int id) override { Move(id, Engine::AudioState::Paused, Engine::AudioState::Playing); }
    void ResumeAll() override;
    void Stop(int id) override;

    void Advance(int milliseconds);
    // How many sounds whose path holds `name` were started.
    int TimesPlayed(std::string_view name) const;

    std::vector<Sound> played;  // by id
    std::set<std::string> preloaded;
    int lengthMs = 400;
    bool filesAreMissing = false;

private:
    void Move(int id, Engine::AudioState from, Engine::AudioState to);

    std::set<int> unfinished_;
};

// Answers from a table, a frame later; an address that is not in it gets 404.
class ScriptedHttp final : public Engine::HttpBackend {
public:
    void Get(const Engine::HttpRequest& request, Completion completion) override;
    void Poll() override;

    std::map<std::string, std::string> bodies;
    std::vector<Engine::HttpRequest> requests;

private:
    std::vector<std::pair<std::string, Completion>> pending_;
};

class RecordingSystem final : public Engine::SystemBackend {
public:
    std::string AppVersion() override { return version; }
    bool OpenUrl(const std::string& url) override;
    void SetAccelerometerEnabled(bool enabled) override { accelerometerEnabled = enabled; }
    void SetAccelerometerInterval(float seconds) override { accelerometerInterval = seconds; }

    std::string version = "1.0.0";
    std::vector<std::string> openedUrls;
    bool accelerometerEnabled = false;
    float accelerometerInterval = 0;
};

}  // namespace Testing
