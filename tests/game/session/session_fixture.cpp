/*
 * Launches the whole game in a host, drives it frame by frame and takes it down again. The user
 * files are kept apart from the host, so a Quit followed by a Start finds the save of the run
 * before. The other helpers work on the running game and need a launch first.
 */
#include "game/session/session_fixture.h"

#include "engine/node.h"
#include "game/field/plane_road.h"
#include "game/session/app_delegate.h"
#include "game/session/root_scene.h"
#include "model/game_event.h"
#include "objects/placement/building_picker.h"
#include "platform/reset.h"
#include "stats/statistics_manager.h"

namespace Testing {

void SessionTest::Launch(HostOptions options) {
    // Any game still running is ended first, so two hosts never overlap.
    Quit();
    options.userDir = userFiles.Path();
    host.emplace(options);
    ASSERT_TRUE(host->Launch(std::make_unique<AppDelegate>()));
    pool.emplace();
}

void SessionTest::Start(HostOptions options) {
    Launch(options);
    Frames(kStartUpFrames);
}

void SessionTest::Quit() {
    if (!host) return;
    // Taken down in the reverse order of Launch; the platform state is reset last, once the host
    // is gone.
    pool.reset();
    host.reset();
    ResetPlatformState();
}

void SessionTest::ChooseLevel(const char* level) {
    auto& statistics = *Statistics::StatisticsManager::Instance();
    statistics.SetActiveSeasonById("Season_Lite_1");
    statistics.ActiveSeason()->SetActiveLevelById(level);
}

void SessionTest::EnterLevel(const char* level) {
    ChooseLevel(level);
    PostGameEvent(GameEventGamePlay);
    Frames(2);
}

// Returns how many towers were really built, which can be fewer than wanted when the ground runs
// out, so callers should check it.
int SessionTest::BuildTowers(ObjectGenerator::EnumCBody kind, int wanted) {
    const PlaneRoad& road = *PlaneRoad::Instance();
    const AutoRef<BuildingPicker> picker = MakeRef<BuildingPicker>();
    int built = 0;
    for (int y = 8; y < kGridSize - 8 && built < wanted; y += 6) {
        for (int x = 8; x < kGridSize - 8 && built < wanted; x += 6) {
            const GridCell cell{x, y};
            if (!(road.CellState(cell) & CellTowerGround)) continue;
            const vector2d<float> corner = road.CornerOf(cell);
            picker->ShowPickerOnPlanePosition(cell, {corner.x, corner.y, 0}, kind);
            if (picker->GetPlacement() != BuildingPicker::Placement::Valid) continue;
            picker->HidePicker();
            picker->CreateBuilding(kind);
            ++built;
        }
    }
    picker->CancelBuild();
    return built;
}

void SessionTest::Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame();
}

RootScene& SessionTest::Root() {
    // A missing node and one of another type both give null here, and so end in the exception
    // below.
    auto* root = dynamic_cast<RootScene*>(host->GetDirector().RunningScene()->ChildByName(RootScene::kNodeName));
    if (!root) throw std::logic_error("the running scene has no root scene");
    return *root;
}

CGame* SessionTest::Game() { return Root().Game(); }

}  // namespace Testing
