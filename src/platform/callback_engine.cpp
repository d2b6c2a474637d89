/*
 * Keeps a list of function and data pairs for each id. Removing the last pair also removes the id,
 * so an id is present exactly while it has callbacks. Events run over a copy of the list, which
 * lets callbacks change the original.
 */
#include "platform/callback_engine.h"

#include <algorithm>

int s3eCallbackEngine::Register(int id, s3eCallback function, void* userData) {
    std::vector<TCallback>& list = callbacks_[id];
    const TCallback callback{userData, function};
    if (std::ranges::find(list, callback) == list.end()) list.push_back(callback);
    return kS3eSuccess;
}

template <class Predicate>
int s3eCallbackEngine::RemoveMatching(int id, Predicate matches) {
    const auto entry = callbacks_.find(id);
    if (entry == callbacks_.end()) return kS3eFailure;
    const size_t removed = std::erase_if(entry->second, matches);
    if (entry->second.empty()) callbacks_.erase(entry);
    return removed > 0 ? kS3eSuccess : kS3eFailure;
}

int s3eCallbackEngine::UnRegister(int id, s3eCallback function) {
    // The data is ignored, so one call can remove several registrations of the same function.
    return RemoveMatching(id, [=](const TCallback& callback) { return !function || callback.function == function; });
}

int s3eCallbackEngine::UnRegister(int id, s3eCallback function, void* userData) {
    const bool all = !function && !userData;
    return RemoveMatching(id, [=](const TCallback& callback) {
        return all || callback == TCallback{userData, function};
    });
}

void s3eCallbackEngine::CallEvent(int id, void* systemData, bool remove) {
    const auto entry = callbacks_.find(id);
    if (entry == callbacks_.end()) return;
    // A callback unregistered by an earlier one during this event is still called this time.
    const std::vector<TCallback> list = entry->second;
    // Erased before the calls, so a callback that registers itself again stays registered.
    if (remove) callbacks_.erase(entry);
    for (const TCallback& callback : list) {
        if (callback.function) callback.function(systemData, callback.userData);
    }
}
