/*
 * Builds a small playable field for object tests without the shipped assets. The constructor
 * writes a flat map, a camera and tiny effect pictures to a temporary folder, starts the services,
 * loads the field and resumes the world. Tests then place monsters and towers and let time pass
 * with Run. The helpers reach the world and the road through their singletons, so they work only
 * between construction and destruction of the battlefield.
 */
#include "battlefield.h"

#include "core/fast_math.h"
#include "core/random.h"
#include "engine/image.h"
#include "game/field/camera.h"
#include "game/field/camera_file.h"
#include "game/field/level_field_file.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/balance/game_balance.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/towers/tower_controller.h"
#include "objects/weapons/weapon_factory.h"
#include "particles/effect_factory.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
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

// Used by both the camera and the depth map, which have to agree on the depth of the ground.
constexpr int kOriginDepth = -10000;
constexpr GridCell kOriginCell{8, 8};

// The last row is the offset. A ground point (900, 700, 0) gets depth 700 - 10000 = -9300, the
// same value that WriteFlatMap stores in row 700.
constexpr CameraFile kCamera{
    .projection = {{1, 0, 0}, {0, -1, 1}, {0, 1, 1}, {0, 0, kOriginDepth}}, .scaleX = 1, .scaleY = 1};

using FieldServices =
    Services<GameEventBus, ConfigManager, Statistics::StatisticsManager, ImageMannagerImp<ImageFormat>,
             AnimationObjectManager, TowerShapeRadius, PlaneRoad, DisplayManager, Camera, IsometryGraphicEngine,
             Collision::ObjectCollisionManager, ObjectGenerator::GameObjectRelationShip,
             ObjectGenerator::AbstractEffectFactory, ObjectGenerator::AbstractWeaponFactory, CWorld>;

void WriteFlatMap(const TempDir& assets) {
    Engine::Image picture{kFieldMapWidth, kFieldMapHeight};
    // The picture needs four bytes per pixel, here all 128; only its size has to fit the map.
    picture.pixels.assign(std::size_t(kFieldMapWidth) * kFieldMapHeight * 4, 128);
    std::vector<std::int16_t> depths;
    for (int y = 0; y < kFieldMapHeight; ++y) {
        // Depth grows by one per row and is the same across a row, which makes the ground a flat
        // plane under kCamera.
        for (int x = 0; x < kFieldMapWidth; ++x) depths.push_back(std::int16_t(kOriginDepth + y));
    }
    picture.SaveAsRgb(assets.Path() / (std::string("map") + kMapPictureSuffix));
    const auto bytes = WriteDepthMap(depths);
    // The length is passed along because the binary data may contain zero bytes.
    assets.Write(PlatformPathFormatOrigin(std::string("map") + kDepthMapSuffix),
                 {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

LevelFieldFile FlatField() {
    LevelFieldFile field;
    field.origin = kOriginCell;
    field.cellSize = {kFieldCell, kFieldCell};
    field.goalPosition = {900, 700, 0};
    // Cells in the border keep their default flags. Inside it, every cell is road, tower ground
    // and fence ground at once, so a test can place things freely there.
    for (int y = kGridBorder; y < kGridSize - kGridBorder; ++y) {
        for (int x = kGridBorder; x < kGridSize - kGridBorder; ++x) {
            field.At({x, y}).flags = FieldRoad | FieldTowerGround | FieldFenceGround | 1;
        }
    }
    return field;
}

}  // namespace

void Dummy::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    // The hit is counted even when it carries no characteristic; the life is left alone in that
    // case.
    ++hits;
    if (hit) GameBalance::CalculateHeap(life_, *hit, defence_);
}

// Fixed figures that do not follow the balance tables. Life and cost grow with the level: 1000,
// 2000, 3000 and 100, 200, 300.
Model::TowerLevelData TestTowerLevels() {
    Model::TowerLevelData data;
    data.levelCount = 3;
    data.buildingSize = 40;
    for (int level = 0; level < 3; ++level) {
        Model::TowerCharacteristic& c = data.levels[level];
        c.level = level;
        c.radiusOfDefeat = 300;
        c.life = c.maxLife = 1000 * (level + 1);
        c.hit = {.physical = 50};
        c.weapon = ObjectGenerator::EnumWeapon::Stone;
        c.attackPeriodCount = 1;
        c.attackPeriods = {1300, 0, 0};
        c.cost = 100 * (level + 1);
        c.upgradeSizeFactor = 1;
    }
    return data;
}

// The order matters: the files have to exist before they are loaded, and the services have to run
// before the camera, the renderer and the road are reached through their instances.
Battlefield::Battlefield() {
    host.emplace(HostOptions{.width = kFieldMapWidth, .height = kFieldMapHeight, .assets = assets.Path()});
    std::filesystem::create_directories(assets.Path() / "Effects");
    for (const char* name : {"Effect1@2x.png", "Effect2@2x.png", "effect_empty.png"}) {
        Engine::Image{1, 1, {255, 255, 255, 255}}.SaveAsRgb(assets.Path() / "Effects" / name);
    }
    const auto camera = WriteCameraFile(kCamera);
    assets.Write(PlatformPathFormatOrigin(kCameraFileName),
                 {reinterpret_cast<const char*>(camera.data()), camera.size()});
    WriteFlatMap(assets);

    InitFastMath();
    // A fixed seed gives each battlefield the same random sequence, so results can be repeated.
    Math::SetRandomSeed(1);
    Math::InitStatictic();
    InitGraphicsMode();
    FieldServices::Initialize();
    Camera::Instance()->Load(kCamera);
    EXPECT_TRUE(IsometryGraphicEngine::Instance()->LoadFromFile("map"));
    Road().Load(FlatField(), {});
    // The world starts paused; without this, Run would step nothing.
    World().Resume();
    // Drops what setup logged, so a test counts only its own lines.
    log.lines.clear();
}

Battlefield::~Battlefield() {
    // The world lets go of its objects while the services they may use still exist. The host goes
    // last, after the graphics and the platform state.
    World().FreeResources();
    FieldServices::Terminate();
    IwGxTerminate();
    ResetPlatformState();
    host.reset();
}

CWorld& Battlefield::World() { return *CWorld::Instance(); }

PlaneRoad& Battlefield::Road() { return *PlaneRoad::Instance(); }

AutoRef<CBody> Battlefield::AddMonster(vector2d<float> at, int life, Kind kind) {
    auto body = MakeRef<CBody>();
    // The controller has to be in place before the life is set through it below.
    body->SetController(MakeRef<Dummy>());
    body->SetBodyType(kind);
    body->SetPositionOnPlane(at);
    body->GetController()->SetLife(life);
    World().AddPersonage(body);
    return body;
}

AutoRef<CBody> Battlefield::AddTower(vector2d<float> at, Kind kind, std::optional<Model::TowerLevelData> levels) {
    auto controller = MakeRef<TowerController>();
    // A caller may pass its own levels, for example to try one special figure.
    controller->SetLevelData(levels ? *levels : TestTowerLevels());
    auto body = MakeRef<CBody>();
    body->SetTile(AnimationObjectManager::Instance()->LoadObject(kind), ComplexAnimationType::Body);
    body->SetController(controller);
    body->SetBodyType(kind);
    body->SetPositionOnPlane(at);
    World().AddTower(body);
    return body;
}

TowerController& Battlefield::TowerOf(const AutoRef<CBody>& body) {
    // A cast to a reference throws std::bad_cast when the body has another controller, such as a
    // Dummy from AddMonster.
    return dynamic_cast<TowerController&>(*body->GetController());
}

Dummy& Battlefield::DummyOf(const AutoRef<CBody>& body) { return dynamic_cast<Dummy&>(*body->GetController()); }

// Cuts the time into frames and gives the rest to the last one: 100 ms in frames of 16 makes six
// full steps and one of 4. The frame must be positive or the loop does not end; with ms at 0
// nothing happens.
void Battlefield::Run(int ms, int frame) {
    while (ms > 0) {
        const int step = std::min(ms, frame);
        World().update(step);
        ms -= step;
    }
}

// Looks only at the tower mark of the cell under the point, not at whether its ground allows a
// tower.
bool Battlefield::IsFreeForTower(vector2d<float> at) { return (Road().CellState(Road().CellOf(at)) & CellTower) == 0; }

}  // namespace Testing
