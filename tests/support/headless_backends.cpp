/*
 * Answers the engine's drawing, text, sound and HTTP calls from memory and leaves what happened in
 * public containers for a test to read. A sound's id is its index in `played`, where it stays
 * after it ends, while `unfinished_` holds the ids still playing or paused. Nothing here moves on
 * by itself: sounds run down in Advance, and HTTP completions run in Poll.
 */
#include "support/headless_backends.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Testing {
namespace {

using Engine::AudioState;

class BlockFont final : public Engine::Font {
public:
    BlockFont(int pixelSize, int& linesRasterised) : pixelSize_(pixelSize), linesRasterised_(linesRasterised) {}

    int LineHeight() const override { return pixelSize_ + pixelSize_ / 4; }
    // Half the size per byte of the line, rounded up: 3 bytes at size 15 give (45 + 1) / 2 = 23
    // pixels.
    int Width(const std::string& line) override { return (static_cast<int>(line.size()) * pixelSize_ + 1) / 2; }
    Engine::Image Rasterise(const std::string& line, bool) override {
        ++linesRasterised_;
        return {Width(line), LineHeight(), std::vector<uint8_t>(size_t{4} * Width(line) * LineHeight(), 255)};
    }

private:
    int pixelSize_;
    int& linesRasterised_;
};

}  // namespace

// `texels` gets its full size first, because Update copies exactly that many bytes. The division
// by 8 comes last, so formats below one byte per pixel keep their size: 4 x 4 at 4 bits is 8
// bytes.
RecordedTexture::RecordedTexture(const void* data, Engine::PixelFormat format, int width, int height)
    : Texture(format, width, height), texels(static_cast<size_t>(width) * height * BitsPerPixel(format) / 8) {
    Update(data);
}

void RecordedTexture::Update(const void* data) { std::memcpy(texels.data(), data, texels.size()); }

std::shared_ptr<Engine::Texture> RecordingGraphics::CreateTexture(const void* texels, Engine::PixelFormat format,
                                                                  int width, int height) {
    ++texturesCreated;
    return std::make_shared<RecordedTexture>(texels, format, width, height);
}

void RecordingGraphics::BeginFrame(Engine::Size) {
    draws.clear();
    quadCount = 0;
}

void RecordingGraphics::DrawQuads(const Engine::Texture& texture, Engine::Blend blend,
                                  std::span<const Engine::Quad> quads) {
    // Counted before the early return, so the total holds even when no draws are kept.
    quadCount += quads.size();
    if (!keepsDraws) return;
    // The shared pointer keeps the texture readable after the game lets go of it. It needs a
    // texture that a shared_ptr already owns, as those from CreateTexture are.
    draws.push_back(
        {static_cast<const RecordedTexture&>(texture).shared_from_this(), blend, {quads.begin(), quads.end()}});
}

Engine::Font* BlockText::FindFont(const std::string&, int pixelSize) {
    if (fontsAreMissing) return nullptr;
    // Fonts are cached by size alone, and the map owns them, so asking again for a size gives the
    // same pointer.
    auto& font = sizes_[pixelSize];
    if (!font) font = std::make_unique<BlockFont>(pixelSize, linesRasterised);
    return font.get();
}

int RecordingAudio::Play(const std::string& path, bool loop, float volume) {
    if (filesAreMissing) return Engine::kInvalidAudioId;
    const auto id = static_cast<int>(played.size());
    played.push_back({path, loop, volume, AudioState::Playing, lengthMs});
    unfinished_.insert(id);
    return id;
}

// An id that was never given out counts as finished and never indexes `played`.
AudioState RecordingAudio::State(int id) { return unfinished_.contains(id) ? played[id].state : AudioState::Finished; }

void RecordingAudio::Move(int id, AudioState from, AudioState to) {
    if (State(id) == from) played[id].state = to;
}

void RecordingAudio::ResumeAll() {
    for (const int id : unfinished_) Resume(id);
}

void RecordingAudio::Stop(int id) {
    if (unfinished_.erase(id)) played[id].state = AudioState::Finished;
}

void RecordingAudio::Advance(int milliseconds) {
    // Paused sounds keep their remaining time, and looping ones lose none. With 400 ms left and
    // steps of 16, a sound finishes on the 25th call.
    std::erase_if(unfinished_, [&](int id) {
        Sound& sound = played[id];
        if (sound.state == AudioState::Playing && !sound.loop) sound.leftMs -= milliseconds;
        if (sound.leftMs <= 0) sound.state = AudioState::Finished;
        return sound.state == AudioState::Finished;
    });
}

int RecordingAudio::TimesPlayed(std::string_view name) const {
    const auto matches = [name](const Sound& sound) { return sound.path.find(name) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(played, matches));
}

void ScriptedHttp::Get(const Engine::HttpRequest& request, Completion completion) {
    requests.push_back(request);
    pending_.emplace_back(request.url, std::move(completion));
}

void ScriptedHttp::Poll() {
    // The queue is emptied before any completion runs, so a request made inside a completion waits
    // for the next Poll.
    for (const auto& [url, completion] : std::exchange(pending_, {})) {
        const auto body = bodies.find(url);
        completion(body == bodies.end() ? Engine::HttpResponse{false, 404}
                                        : Engine::HttpResponse{true, 200, {body->second.begin(), body->second.end()}});
    }
}

bool RecordingSystem::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace Testing
