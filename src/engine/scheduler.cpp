/*
 * Adds frame time to repeating timers and fires those that are due, in the order of their ids.
 */
#include "engine/scheduler.h"

namespace Engine {

Scheduler::TimerId Scheduler::Repeat(float intervalSeconds, std::function<void()> callback) {
    timers_[++lastId_] = {intervalSeconds, 0, std::move(callback)};
    return lastId_;
}

void Scheduler::Update(float seconds) {
    // Timers started by a callback get higher ids and wait for the next update.
    const TimerId newest = lastId_;
    for (auto next = timers_.begin(); next != timers_.end() && next->first <= newest;) {
        const TimerId id = next->first;
        Timer& timer = next->second;
        timer.elapsed += seconds;
        if (timer.elapsed >= timer.interval) {
            // Any excess is dropped: an interval of 1 reached at 1.3 starts again from 0.
            timer.elapsed = 0;
            const auto callback = timer.callback;  // it may cancel itself
            callback();
        }
        // Searched for anew, as the callback may have erased this entry or its neighbour.
        next = timers_.upper_bound(id);
    }
}

}  // namespace Engine
