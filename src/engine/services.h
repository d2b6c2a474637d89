// The host's services as plain calls. Each is safe while there is no director: it then does nothing, or fails.
#pragma once

#include "engine/backends.h"

namespace Engine {

// Names are those of assets, with forward slashes. See AudioBackend.
namespace Audio {
void Preload(const std::string& name);
int Play(const std::string& name, bool loop, float volume);
AudioState State(int id);
void Pause(int id);
void Resume(int id);
void ResumeAll();
void Stop(int id);
}  // namespace Audio

// The completion runs at the start of a later frame, outside any autorelease pool. The address is sent encoded (see
// EncodeUrl), so a name with spaces in it can be asked for as it stands.
void HttpGet(const HttpRequest& request, HttpBackend::Completion completion);

int64_t MonotonicMilliseconds();
int64_t WallMilliseconds();
int LocalYear();

std::string AppVersion();
// Opens only http, https and mailto addresses that lead somewhere.
bool OpenUrl(const std::string& url);

void SetAccelerometerEnabled(bool enabled);
void SetAccelerometerInterval(float seconds);

}  // namespace Engine
