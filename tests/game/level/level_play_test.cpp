/*
 * Plays the opening wave of a level frame by frame and checks when its goblins appear, where they
 * stand, how many come and what the end of the wave changes. The fixture starts a session and
 * enters the level; the static helpers then read the world and road singletons, so they can be
 * used only after SetUp. The test is one sequence in which each phase begins with the world the
 * previous phase left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/field/object_point_generator.h"
#include "game/field/plane_road.h"
#include "game/level/level_enemy_generator.h"
#include "game/session/session_fixture.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/body.h"
#include "platform/config_manager.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

class LevelPlay : public SessionTest {
protected:
    void SetUp() override {
        Start();
        // The first level teaches with help messages, which would hold the wave; this test follows the wave alone.
        ConfigManager::Instance()->IsHintsEnabled(false);
        EnterLevel("Level1");
    }

    static CWorld& World() { return *CWorld::Instance(); }
    // Counts by body type alone, so a goblin already marked deallocated still counts while it
    // stays in the unit list.
    static int Goblins() {
        const auto units = World().Units();
        return static_cast<int>(std::ranges::count_if(units, [](const AutoRef<CBody>& unit) {
            return unit && unit->GetBodyType() == ObjectGenerator::EnumCBody::Goblin;
        }));
    }
    static const CBody& FirstGoblin() {
        for (const AutoRef<CBody>& unit : World().Units()) {
            if (unit && unit->GetBodyType() == ObjectGenerator::EnumCBody::Goblin) return *unit;
        }
        throw std::logic_error("no goblin");
    }
    // Measures to the CornerOf each point's cell, so a body standing inside the cell is not at
    // distance zero. Without spawn points the result is 1e30, which fails the caller's bound.
    static float DistanceToNearestSpawnPoint(const CBody& body) {
        const PlaneRoad& road = *PlaneRoad::Instance();
        const vector2d<float> at = body.GetPositionOnPlane();
        float nearest = 1e30f;
        for (const ObjectPointGenerator::Point& point : PlaneRoad::Instance()->PointGenerator().Points()) {
            const vector2d<float> corner = road.CornerOf({point.x, point.y});
            nearest = std::min(nearest, std::hypot(corner.x - at.x, corner.y - at.y));
        }
        return nearest;
    }
    // The integer division drops a partial frame, so a run can fall short of the asked time by
    // less than one frame.
    void RunSeconds(int seconds) { Frames(seconds * 1000 / HeadlessHost::kFrameMs); }
};

TEST_F(LevelPlay, TheFirstWaveEntersAtTheSpawnPointsAndItsEndPaysTheLevelsGold) {
    ASSERT_NE(World().EnemyGenerator(), nullptr);
    EXPECT_EQ(World().GetWaveInfo(), (Level::WaveInfo{1, 6}));
    RunSeconds(5);
    EXPECT_EQ(Goblins(), 0) << "the wave waits six seconds";
    // Single frames stop the loop at the first goblin, before it has walked away from its spawn
    // point.
    for (int frame = 0; frame < 200 && Goblins() == 0; ++frame) Frames(1);
    ASSERT_EQ(Goblins(), 1);
    EXPECT_LT(DistanceToNearestSpawnPoint(FirstGoblin()), 2 * PlaneRoad::Instance()->CellSize().x);

    // Eight goblins, of which a fast device keeps five to seven (three quarters, give or take a tenth), one every
    // 1.2 s.
    RunSeconds(10);
    const int spawned = Goblins();
    EXPECT_GE(spawned, 5);
    EXPECT_LE(spawned, 7);

    const int gold = World().GetGold();
    for (const AutoRef<CBody>& unit : World().Units()) {
        if (unit) unit->SetObjectDeallocated(true);
    }
    Frames(10);
    EXPECT_EQ(World().GetGold(), gold + 100);
    EXPECT_EQ(World().GetWaveInfo(), (Level::WaveInfo{2, 6}));
}

}  // namespace
}  // namespace Testing
