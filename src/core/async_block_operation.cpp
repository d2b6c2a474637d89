/*
 * Blocks wait in one static vector, which each run swaps for an empty one, so a block may queue
 * more without disturbing the loop.
 */
#include "core/async_block_operation.h"

#include <utility>

namespace Model {

std::vector<std::function<void()>> AsyncBlockOperation::callbacks;

void AsyncBlockOperation::Async(std::function<void()> block) { callbacks.push_back(std::move(block)); }

void AsyncBlockOperation::PerformAllOperations() {
    for (const auto& block : std::exchange(callbacks, {})) block();
}

void AsyncBlockOperation::ClearAllOperations() {
    while (!callbacks.empty()) callbacks.pop_back();
}

}  // namespace Model
