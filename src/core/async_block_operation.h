// Work put off until the start of the next frame, so that a screen is drawn before a long load begins.
#pragma once

#include <functional>
#include <vector>

namespace Model {

class AsyncBlockOperation {
public:
    AsyncBlockOperation() = delete;

    static void Async(std::function<void()> block);
    // Runs the queued blocks in order. What they queue waits for the next call.
    static void PerformAllOperations();
    // Drops the queued blocks unrun.
    static void ClearAllOperations();

private:
    static std::vector<std::function<void()>> callbacks;
};

}  // namespace Model
