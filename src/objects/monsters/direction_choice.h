// A walker's weighted lottery among its neighbour cells. Each draw takes its winner out, so a blocked walker can go on
// drawing until it has tried them all.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/vector.h"

class DirectionChoice {
public:
    static constexpr int kMaxCandidates = 9;

    struct Candidate {
        vector2d<int> cell;
        int distance = 0;       // along the path to the goal
        float probability = 0;  // a mere weight until `Normalize`
        int walkTime = 0;       // ms that the walker keeps this direction
    };

    // Starts a lottery, the nearest to the goal first and equals in random order.
    void Reset(std::span<const vector2d<int>> cells, std::span<const int> distances);
    std::span<Candidate> Candidates() { return {candidates_.data(), static_cast<std::size_t>(count_)}; }
    void Normalize(float totalWeight);
    // Empty when no candidate is left.
    std::optional<Candidate> Draw();

private:
    int Pick(float draw) const;

    std::array<Candidate, kMaxCandidates> candidates_ = {};
    int count_ = 0;
};
