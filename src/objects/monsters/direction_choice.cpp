#include "objects/monsters/direction_choice.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"

namespace {

// A draw this close above a boundary still falls into the bin below it.
constexpr float kDrawTolerance = 1e-5f;

}  // namespace

void DirectionChoice::Reset(std::span<const vector2d<int>> cells, std::span<const int> distances) {
    count_ = static_cast<int>(std::min({cells.size(), distances.size(), candidates_.size()}));
    for (int i = 0; i < count_; ++i) candidates_[i] = {.cell = cells[i], .distance = distances[i]};

    // Nearest first; a stable sort keeps equals in the order the grid gave them, so that the shuffle alone mixes them.
    std::stable_sort(candidates_.begin(), candidates_.begin() + count_,
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

    for (int runStart = 0; runStart < count_;) {
        int runEnd = runStart + 1;
        while (runEnd < count_ && candidates_[runEnd].distance == candidates_[runStart].distance) ++runEnd;
        for (int j = runStart; j + 1 < runEnd; ++j) {
            const int other = j + Math::RandomInt() % (runEnd - j);
            std::swap(candidates_[j], candidates_[other]);
        }
        runStart = runEnd;
    }
}

void DirectionChoice::Normalize(float totalWeight) {
    const float scale = 1 / totalWeight;
    for (Candidate& candidate : Candidates()) candidate.probability *= scale;
}

int DirectionChoice::Pick(float draw) const {
    float sum = 0;
    for (int i = 0; i < count_; ++i) {
        const float p = candidates_[i].probability;
        sum += p;
        if (draw > sum + kDrawTolerance) continue;
        // A draw in the lower part of a bin goes to the neighbour before it, by how much likelier that one is.
        if (i > 0 && draw - (sum - p) < 0.5f * std::fabs(p - candidates_[i - 1].probability)) return i - 1;
        return i;
    }
    // Rounding left the draw above the last bin.
    return count_ - 1;
}

std::optional<DirectionChoice::Candidate> DirectionChoice::Draw() {
    if (count_ == 0) return std::nullopt;
    const int chosen = Pick(Math::RandomFloat());
    const Candidate winner = candidates_[chosen];

    std::copy(candidates_.begin() + chosen + 1, candidates_.begin() + count_, candidates_.begin() + chosen);
    --count_;

    // Dividing by what remains, not by one minus the winner's share, keeps the sum at 1 however often it is drawn.
    float remaining = 0;
    for (const Candidate& candidate : Candidates()) remaining += candidate.probability;
    if (remaining > 0) {
        for (Candidate& candidate : Candidates()) candidate.probability /= remaining;
    }
    return winner;
}
