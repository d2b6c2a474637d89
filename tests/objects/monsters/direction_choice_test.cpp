/*
 * Tests a lottery over neighbouring cells that is sorted by distance, weighted by the caller and
 * then drawn from until it is empty. The order of calls matters: Reset sorts the cells and
 * shuffles equal distances, the weights are written into the sorted candidates, Normalize turns
 * them into shares, and each Draw takes one candidate out. Lottery and Weigh wrap these steps.
 * ScriptedRandom stands in for the random numbers, so a test can dictate the values that a shuffle
 * or a draw receives.
 */
#include "objects/monsters/direction_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "objects/monsters/scripted_random.h"

namespace {

struct Way {
    vector2d<int> cell;
    int distance;
};

// Reset takes cells and distances as two parallel lists, so each way is split at the same index.
// The result is already sorted and shuffled but has no weights from the test yet.
DirectionChoice Lottery(std::initializer_list<Way> ways) {
    std::vector<vector2d<int>> cells;
    std::vector<int> distances;
    for (const Way& way : ways) {
        cells.push_back(way.cell);
        distances.push_back(way.distance);
    }
    DirectionChoice choice;
    choice.Reset(cells, distances);
    return choice;
}

// Weights go to the candidates in their sorted order, not in the order the ways were listed. There
// must be at least as many weights as candidates, because the iterator is not checked against its
// end.
void Weigh(DirectionChoice& choice, std::initializer_list<float> weights) {
    auto candidates = choice.Candidates();
    float total = 0;
    auto weight = weights.begin();
    for (auto& candidate : candidates) {
        candidate.probability = *weight++;
        total += candidate.probability;
    }
    // Divides by the sum: weights 6, 3 and 1 add up to 10 and become 0.6, 0.3 and 0.1.
    choice.Normalize(total);
}

TEST(DirectionChoice, PutsTheNearestFirstAndMixesOnlyEqualDistances) {
    Testing::ScriptedRandom random;
    // The order among equals may differ from round to round, so each round checks only what must
    // hold for every shuffle.
    for (int round = 0; round < 20; ++round) {
        DirectionChoice choice = Lottery({{{1, 0}, 30}, {{0, 1}, 10}, {{-1, 0}, 20}, {{0, -1}, 10}, {{1, 1}, 20}});
        const auto candidates = choice.Candidates();
        ASSERT_EQ(candidates.size(), 5u);
        const std::vector<int> distances = {candidates[0].distance, candidates[1].distance, candidates[2].distance,
                                            candidates[3].distance, candidates[4].distance};
        EXPECT_EQ(distances, (std::vector<int>{10, 10, 20, 20, 30}));
        EXPECT_EQ(candidates[4].cell, (vector2d<int>{1, 0}));
        // A set, because the two cells at distance 10 may come in either order.
        const std::set<std::pair<int, int>> nearest = {{candidates[0].cell.x, candidates[0].cell.y},
                                                       {candidates[1].cell.x, candidates[1].cell.y}};
        EXPECT_EQ(nearest, (std::set<std::pair<int, int>>{{0, 1}, {0, -1}}));
    }
}

TEST(DirectionChoice, ShufflesARunOfEqualsWithTheIntegerTable) {
    Testing::ScriptedRandom random;
    // Position 0 swaps with 0 + 1 % 3, position 1 with 1 + 2 % 2.
    random.NextInts({1, 2});
    // The shuffle happens inside this call, so the integers have to be scripted before it. The
    // first swap turns the order into {0, 1}, {1, 0}, {-1, 0}, and the second swaps position 1
    // with itself.
    DirectionChoice choice = Lottery({{{1, 0}, 5}, {{0, 1}, 5}, {{-1, 0}, 5}});
    const auto candidates = choice.Candidates();
    EXPECT_EQ(candidates[0].cell, (vector2d<int>{0, 1}));
    EXPECT_EQ(candidates[1].cell, (vector2d<int>{1, 0}));
    EXPECT_EQ(candidates[2].cell, (vector2d<int>{-1, 0}));
}

// In the middle bin 0.62 goes back to the first candidate while 0.80 stays. In the narrow last bin
// even 0.999 goes back, so none of these draws reaches the third candidate.
TEST(DirectionChoice, ADrawLowInABinGoesToTheLikelierNeighbourBefore) {
    struct Case {
        float draw;
        int expected;
    };
    // Shares 0.6, 0.3, 0.1: bins end at 0.6, 0.9 and 1.
    const Case cases[] = {
        {0.30f, 0}, {0.62f, 0}, {0.80f, 1}, {0.95f, 1}, {0.999f, 1},
    };
    for (const Case& c : cases) {
        Testing::ScriptedRandom random;
        // The distances all differ, so nothing is shuffled and the sorted order is the listed one.
        // The weights and the expected indices rely on that.
        DirectionChoice choice = Lottery({{{1, 0}, 1}, {{0, 1}, 2}, {{-1, 0}, 3}});
        Weigh(choice, {6, 3, 1});
        const vector2d<int> cells[] = {{1, 0}, {0, 1}, {-1, 0}};
        random.NextFloats({c.draw});
        const auto drawn = choice.Draw();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->cell, cells[c.expected]) << "draw " << c.draw;
    }
}

TEST(DirectionChoice, EveryDrawTakesOneCandidateOutUntilNoneIsLeft) {
    // The weights of a walker that all but always takes the best way, where rounding once left draws unmatched.
    Testing::ScriptedRandom random;
    for (int round = 0; round < 200; ++round) {
        DirectionChoice choice = Lottery({{{1, 0}, 1},
                                          {{1, 1}, 2},
                                          {{0, 1}, 3},
                                          {{-1, 1}, 4},
                                          {{-1, 0}, 5},
                                          {{-1, -1}, 6},
                                          {{0, -1}, 7},
                                          {{1, -1}, 8}});
        // Each weight is about a twentieth of the one before. The last has a share of less than
        // 1e-9, which is lost when a float adds it to a sum near 1.
        Weigh(choice, {5000, 250, 12.5f, 0.625f, 0.03125f, 0.0015625f, 7.8e-5f, 3.9e-6f});
        std::set<std::pair<int, int>> drawn;
        for (int i = 0; i < 8; ++i) {
            const auto candidate = choice.Draw();
            ASSERT_TRUE(candidate);
            drawn.insert({candidate->cell.x, candidate->cell.y});
            float sum = 0;
            // The shares that remain must add up to 1 again after each draw, or later draws would
            // miss the bins more and more often.
            for (const auto& left : choice.Candidates()) sum += left.probability;
            // After the eighth draw nothing is left and the sum is 0.
            if (!choice.Candidates().empty()) {
                EXPECT_NEAR(sum, 1, 1e-5);
            }
        }
        // Eight different cells from eight draws show that none was drawn twice.
        EXPECT_EQ(drawn.size(), 8u);
        EXPECT_FALSE(choice.Draw());
    }
}

TEST(DirectionChoice, ADrawAboveEveryBinTakesTheLastCandidate) {
    Testing::ScriptedRandom random;
    DirectionChoice choice = Lottery({{{1, 0}, 1}, {{0, 1}, 2}});
    auto candidates = choice.Candidates();
    // Written directly without Normalize, so the bins end at 0.5 and a draw of 0.9 lies above them
    // all.
    candidates[0].probability = 0.3f;
    candidates[1].probability = 0.2f;
    random.NextFloats({0.9f});
    const auto drawn = choice.Draw();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->cell, (vector2d<int>{0, 1}));
    EXPECT_EQ(choice.Candidates().size(), 1u);
}

TEST(DirectionChoice, AnEmptyLotteryDrawsNothingAndUsesNoRandomness) {
    Testing::ScriptedRandom random;
    DirectionChoice choice = Lottery({});
    // The position in the shared random table. If it has not moved, the empty draw has not used up
    // a number that later code would get.
    const unsigned before = Math::MathDataPrivate::current_rand_table;
    EXPECT_FALSE(choice.Draw());
    EXPECT_EQ(Math::MathDataPrivate::current_rand_table, before);
}

}  // namespace
