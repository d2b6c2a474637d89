#include "desktop/backends/desktop_system.h"

#include <SDL.h>

#include <chrono>

namespace Desktop {

using namespace std::chrono;

int64_t SystemClock::MonotonicMicroseconds() {
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::WallMilliseconds() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string DesktopSystem::AppVersion() { return QUORVATH_VERSION; }

// SDL starts the opener directly, with the address as one argument: no shell sees it.
bool DesktopSystem::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace Desktop
