// The walker's small rules, on a controller that stands nowhere.
#include <gtest/gtest.h>

#include <array>

#include "game/field/plane_road.h"
#include "objects/monsters/monster_controller.h"
#include "objects/monsters/scripted_random.h"
#include "objects/monsters/special_monsters.h"

namespace {

// Makes the rules callable from a test: the using declarations lift them to public, and as a
// template it does so for the walker and for the mega boss alike.
template <class Base>
class Probe : public Base {
public:
    using Base::GetRelativeCoefficient;
    using Base::IsAllowAttackObject;
    using Base::PutWeightToDirection;
};

TEST(WalkerRules, FastMonstersChangeDirectionMoreOften) {
    struct Case {
        float speed, slowing, coefficient;
    };
    // The expected value is 2 less speed * (1 - slowing) / 0.36, held at no less than 1/3. For
    // 0.09 that is 2 - 0.25 = 1.75, and for 0.72 slowed by half it is 2 - 1 = 1.
    const Case cases[] = {
        {0, 0, 2},            // standing
        {0.36f, 0, 1},        // the reference pace
        {0.6f, 0, 1.0f / 3},  // and from here on the lower bound
        {2.0f, 0, 1.0f / 3},  //
        {0.72f, 0.5f, 1},     // slowing counts
        {0.09f, 0, 1.75f},    //
    };
    for (const Case& c : cases) {
        Probe<MonsterController> walker;
        walker.SetSpeed(c.speed);
        walker.PercentOfSlowing(c.slowing);
        EXPECT_FLOAT_EQ(walker.GetRelativeCoefficient(), c.coefficient) << "speed " << c.speed;
    }
}

TEST(WalkerRules, TheGateIsAlwaysFoughtAndOtherBlockersNineteenTimesInTwenty) {
    struct Case {
        std::uint16_t blocker;
        float draw;
        bool fights;
    };
    // A draw of up to 0.95 means a fight, so 0.95 passes and 0.96 does not; for the gate even 0.99
    // changes nothing.
    const Case cases[] = {
        {CellGate, 0.99f, true},
        {CellFenceSolid, 0.95f, true},
        {CellFenceSolid, 0.96f, false},
        {CellTower, 0.2f, true},
    };
    for (const Case& c : cases) {
        Testing::ScriptedRandom random;
        Probe<MonsterController> walker;
        random.NextFloats({c.draw});
        EXPECT_EQ(walker.IsAllowAttackObject({.type = c.blocker}), c.fights) << c.blocker << " " << c.draw;

        Probe<MegaBossController> boss;
        // The boss fights each of these blockers, even the fence that the walker turns down at
        // 0.96.
        EXPECT_TRUE(boss.IsAllowAttackObject({.type = c.blocker}));
    }
}

TEST(WalkerRules, WeightsAndWalkTimesAreDrawnInTheirFixedOrder) {
    // Standing still, so every time is doubled.
    struct Case {
        const char* who;
        bool boss;
        std::array<float, 6> draws;  // w0, w1, t0, t1, then the weight and time of the third way
        std::array<float, 3> weights;
        std::array<int, 3> times;
    };
    const Case cases[] = {
        {"walker", false, {0, 1, 0.5f, 0.25f, 0.5f, 0.75f}, {3600, 1800, 495}, {2000, 1980, 2420}},
        {"mega boss", true, {1, 0, 0.5f, 0.5f, 1, 0}, {6000, 300, 30}, {2000, 1800, 1280}},
    };
    for (const Case& c : cases) {
        Testing::ScriptedRandom random;
        Probe<MonsterController> walker;
        Probe<MegaBossController> boss;
        std::array<DirectionChoice::Candidate, 3> ways{};
        // The draws go in after both controllers are built, so building them cannot use one up,
        // and only one of the two then draws. The first two ways take both weights before both
        // times; the third takes its weight and its time together. Another order would pair the
        // numbers differently and miss the expected ones.
        random.NextFloats({c.draws[0], c.draws[1], c.draws[2], c.draws[3], c.draws[4], c.draws[5]});
        const float total = c.boss ? boss.PutWeightToDirection(ways) : walker.PutWeightToDirection(ways);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(ways[k].probability, c.weights[k], 1e-2) << c.who << " way " << k;
            EXPECT_EQ(ways[k].walkTime, c.times[k]) << c.who << " way " << k;
        }
        EXPECT_FLOAT_EQ(total, ways[0].probability + ways[1].probability + ways[2].probability);
    }
}

}  // namespace
