// The machine's clocks, and opening links in the player's browser or mail program.
#pragma once

#include "engine/backends.h"

namespace Desktop {

class SystemClock final : public Engine::Clock {
public:
    int64_t MonotonicMicroseconds() override;
    int64_t WallMilliseconds() override;
};

class DesktopSystem final : public Engine::SystemBackend {
public:
    // A new version deletes the saved battle, whose format may have changed with it.
    std::string AppVersion() override;
    bool OpenUrl(const std::string& url) override;
};

}  // namespace Desktop
