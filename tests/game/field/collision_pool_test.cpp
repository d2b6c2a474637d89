/*
 * Checks which bodies the collision pools offer to a circle query. Each test adds bodies to a
 * pool, rebuilds that pool's tree and then sends a fire tower's circle through the manager, which
 * hands candidates to a recording delegate. The delegate's answer steers the search: a refusal
 * lets it go on and an acceptance ends it. Adding a body does not update the tree, so BuildBSPTree
 * has to come between the last Add and the query.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/random.h"
#include "core/static_array.h"
#include "field_fixture.h"
#include "game/field/object_collision_manager.h"
#include "objects/balance/game_object_relationship.h"

namespace FieldTesting {
namespace {

using namespace Collision;
using enum ObjectGenerator::EnumCBody;

// Notes every body that it is offered, and accepts the one it waits for.
class Recorder : public FastObjectCollisionDetectionDelegate {
public:
    // With accept left null no live body matches, so the search runs to its end and seen holds the
    // full list of candidates in the order they were offered.
    bool OnDetermineIntersection(const WeakRef<CBody>& body) override {
        seen.push_back(body.Get());
        return body.Get() == accept;
    }

    std::vector<CBody*> seen;
    const CBody* accept = nullptr;
};

class Pools : public testing::Test {
protected:
    Pools() {
        ObjectGenerator::GameObjectRelationShip::Initialize();
        ObjectCollisionManager::Initialize();
    }
    // The body of the destructor runs before the members are destroyed, so the manager is gone
    // before bodies lets go of its references.
    ~Pools() override {
        ObjectCollisionManager::Terminate();
        ObjectGenerator::GameObjectRelationShip::Terminate();
    }

    static ObjectCollisionManager& Manager() { return *ObjectCollisionManager::Instance(); }

    // The position goes both to the body's controller and to the pool entry, so the two agree. The
    // reference kept in bodies holds the body alive and records the order of adding.
    AutoRef<CBody> Add(ID_TYPE_OF_COLLISION_PULL pool, vector3d position,
                       ObjectGenerator::EnumCBody kind = OrcFastToasted) {
        auto body = MakeBody(kind, position);
        Manager().AddObject(pool, {body, position});
        bodies.push_back(body);
        return body;
    }

    // The bodies that a fire tower at `centre` would be offered in pool `pool`.
    std::vector<CBody*> Ask(ID_TYPE_OF_COLLISION_PULL pool, vector3d centre, float radius,
                            const CBody* accept = nullptr, bool* accepted = nullptr) {
        SimpleBoxShapeCircle circle(recorder, TowerFire);
        circle.centre = centre;
        circle.radius = radius;
        // The recorder is shared by successive calls, so what an earlier query left must go before
        // the next one starts.
        recorder->seen.clear();
        recorder->accept = accept;
        const bool result = Manager().FindIntersectionCircleWithObject(pool, circle);
        if (accepted) *accepted = result;
        return recorder->seen;
    }

    AutoRef<Recorder> recorder = MakeRef<Recorder>();
    std::vector<AutoRef<CBody>> bodies;
};

TEST_F(Pools, OfferEveryReachedAttackableBodyOnce) {
    ASSERT_TRUE(
        ObjectGenerator::GameObjectRelationShip::Instance()->IsObjectCanAttackObject(TowerFire, OrcFastToasted));
    ASSERT_FALSE(ObjectGenerator::GameObjectRelationShip::Instance()->IsObjectCanAttackObject(TowerFire, DragonBlack));
    Math::SetRandomSeed(3);
    Math::InitStatictic();
    for (int i = 0; i < 600; ++i) {
        const float x = Math::RandomFloat() * 1000;
        const float y = Math::RandomFloat() * 1000;
        // Rounding x down to a multiple of 50 turns 437 into 400, while y keeps its fraction. The
        // tree therefore has to split entries that are equal on one axis.
        Add(PULL_UNITS, {std::floor(x / 50) * 50, y, 0});  // many share an x
    }
    Add(PULL_UNITS, {500, 500, 0}, DragonBlack);  // a kind that fire cannot reach
    // This body is one unit from the first centre, so only its death can keep it out of the
    // result.
    ControllerOf(Add(PULL_UNITS, {501, 500, 0})).dead = true;
    Manager().BuildBSPTree(PULL_UNITS);

    for (const vector3d centre : {vector3d{500, 500, 0}, vector3d{0, 0, 0}, vector3d{990, 20, 0}}) {
        // A multiset keeps duplicates, so a body offered twice makes the comparison fail just as a
        // missing one does.
        std::multiset<CBody*> expected;
        for (const auto& body : bodies) {
            const vector3d at = body->GetObjectPosition();
            const bool reached = std::hypot(at.x - centre.x, at.y - centre.y) < 180;
            if (reached && body->GetBodyType() == OrcFastToasted && !ControllerOf(body).dead)
                expected.insert(body.Get());
        }
        const auto seen = Ask(PULL_UNITS, centre, 180);
        EXPECT_EQ(std::multiset<CBody*>(seen.begin(), seen.end()), expected);
        // At least three bodies are needed: the second one is accepted below, and a third must
        // remain that the search then leaves out.
        ASSERT_GT(expected.size(), 2u);

        // Accepting one ends the search there.
        bool accepted = false;
        const auto stopped = Ask(PULL_UNITS, centre, 180, seen[1], &accepted);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(stopped, std::vector<CBody*>(seen.begin(), seen.begin() + 2));
    }
}

TEST_F(Pools, HoldOneBodyOrTwoInALine) {
    EXPECT_TRUE(Ask(PULL_UNITS, {}, 1000).empty());  // no tree yet
    const auto first = Add(PULL_UNITS, {100, 100, 0});
    Manager().BuildBSPTree(PULL_UNITS);
    EXPECT_EQ(Ask(PULL_UNITS, {100, 110, 0}, 20), std::vector<CBody*>{first.Get()});

    const auto second = Add(PULL_UNITS, {100, 130, 0});
    // The second body needs a new tree. Both are 15 units from y 115, within the radius of 20, but
    // from y 135 the first is 35 away and only the second is reached.
    Manager().BuildBSPTree(PULL_UNITS);
    EXPECT_EQ(Ask(PULL_UNITS, {100, 115, 0}, 20).size(), 2u);
    EXPECT_EQ(Ask(PULL_UNITS, {100, 135, 0}, 20), std::vector<CBody*>{second.Get()});

    Manager().Clear();
    EXPECT_TRUE(Ask(PULL_UNITS, {100, 115, 0}, 1000).empty());
}

// The height difference shifts the reach of 100 by 50: a body 9 below is reached up to 100 + 50 =
// 150, one 9 above only up to 100 - 50 = 50. Minus zero has to count as level ground.
TEST_F(Pools, ReachBodiesBelowFromFartherAway) {
    // The root of a height of 9 counts as 3.125, so 16 times it is 50.
    const struct {
        float bodyZ;
        float distance;
        bool reached;
    } kCases[] = {
        {0, 99.9f, true}, {0, 100.1f, false}, {-9, 149.9f, true},   {-9, 150.1f, false},
        {9, 49.9f, true}, {9, 50.1f, false},  {-0.0f, 99.9f, true},
    };
    for (const auto& c : kCases) {
        Manager().Clear();
        const auto body = Add(PULL_DEFENCE, {c.distance, 0, c.bodyZ});
        // At 400 units it is beyond even the longest reach of 150, so it never adds to the count.
        Add(PULL_DEFENCE, {-400, 0, 0});  // a second entry, so that the split test runs
        Manager().BuildBSPTree(PULL_DEFENCE);
        EXPECT_EQ(Ask(PULL_DEFENCE, {0, 0, 0}, 100).size(), c.reached ? 1u : 0u) << c.bodyZ << " at " << c.distance;
    }
}

TEST_F(Pools, AskSeveralPoolsInTurn) {
    const auto fighter = Add(PULL_FIGHTERS, {10, 0, 0});
    const auto unit = Add(PULL_UNITS, {5, 0, 0});
    for (const auto pool : {PULL_UNITS, PULL_FIGHTERS, PULL_FENCE_FIGHTERS}) Manager().BuildBSPTree(pool);
    StaticArray<ID_TYPE_OF_COLLISION_PULL, 3> order;
    // The order of the list decides, not the distance: the fighter at 10 is offered before the
    // unit at 5. The empty pool in the middle must not end the search.
    order.push_back(PULL_FIGHTERS);
    order.push_back(PULL_FENCE_FIGHTERS);
    order.push_back(PULL_UNITS);

    SimpleBoxShapeCircle circle(recorder, TowerFire);
    circle.radius = 50;
    recorder->accept = fighter.Get();
    EXPECT_TRUE(Manager().FindIntersectionCircleWithObject(order, circle));
    EXPECT_EQ(recorder->seen, std::vector<CBody*>{fighter.Get()});

    // These queries bypass Ask, so the list has to be cleared by hand. The fighter is now refused,
    // and the search goes on to the last pool.
    recorder->seen.clear();
    recorder->accept = unit.Get();
    EXPECT_TRUE(Manager().FindIntersectionCircleWithObject(order, circle));
    EXPECT_EQ(recorder->seen, (std::vector<CBody*>{fighter.Get(), unit.Get()}));
}

TEST_F(Pools, IgnoreAdditionsToAFullPool) {
    // The loop runs to kCapacity inclusive and so adds one body too many. That one is
    // bodies.back(), which must be missing from the result.
    for (int i = 0; i <= FastObjectCollisionDetection::kCapacity; ++i)
        Add(PULL_FENCES, {float(i % 100), float(i / 100), 0});
    Manager().BuildBSPTree(PULL_FENCES);
    const auto seen = Ask(PULL_FENCES, {50, 40, 0}, 1000);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(FastObjectCollisionDetection::kCapacity));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), bodies.back().Get()), 0);

    // Only bodies that can be attacked go in through the world's door.
    EXPECT_FALSE(Manager().AddIfAttackable(PULL_UNITS, MakeRef<CBody>()));
    // The body before this one was never given a controller, and this one has a controller that
    // reports death. Both are refused, while a living orc is let in.
    const auto dead = MakeBody(OrcFastToasted);
    ControllerOf(dead).dead = true;
    EXPECT_FALSE(Manager().AddIfAttackable(PULL_UNITS, dead));
    EXPECT_TRUE(Manager().AddIfAttackable(PULL_UNITS, MakeBody(OrcFastToasted, {3, 4, 0})));
}

}  // namespace
}  // namespace FieldTesting
