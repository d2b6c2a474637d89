#include "engine/services.h"

#include <algorithm>
#include <ctime>

#include "engine/director.h"
#include "engine/url_encoding.h"

namespace Engine {
namespace {

const Backends* Host() { return Director::Instance() ? &Director::Instance()->GetBackends() : nullptr; }

std::string FullPath(const std::string& name) { return Director::Instance()->GetFiles().FullPath(name); }

// Addresses can come from a download, and other schemes start arbitrary programs.
bool IsSafeToOpen(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:"};
    const auto leadsSomewhere = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '?';
    };
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return std::ranges::any_of(kSchemes, leadsSomewhere) && std::ranges::none_of(url, isControl);
}

}  // namespace

void Audio::Preload(const std::string& name) {
    if (Host()) Host()->audio.Preload(FullPath(name));
}

int Audio::Play(const std::string& name, bool loop, float volume) {
    return Host() ? Host()->audio.Play(FullPath(name), loop, volume) : kInvalidAudioId;
}

AudioState Audio::State(int id) { return Host() ? Host()->audio.State(id) : AudioState::Finished; }

void Audio::Pause(int id) {
    if (Host()) Host()->audio.Pause(id);
}

void Audio::Resume(int id) {
    if (Host()) Host()->audio.Resume(id);
}

void Audio::ResumeAll() {
    if (Host()) Host()->audio.ResumeAll();
}

void Audio::Stop(int id) {
    if (Host()) Host()->audio.Stop(id);
}

void HttpGet(const HttpRequest& request, HttpBackend::Completion completion) {
    if (!Host()) return;
    // Every request passes here, whichever back end sends it. A partner's picture name such as "my app/v1:a.png" would
    // otherwise put a raw space in the address, which the client refuses, and that picture could never arrive.
    HttpRequest sent = request;
    sent.url = EncodeUrl(request.url);
    Host()->http.Get(sent, std::move(completion));
}

int64_t MonotonicMilliseconds() { return Host() ? Host()->clock.MonotonicMicroseconds() / 1000 : 0; }

int64_t WallMilliseconds() { return Host() ? Host()->clock.WallMilliseconds() : 0; }

int LocalYear() {
    const std::time_t now = WallMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return 1900 + local.tm_year;
}

std::string AppVersion() { return Host() ? Host()->system.AppVersion() : ""; }

bool OpenUrl(const std::string& url) { return Host() && IsSafeToOpen(url) && Host()->system.OpenUrl(url); }

void SetAccelerometerEnabled(bool enabled) {
    if (Host()) Host()->system.SetAccelerometerEnabled(enabled);
}

void SetAccelerometerInterval(float seconds) {
    if (Host()) Host()->system.SetAccelerometerInterval(seconds);
}

}  // namespace Engine
