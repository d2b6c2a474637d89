// The monsters that go for buildings find the player's towers in a battle the game starts itself, without a test
// handing the path finders a list of towers.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/field/path_finder_async_building_priority.h"
#include "game/field/path_finder_on_load_level.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "support/battle.h"

namespace Testing {
namespace {

using enum ObjectGenerator::EnumCBody;

// Targets are drawn once the level has started and again after every 30 s of world time: long enough for both.
constexpr int kWorldMs = 40'000;

TEST(TowersAsTargets, TheBuildingFinderLeadsToTowersOfARealBattle) {
    Battle battle;
    ASSERT_TRUE(battle.Ready());
    ASSERT_TRUE(battle.Play("Level1"));
    Battle::FillTreasury();
    Battle::StopWaves();
    ASSERT_EQ(battle.AddTowers({TowerArcher, TowerCrossbow}, 8, Battle::TowerLayout::Packed), 8);
    battle.Frames(kWorldMs / HeadlessHost::kFrameMs);

    PlaneRoad& road = *PlaneRoad::Instance();
    const auto& targets = road.BuildingFinder().Targets();
    ASSERT_FALSE(targets.empty()) << "no tower was ever chosen";
    const auto towers = CWorld::Instance()->Towers();
    const PathFinderOnLoadLevel& buildingMap = road.FieldMap(PathFinderBuilding);
    for (const auto& [body, age] : targets) {
        EXPECT_NE(std::ranges::find(towers, body), towers.end()) << "a target that is no tower of the world";
        EXPECT_EQ(buildingMap.distances[road.CellOf(body->GetPositionOnPlane())], 0) << "a target that is no source";
    }
}

}  // namespace
}  // namespace Testing
