/*
 * Prepares the ground on which the placement tests run: a map written to disk, the services of the
 * game, a camera with a fixed projection and a level whose cells take both fences and towers.
 * LoadField keeps a copy of the cell states, and ChangedCells later holds the grid against it to
 * tell what a placement has left behind. Grid, world and camera are singletons, started and ended
 * with each fixture.
 */
#include "placement_field.h"

#include <cstring>

#include "core/fast_math.h"
#include "core/random.h"
#include "engine/image.h"
#include "game/field/camera.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/field/small_object_allocator.h"
#include "game/level/level_specific_data.h"
#include "game/world/world.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body_factory.h"
#include "particles/effect_factory.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/image_manager.h"
#include "platform/reset.h"
#include "render/animation/animation_object_manager.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/image_format.h"
#include "render/tower_shape_radius.h"
#include "stats/statistics_manager.h"
#include "support/services.h"

namespace Testing {
namespace {

using FieldServices = Services<SmallObjectAllocator, GameEventBus, ConfigManager, ObjectGenerator::LevelSpecificData,
                               Statistics::StatisticsManager, ImageMannagerImp<ImageFormat>, AnimationObjectManager,
                               ObjectGenerator::GameObjectRelationShip, ObjectGenerator::AbstractFactoryCBody,
                               ObjectGenerator::AbstractEffectFactory, TowerShapeRadius, PlaneRoad, DisplayManager,
                               Camera, Collision::ObjectCollisionManager, CWorld, IsometryGraphicEngine>;

constexpr int kMapWidth = 1280;
constexpr int kMapHeight = 720;
constexpr float kOriginDepth = -100000;

// Field x and y lead equally far down the picture, one to the right and one to the left, so that the cells up to
// about (60, 60) show on the map. Higher ground shows higher up. The depth changes fast along the camera's ray, so
// that the search along it comes within a few units of the ground.
constexpr float kProjection[4][3] = {
    {0.125f, 0.0625f, 1}, {-0.125f, 0.0625f, 1}, {0, -0.25f, 4}, {kMapWidth / 2, 0, kOriginDepth}};

void WriteMap(const TempDir& assets) {
    const Engine::Image picture{kMapWidth, kMapHeight, std::vector<std::uint8_t>(kMapWidth * kMapHeight * 4, 128)};
    picture.SaveAsRgb(assets.Path() / (std::string("map") + kMapPictureSuffix));
    const std::vector<std::int16_t> depths(kMapWidth * kMapHeight, -1000);
    const std::vector<std::uint8_t> bytes = WriteDepthMap(depths);
    assets.Write(PlatformPathFormatOrigin(std::string("map") + kDepthMapSuffix),
                 {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

// A handler is not told which event it was called for, so each event gets its own instance of On.
// Events not listed here are not logged.
EventLog::EventLog() {
    ObserveGameEvent(GameEventFenceCanNotBeBuilt, this, &EventLog::On<GameEventFenceCanNotBeBuilt>);
    ObserveGameEvent(GameEventFenceCanBeBuilt, this, &EventLog::On<GameEventFenceCanBeBuilt>);
    ObserveGameEvent(GameEventFenceIsReadyToBuild, this, &EventLog::On<GameEventFenceIsReadyToBuild>);
    ObserveGameEvent(GameEventPanelHolstShow, this, &EventLog::On<GameEventPanelHolstShow>);
    ObserveGameEvent(GameEventPanelHolstUnShow, this, &EventLog::On<GameEventPanelHolstUnShow>);
}

// Without this the bus would keep handlers that point to a log that is gone.
EventLog::~EventLog() { StopObservingGameEvents(this); }

int EventLog::Count(GameEvent event) const { return static_cast<int>(std::ranges::count(events, event)); }

PlacementField::PlacementField() : loaded_(std::make_unique<CellGrid<std::uint16_t>>()) {
    // The order matters: the map has to be on disk before LoadFromFile reads it, and the services
    // have to run before the camera, the grid and the world are reached.
    WriteMap(assets);
    InitFastMath();
    Math::SetRandomSeed(1);
    Math::InitStatictic();
    InitGraphicsMode();
    FieldServices::Initialize();

    Camera& camera = *Camera::Instance();
    std::memcpy(camera.projection, kProjection, sizeof kProjection);
    camera.OnGameScalingFactorCanged(nullptr, nullptr);
    IsometryGraphicEngine::Instance()->LoadFromFile("map");
    PlaneRoad::Instance()->SetTowerList(CWorld::Instance());
    CWorld::Instance()->Resume();

    field.cellSize = {kCell, kCell};
    field.goalPosition = {128 * kCell, 128 * kCell, 0};
    for (LevelFieldFile::Cell& cell : field.cells) cell.flags = FieldFenceGround | FieldTowerGround;
    LoadField();
    // Created last, so that events posted during the setup do not count.
    posted = MakeRef<EventLog>();
}

PlacementField::~PlacementField() {
    // The log's destructor has to reach the event bus, which is one of the services ended next.
    posted = nullptr;
    FieldServices::Terminate();
    ResetPlatformState();
}

void PlacementField::LoadField() {
    // Takes up the changes a test has made to `field`. The copy of the states is made straight
    // after, before a placement can alter the grid.
    Grid().Load(field, {});
    *loaded_ = Grid().CellStates();
    World().SetGold(kGold);
}

std::vector<GridCell> PlacementField::ChangedCells() const {
    std::vector<GridCell> changed;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            // The whole state is compared, so a band beside a fence counts like the fence itself.
            // Walking row by row gives a fixed order, which lets tests compare two results as
            // lists.
            if (Grid().CellStates()[GridCell{x, y}] != (*loaded_)[GridCell{x, y}]) changed.push_back({x, y});
        }
    }
    return changed;
}

PlaneRoad& PlacementField::Grid() { return *PlaneRoad::Instance(); }
CWorld& PlacementField::World() { return *CWorld::Instance(); }
std::uint16_t PlacementField::StateOf(GridCell cell) { return Grid().CellState(cell); }

vector2d<int> PlacementField::PixelOf(GridCell cell) {
    // The half leads to the middle of the cell, where PlanePointOf gives its corner. Cell (40, 40)
    // has its middle at (4050, 4050), which kProjection puts at x = 640 and y = 506.25, cut to
    // 506.
    const vector3d middle{(static_cast<float>(cell.x) + 0.5f) * kCell, (static_cast<float>(cell.y) + 0.5f) * kCell, 0};
    const vector3d pixel = Camera::Instance()->Project(middle);
    return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

void PlacementField::Step(int ms) {
    World().update(ms);
    IsometryGraphicEngine::Instance()->update(ms);
}

}  // namespace Testing
