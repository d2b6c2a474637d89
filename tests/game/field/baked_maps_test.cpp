#include <gtest/gtest.h>

#include <filesystem>

#include "field_fixture.h"
#include "game/field/object_point_generator.h"
#include "game/world/defence_manager.h"
#include "support/paths.h"

namespace FieldTesting {
namespace {

using BakedMaps = FieldTest;

// Every map that the game ships: it loads, and monsters can walk from every spawn point to the gate, also once the
// time-sliced finders have redrawn both maps with their own personalities.
TEST_F(BakedMaps, LeadFromEverySpawnPointToTheGate) {
    const auto levels = Testing::BakedAssets() / "Levels" / "GeneralData" / "Lite";
    ASSERT_TRUE(std::filesystem::is_directory(levels)) << "bake the assets first: " << levels;
    const auto defence = MakeRef<DefenceManager>();
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        const auto path = entry.path() / "roadmap.txt";
        if (!std::filesystem::exists(path)) continue;
        ++maps;
        ASSERT_TRUE(Road().LoadFromFile(path.string().c_str(), *defence)) << path;
        const auto& points = Road().PointGenerator().Points();
        ASSERT_FALSE(points.empty()) << path;

        EXPECT_LT(RunMainCycle(), 2000) << path;
        EXPECT_LT(RunBuildingCycle(), 2000) << path;
        for (const auto point : points) {
            const GridCell cell{point.x, point.y};
            EXPECT_TRUE(Road().FieldMap(PathFinderMain).HasPath(cell)) << path << " " << cell.x << ", " << cell.y;
            EXPECT_TRUE(Road().FieldMap(PathFinderBuilding).HasPath(cell)) << path << " " << cell.x << ", " << cell.y;
            EXPECT_TRUE(Road().IsAchievedForMonster(Road().CornerOf(cell))) << path;
        }
        EXPECT_EQ(Road().FieldMap(PathFinderMain).distances[Road().GoalCell()], 0) << path;
    }
    EXPECT_GT(maps, 0);
}

}  // namespace
}  // namespace FieldTesting
