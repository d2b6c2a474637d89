// Lets one long job use the cores that the other jobs leave idle.
#pragma once

#include <functional>

namespace Bake {

// Calls body(0) ... body(count - 1), in any order and on any thread. Calls may nest. An exception reaches the caller.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace Bake
