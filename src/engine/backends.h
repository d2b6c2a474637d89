// All that the engine needs of a machine. desktop/ implements these for real and tests/support/ without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/types.h"

namespace Engine {

class Texture;

// Draws in call order, without depth test or culling; a pixel is texel times vertex colour.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void DrawQuads(const Texture& texture, Blend blend, std::span<const Quad> quads) = 0;
};

class GraphicsBackend : public Renderer {
public:
    // Null when the card cannot hold it.
    virtual std::shared_ptr<Texture> CreateTexture(const void* texels, PixelFormat format, int width, int height) = 0;
    // Clears to black. What is drawn next is scaled so that all of `designSize` shows.
    virtual void BeginFrame(Size designSize) = 0;
};

class PictureBackend {
public:
    virtual ~PictureBackend() = default;
    virtual Image Decode(std::span<const uint8_t> bytes) = 0;
    virtual bool SaveAsRgb(const Image& image, const std::string& path) = 0;
};

// One face at one size. Text is UTF-8 without line breaks.
class Font {
public:
    virtual ~Font() = default;
    virtual int LineHeight() const = 0;
    virtual int Width(const std::string& line) = 0;
    // White, with the coverage in alpha.
    virtual Image Rasterise(const std::string& line, bool underline) = 0;
};

class TextBackend {
public:
    virtual ~TextBackend() = default;
    // Cached, and owned by the back end. Null, with one log line for the file, when it is no font.
    virtual Font* FindFont(const std::string& path, int pixelSize) = 0;
};

enum class AudioState { Finished = -1, Initialising = 0, Playing = 1, Paused = 2 };
inline constexpr int kInvalidAudioId = -1;

// Ids are never reused, and an unknown one is ignored. A file that cannot be played is logged once.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Preload(const std::string& path) = 0;
    // The volume is fixed from here on; 1 is the file's own.
    virtual int Play(const std::string& path, bool loop, float volume) = 0;
    virtual AudioState State(int id) = 0;
    virtual void Pause(int id) = 0;
    virtual void Resume(int id) = 0;
    virtual void ResumeAll() = 0;
    virtual void Stop(int id) = 0;
};

struct HttpRequest {
    std::string url;  // percent-encoded by HttpGet on its way here
    std::string tag;
    std::vector<std::string> headers;  // each "Name: value"
};

struct HttpResponse {
    bool succeeded = false;  // the whole body arrived, with a 2xx status
    int code = 0;            // 0 when no status arrived
    std::vector<uint8_t> body;
};

class HttpBackend {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpBackend() = default;
    // Returns at once. `completion` runs exactly once, from a later Poll().
    virtual void Get(const HttpRequest& request, Completion completion) = 0;
    virtual void Poll() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Since some moment of this run; never jumps.
    virtual int64_t MonotonicMicroseconds() = 0;
    // Since 1970.
    virtual int64_t WallMilliseconds() = 0;
};

class SystemBackend {
public:
    virtual ~SystemBackend() = default;
    virtual std::string AppVersion() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // A machine without the sensor ignores these.
    virtual void SetAccelerometerEnabled(bool) {}
    virtual void SetAccelerometerInterval(float /*seconds*/) {}
};

struct Backends {
    GraphicsBackend& graphics;
    PictureBackend& pictures;
    TextBackend& text;
    AudioBackend& audio;
    HttpBackend& http;
    Clock& clock;
    SystemBackend& system;
};

}  // namespace Engine
