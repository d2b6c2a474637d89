/*
 * Checks the points at which monsters appear. The low bits of a cell's flags put it into a
 * numbered group, and loading or PreCompute keeps those cells that have room and a path.
 * GeneratePoint then draws from the requested groups, and a nonzero zone sticks to a small cluster
 * until the next computation.
 */
#include "game/field/object_point_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "field_fixture.h"

namespace FieldTesting {
namespace {

class SpawnPoints : public FieldTest {
protected:
    // The base class has already loaded the plain yard with groups 1 and 2. This second load
    // replaces it with a field that also has groups 3 and 4, which have no usable cell, and group
    // 5.
    SpawnPoints() {
        LevelFieldFile file = YardFile();
        file.At({kYardRight, 25}).flags |= 3;                        // its right-hand cells are blocked
        file.At({kYardLeft - 1, 25}).flags |= 4;                     // blocked itself
        for (int x = 20; x <= 30; ++x) file.At({x, 15}).flags |= 5;  // a row of eleven
        Road().Load(file, gate);
    }

    static ObjectPointGenerator& Points() { return Road().PointGenerator(); }
    static GridCell CellOf(vector2d<float> point) { return Road().CellOf(point); }

    // The cells that many draws give.
    static std::set<std::pair<int, int>> Draws(int zone, const std::vector<int>& groups, int count = 300) {
        // The set drops repeats. With at most 15 points in these tests, 300 draws give 20 for each
        // point on average.
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < count; ++i) {
            const GridCell cell = CellOf(Points().GeneratePoint(zone, groups));
            cells.insert({cell.x, cell.y});
        }
        return cells;
    }
};

TEST_F(SpawnPoints, KeepOnlyCellsWhereAMonsterHasRoomAndAPath) {
    using Cells = std::set<std::pair<int, int>>;
    EXPECT_EQ(Points().Group(3)->size(), 0u);
    EXPECT_EQ(Points().Group(4)->size(), 0u);
    EXPECT_EQ(Points().Group(1)->size(), 3u);
    EXPECT_EQ(Points().Points().size(), 3u + 1u + 11u);
    EXPECT_EQ(Draws(0, {1}), (Cells{{46, 20}, {46, 21}, {46, 22}}));

    // A tower on the spot takes it away at the next computation.
    const auto tower = MakeBody(ObjectGenerator::EnumCBody::TowerArcher);
    // The tower is centred one row below group 2's only point, (46, 30), and takes room that a
    // monster there needs.
    ASSERT_EQ(Road().SetTowerAtPosition(Centre({46, 31}), 5, 0, tower), PlaneRoad::kTowerPlaced);
    Road().PreCompute();
    EXPECT_EQ(Points().Group(2)->size(), 0u);
}

TEST_F(SpawnPoints, GiveTheCornerOfTheCell) {
    const vector2d<float> point = Points().GeneratePoint(0, {2});
    // The result is the corner (460, 300) and not the middle of the cell, (465, 305).
    EXPECT_EQ(point, (vector2d<float>{46 * kCell, 30 * kCell}));
    EXPECT_EQ(Points().GeneratePoint(3, {2}), point);  // a zone of one point
}

TEST_F(SpawnPoints, FallBackToAllPointsForAnEmptyOrUnknownGroup) {
    const auto all = Draws(0, {});
    EXPECT_EQ(all.size(), 15u);
    EXPECT_EQ(Draws(0, {3}), all);
    // No cell is marked with group 17, and it is treated like group 3, whose only cell was
    // dropped.
    EXPECT_EQ(Draws(0, {17}), all);
    EXPECT_EQ(Draws(0, {4, 31}), all);
}

TEST_F(SpawnPoints, KeepTheMonstersOfAZoneTogether) {
    const auto zone = Draws(9, {5});
    ASSERT_FALSE(zone.empty());
    EXPECT_LE(zone.size(), 5u);
    // Pairs sort by column first, so the last minus the first is the width of the cluster. A width
    // of 4 means five neighbouring columns at most, such as 23 to 27.
    EXPECT_LE(zone.rbegin()->first - zone.begin()->first, 4);
    // Later calls for the zone draw from the same cluster, whatever groups they name.
    for (const auto& cell : Draws(9, {1}, 50)) EXPECT_TRUE(zone.contains(cell));

    // Clusters are forgotten when the points are computed again.
    Road().PreCompute();
    std::set<std::pair<int, int>> starts;
    for (int round = 0; round < 30; ++round) {
        Road().PreCompute();
        starts.insert(*Draws(9, {1}, 1).begin());
    }
    EXPECT_GT(starts.size(), 1u);
}

TEST_F(SpawnPoints, RepeatWithTheSameSeedAndLeaveTheSharedTablesAlone) {
    const auto drawAll = [] {
        Math::SetRandomSeed(5);
        Math::InitStatictic();
        Road().PreCompute();
        // The cursor is read after PreCompute, so the check below covers the draws of points
        // alone. Path finders take their personalities from the same table, and a draw here would
        // shift theirs.
        const unsigned cursor = Math::MathDataPrivate::current_rand_table;
        std::vector<vector2d<float>> sequence;
        // The zones run through 0, 1 and 2, so both free draws and clustered ones have to repeat.
        for (int i = 0; i < 20; ++i) sequence.push_back(Points().GeneratePoint(i % 3, {1, 2}));
        EXPECT_EQ(Math::MathDataPrivate::current_rand_table, cursor);
        return sequence;
    };
    EXPECT_EQ(drawAll(), drawAll());
}

}  // namespace
}  // namespace FieldTesting
