// Callbacks by number, as the device events, the keyboard and the Java bridges offer them, and the result codes that
// all `s3e` calls share.
#pragma once

#include <map>
#include <vector>

constexpr int kS3eSuccess = 0;
constexpr int kS3eFailure = 1;

// The result is ignored. `systemData` is valid only during the call.
using s3eCallback = int (*)(void* systemData, void* userData);

class s3eCallbackEngine {
public:
    // Registering the same function with the same data again changes nothing.
    int Register(int id, s3eCallback function, void* userData);
    // Both fail when nothing matched. Null arguments remove every callback of the id.
    int UnRegister(int id, s3eCallback function);
    int UnRegister(int id, s3eCallback function, void* userData);
    // Calls the id's callbacks in order of registration; they may register and unregister meanwhile.
    void CallEvent(int id, void* systemData, bool remove = false);
    bool IsRegistered(int id) const { return callbacks_.contains(id); }

private:
    struct TCallback {
        void* userData;
        s3eCallback function;

        bool operator==(const TCallback&) const = default;
    };

    template <class Predicate>
    int RemoveMatching(int id, Predicate matches);

    std::map<int, std::vector<TCallback>> callbacks_;
};
