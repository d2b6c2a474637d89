/*
 * Tests how the world picks a building from a point on the map, and what follows for its
 * highlight, its controller and the panel's events. The fixture writes a camera, a map with its
 * depths and solid sprite frames into a temporary folder, then starts the real services on them. A
 * fence with a recording controller is put at a known place. The tests pick it, run updates or
 * call the world's commands, and compare what was recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "core/fast_math.h"
#include "core/random.h"
#include "engine/image.h"
#include "game/field/camera.h"
#include "game/field/camera_file.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "objects/body.h"
#include "objects/buildings/building_controller.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
#include "platform/image_manager.h"
#include "platform/reset.h"
#include "render/animation/animation_catalogue.h"
#include "render/animation/animation_object_manager.h"
#include "render/animation/movement_animation.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/image_format.h"
#include "render/sprite/sprite_frame.h"
#include "render/tower_shape_radius.h"
#include "support/headless_host.h"
#include "support/log_capture.h"
#include "support/services.h"

namespace Testing {
namespace {

using Kind = ObjectGenerator::EnumCBody;

constexpr int kMapWidth = 640;
constexpr int kMapHeight = 480;
constexpr int kOriginDepth = -10000;
// Field (x, y, z) is the map pixel (x, y - z), at the depth y + z + kOriginDepth.
constexpr CameraFile kCamera{
    .projection = {{1, 0, 0}, {0, -1, 1}, {0, 1, 1}, {0, 0, kOriginDepth}}, .scaleX = 1, .scaleY = 1};

// A building that notes what the player does to it.
class ProbeBuilding final : public BuildingController {
public:
    void update(int) override {}
    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    // Death follows from the life alone, so SetLife(0) is enough to make the building fall.
    bool IsDeathState() const override { return life_ <= 0; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
    Model::TowerCharacteristic GetBuildingCharacteristic() const override { return {}; }
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override { return {}; }
    // The player's actions are noted and not carried out, so what changes in the world afterwards
    // is the world's own doing.
    void OnSelect() override { actions.push_back("select"); }
    void DestroyBuilding() override { actions.push_back("sell"); }
    void RepairBuilding() override { actions.push_back("repair"); }

    std::vector<std::string> actions;
};

// The kinds of building named by each panel event.
class PanelEvents : public IUnknownObject {
public:
    void OnSelected(IUnknownObject*, Model::EventArgInfoBuilding* info) {
        // A null argument is noted as ObjectCount, a kind that no test expects, so it shows up as
        // a mismatch instead of a crash.
        kinds.push_back(info ? info->kind : Kind::ObjectCount);
    }
    std::vector<Kind> kinds;
};

using PickingServices =
    Services<GameEventBus, ConfigManager, ImageMannagerImp<ImageFormat>, AnimationObjectManager, TowerShapeRadius,
             PlaneRoad, DisplayManager, Camera, IsometryGraphicEngine, Collision::ObjectCollisionManager, CWorld>;

class Picking : public testing::Test {
protected:
    Picking() {
        // The host takes the asset folder, which exists already as a member. All the files are
        // written before the services start and the map is loaded from them.
        host.emplace(HostOptions{.width = kMapWidth, .height = kMapHeight, .assets = assets.Path()});
        WriteFile(kCameraFileName, WriteCameraFile(kCamera));
        WriteMap();
        std::filesystem::create_directories(assets.Path() / "Effects");
        for (const char* name : {"Effect1@2x.png", "Effect2@2x.png", "effect_empty.png"}) {
            // One white pixel is enough, since the tests ask which effect a layer has and not how
            // it looks.
            Engine::Image{1, 1, {255, 255, 255, 255}}.SaveAsRgb(assets.Path() / "Effects" / name);
        }
        WriteFrames(Kind::FenceWood);

        InitFastMath();
        // A fixed seed gives each test the same random numbers on each run.
        Math::SetRandomSeed(1);
        Math::InitStatictic();
        InitGraphicsMode();
        PickingServices::Initialize();
        // EXPECT, because ASSERT returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(IsometryGraphicEngine::Instance()->LoadFromFile("map"));
        ObserveGameEvent(GameEventBuildingIsSelected, events.Get(), &PanelEvents::OnSelected);
        // Resumed here, so that the updates in the tests do not meet a paused world.
        World().Resume();
    }
    ~Picking() override {
        // The services end first, while the graphics and the host are still there, and the host
        // goes last.
        PickingServices::Terminate();
        IwGxTerminate();
        ResetPlatformState();
        host.reset();
    }

    static CWorld& World() { return *CWorld::Instance(); }

    void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
        assets.Write(PlatformPathFormatOrigin(name), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    void WriteMap() const {
        Engine::Image picture{kMapWidth, kMapHeight};
        picture.pixels.assign(std::size_t(kMapWidth) * kMapHeight * 4, 128);
        std::vector<std::int16_t> depths;
        // Row y gets -10000 + y, the depth that the camera gives to ground at height 0. The values
        // run from -10000 to -9521 and so fit in 16 bits.
        for (int y = 0; y < kMapHeight; ++y) depths.insert(depths.end(), kMapWidth, std::int16_t(kOriginDepth + y));
        picture.SaveAsRgb(assets.Path() / (std::string("map") + kMapPictureSuffix));
        WriteFile(std::string("map") + kDepthMapSuffix, WriteDepthMap(depths));
    }
    // A solid block of 40 by 40 pixels that stands on its anchor.
    void WriteFrames(Kind kind) const {
        constexpr int kSide = 40;
        // The anchor (20, 40) is the middle of the bottom edge, so the block reaches 20 pixels to
        // each side of the foot and 40 above it.
        SpriteFrame frame{.width = kSide, .centre = {kSide / 2, kSide}};
        // Each row runs from 0 to 40, the full width, so the block has no gaps for a finger to
        // fall through.
        frame.rowStarts.assign(kSide, 0);
        frame.rowEnds.assign(kSide, std::int16_t(kSide));
        frame.texels.assign(kSide * kSide, 0xF800);
        frame.alphas.assign(kSide * kSide, 255);
        // The top row gets 40 and the bottom row 1, because under this camera each pixel up an
        // upright block adds one to the depth.
        for (int row = 0; row < kSide; ++row) frame.depths.insert(frame.depths.end(), kSide, std::int16_t(kSide - row));
        const auto bytes = WriteSpriteFrame(frame);
        // The same frame goes into each slot that has a sheet, so the shape under the finger does
        // not depend on which frame of the animation is showing.
        for (const CatalogueFrame& slot : FramesOf(AnimationCatalogue()[Index(kind)])) {
            if (!slot.sheet.empty()) WriteFile(slot.path, bytes);
        }
    }

    // A fence standing with its foot at (300, 400) on the map.
    AutoRef<CBody> AddFence() {
        const auto layer = AnimationObjectManager::Instance()->LoadObject(Kind::FenceWood);
        layer->SetMovement(AnimationCatalogue()[Index(Kind::FenceWood)].clips.front().movement);
        AutoRef<CBody> body = MakeRef<CBody>();
        body->SetTile(layer, ComplexAnimationType::Body);
        body->SetController(MakeRef<ProbeBuilding>());
        body->SetBodyType(Kind::FenceWood);
        body->SetObjectPosition({300, 400, 0});
        // Added last, so the world receives a body that already has its layer, controller, kind
        // and place.
        World().AddFence(body);
        return body;
    }
    // The cast holds only for bodies from AddFence, which gives them this controller.
    static ProbeBuilding& Building(const AutoRef<CBody>& body) {
        return static_cast<ProbeBuilding&>(*body->GetController());
    }
    static EFFECT_ANIMATION Effect(const AutoRef<CBody>& body) {
        return body->Layer(ComplexAnimationType::Body)->EffectKind();
    }

    // The foot (300, 400, 0) falls on map pixel (300, 400), and the block spans about x 280 to 320
    // and y 360 to 400. (300, 390) is therefore on it, 10 pixels above the foot, and (100, 100) is
    // well clear.
    static constexpr vector2d<int> kOnFence{300, 390};
    static constexpr vector2d<int> kBesideFence{100, 100};

    // Declared first and so destroyed last, after the members that may still use the folder.
    TempDir assets;
    LogCapture log;
    std::optional<HeadlessHost> host;
    AutoRef<PanelEvents> events = MakeRef<PanelEvents>();
};

TEST_F(Picking, ABuildingUnderTheFingerIsChosenOnceAndLetGoBesideIt) {
    const AutoRef<CBody> fence = AddFence();
    EXPECT_TRUE(World().ChooseBuildingOnPoint(kOnFence));
    EXPECT_EQ(World().PickedBuilding(), fence);
    EXPECT_EQ(events->kinds, std::vector<Kind>{Kind::FenceWood});
    EXPECT_EQ(Effect(fence), EFFECT_ANIMATION::Glare);
    EXPECT_EQ(Building(fence).actions, std::vector<std::string>{"select"});

    EXPECT_TRUE(World().ChooseBuildingOnPoint(kOnFence));
    EXPECT_EQ(events->kinds.size(), 1u) << "the same building again changes nothing";
    EXPECT_EQ(Building(fence).actions.size(), 1u);

    // A miss also lets go of the earlier choice: it posts NoneObject, and the fence loses its
    // glare.
    EXPECT_FALSE(World().ChooseBuildingOnPoint(kBesideFence));
    EXPECT_FALSE(World().PickedBuilding());
    EXPECT_EQ(events->kinds, (std::vector<Kind>{Kind::FenceWood, Kind::NoneObject}));
    EXPECT_EQ(Effect(fence), EFFECT_ANIMATION::Plain);
}

TEST_F(Picking, ThePanelFollowsTheChosenBuildingUntilItFalls) {
    const AutoRef<CBody> fence = AddFence();
    ASSERT_TRUE(World().ChooseBuildingOnPoint(kOnFence));
    World().update(16);
    World().update(16);
    // One event comes from the choice and one from each of the two updates, which makes three.
    EXPECT_EQ(events->kinds, std::vector<Kind>(3, Kind::FenceWood));

    events->kinds.clear();
    Building(fence).SetLife(0);
    World().update(16);
    World().update(16);
    EXPECT_EQ(events->kinds, std::vector<Kind>{Kind::NoneObject}) << "deselected once, on the next frame";
    EXPECT_FALSE(World().PickedBuilding());
    EXPECT_EQ(Effect(fence), EFFECT_ANIMATION::Plain);
}

TEST_F(Picking, SellingRepairingAndCancellingLetTheBuildingGo) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop run all the commands.
        void (CWorld::*act)();
        std::vector<std::string> actions;
        bool posts;
    };
    // Selling and repairing post the deselection, while cancelling lets go without an event. An
    // upgrade leaves a fence chosen and posts nothing.
    const Case cases[] = {
        {"sell", &CWorld::DestroyBuildingPicked, {"select", "sell"}, true},
        {"repair", &CWorld::RepairBuildingPicked, {"select", "repair"}, true},
        {"cancel", &CWorld::CancelBuildingPicked, {"select"}, false},
        {"upgrade, which only towers have", &CWorld::UpdateBuildingPicked, {"select"}, false},
    };
    for (const Case& each : cases) {
        // Empties the world, or the fence of the case before would still stand on the same spot.
        World().FreeResources();
        const AutoRef<CBody> fence = AddFence();
        ASSERT_TRUE(World().ChooseBuildingOnPoint(kOnFence)) << each.what;
        // Drops the event of the choice itself, so that only those posted by the command are
        // compared.
        events->kinds.clear();
        (World().*each.act)();
        EXPECT_EQ(Building(fence).actions, each.actions) << each.what;
        EXPECT_EQ(events->kinds, each.posts ? std::vector<Kind>{Kind::NoneObject} : std::vector<Kind>{}) << each.what;
        const bool released = each.act != &CWorld::UpdateBuildingPicked;
        EXPECT_EQ(!World().PickedBuilding(), released) << each.what;
        if (released) {
            EXPECT_EQ(Effect(fence), EFFECT_ANIMATION::Plain) << each.what;
        }
    }
}

}  // namespace
}  // namespace Testing
