// Repeating timers on the frame thread. They stand still while the director is paused.
#pragma once

#include <functional>
#include <map>

namespace Engine {

class Scheduler {
public:
    // Never 0, so 0 can stand for "no timer".
    using TimerId = unsigned;

    // Fires at most once a frame. A callback may start and cancel timers, its own too.
    TimerId Repeat(float intervalSeconds, std::function<void()> callback);
    void Cancel(TimerId id) { timers_.erase(id); }

    void Update(float seconds);

private:
    struct Timer {
        float interval;
        float elapsed;
        std::function<void()> callback;
    };

    std::map<TimerId, Timer> timers_;
    TimerId lastId_ = 0;
};

}  // namespace Engine
