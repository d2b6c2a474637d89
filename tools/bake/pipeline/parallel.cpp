#include "bake/pipeline/parallel.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace Bake {

void ParallelFor(int count, const std::function<void(int)>& body) {
    // Isolated, so that a thread waiting for this loop never starts on another job while its caller holds a lock.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body); });
}

}  // namespace Bake
