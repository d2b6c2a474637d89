/*
 * Drives the start, the frames and the end of the game from one engine node. createScene builds
 * the node, and init gives it the screen sprite and schedules its updates; from then on Update
 * moves startUpState_ forward by at most one step a frame. The services are created from Update
 * and not from init, so that the splash can be seen while they are built. The session is made last
 * and let go first, because the services have to outlive it. The destructor reads startUpState_ to
 * tell whether there are services to terminate.
 */
#include "game/session/root_scene.h"

#include "ads/ad_engine.h"
#include "ads/advert_view.h"
#include "core/autorelease_pool.h"
#include "core/fast_math.h"
#include "core/log.h"
#include "core/random.h"
#include "engine/director.h"
#include "game/field/camera.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/field/small_object_allocator.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/session/game.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body_factory.h"
#include "objects/weapons/weapon_factory.h"
#include "particles/effect_factory.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/graphics/engine_sprite.h"
#include "platform/graphics/iw_gx.h"
#include "platform/image_manager.h"
#include "platform/input/accelerometer.h"
#include "platform/input/keyboard.h"
#include "platform/input/touch_manager.h"
#include "platform/tracking.h"
#include "render/animation/animation_object_manager.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/image_format.h"
#include "render/tower_shape_radius.h"
#include "screens/menus/user_interface.h"
#include "sound/sound_engine.h"
#include "sound/sound_factories.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"
#include "ui/drawing/texture.h"

namespace {

constexpr char kSplashPicture[] = "ImageLoading.png";
constexpr char kScreenPicture[] = "dummy_image.png";
// Of the display's width.
constexpr float kSplashWidthShare = 0.6f;
// The listeners that must hear before the interface's own.
constexpr int kInputPriority = 1;

// Null without a director; starting and stopping then skip the listeners and go on with the rest.
Engine::EventDispatcher* Dispatcher() {
    auto* director = Engine::Director::Instance();
    return director ? &director->GetEvents() : nullptr;
}

}  // namespace

// A frame of 1/60 s is 16.67 ms and counts as 17, so sixty of them add up to 1020 ms.
int FrameMilliseconds(float seconds) { return RoundHalfAway(seconds * 1000.0f); }

std::shared_ptr<Engine::Scene> RootScene::createScene() {
    auto scene = std::make_shared<Engine::Scene>();
    auto root = std::make_shared<RootScene>();
    // When init fails, the scene and the node are both dropped; the node's state is still
    // StartUpSplash, so its destructor terminates nothing.
    if (!root->init()) return nullptr;
    root->SetName(kNodeName);
    scene->AddChild(std::move(root));
    return scene;
}

void RootScene::SetupResourcesSearchPathes() {
    auto* director = Engine::Director::Instance();
    if (director && (DeviceManager::IsiOS() || DeviceManager::IsPCPlatform())) {
        director->GetFiles().SetSearchPaths({"data/"});
    }
}

bool RootScene::init() {
    auto* director = Engine::Director::Instance();
    if (!director) return false;
    SetupResourcesSearchPathes();

    // The screen through which every frame of the game is seen; the picture itself is never drawn.
    screen_ = std::make_shared<EngineSprite>();
    screen_->InitWithFile(PlatformPathFormatOrigin(kScreenPicture));
    const Engine::Rect visible = director->VisibleArea();
    // The middle of the visible area: an origin of (0, 20) and a size of 480 by 320 give (240,
    // 180).
    screen_->SetPosition({visible.origin.x + visible.size.width / 2, visible.origin.y + visible.size.height / 2});
    screen_->SetContentSize(visible.size);
    AddChild(screen_);

    CleanObbAndroidFile();
    ScheduleUpdate();
    return true;
}

RootScene::~RootScene() {
    splash_.reset();
    if (startUpState_ != StartUpSplash) TerminateSingletons();
}

// The splash shows on the frame it is built; the services are created on the next; the game runs from the third.
void RootScene::Update(float seconds) {
    switch (startUpState_) {
    case StartUpSplash:
        if (!splashTried_) {
            ShowSplash();
        } else {
            InitSingletons();
            startUpState_ = StartUpCreated;
        }
        return;
    // Unlike the splash state this one does not return, so the frame that removes the splash
    // already steps the game.
    case StartUpCreated:
        startUpState_ = StartUpRunning;
        RemoveSplash();
        break;
    case StartUpRunning: break;
    }
    if (game_) game_->mainThread(FrameMilliseconds(seconds));
}

void RootScene::ShowSplash() {
    // Set before anything can fail: a missing picture costs one frame and does not keep the
    // services from being created on the next.
    splashTried_ = true;
    const std::string written = WritablePathToResource(kSplashPicture);
    const std::string picture = FileExists(written) ? written : PlatformPathFormatOrigin(kSplashPicture);
    auto splash = Engine::Sprite::Create(picture);
    // Without its picture the game starts all the same.
    if (!splash || splash->ContentSize().width <= 0) return Log("Can't read the picture %s", picture.c_str());

    const int displayWidth = DisplayManager::GetWidth();
    const int displayHeight = DisplayManager::GetHeight();
    // A display 960 wide gives 576, and a picture 1152 wide is then scaled by 0.5. The one factor
    // serves both directions, so the picture keeps its proportions.
    const auto width = static_cast<float>(RoundHalfAway(kSplashWidthShare * static_cast<float>(displayWidth)));
    splash->SetScale(width / splash->ContentSize().width);
    const Engine::Vec2 origin = Engine::Director::Instance()->VisibleArea().origin;
    splash->SetPosition(
        {origin.x + static_cast<float>(displayWidth / 2), origin.y + static_cast<float>(displayHeight / 2)});
    AddChild(splash);
    splash_ = std::move(splash);
}

void RootScene::RemoveSplash() {
    if (!splash_) return;
    // The node's children hold the splash too, so letting go of splash_ alone would leave it on
    // the screen.
    splash_->RemoveFromParent();
    splash_.reset();
}

// Services that others use come first, and the order has to be kept in step with
// TerminateSingletons, which undoes it.
void RootScene::InitSingletons() {
    InitFastMath();
    Math::InitStatictic();
    InitGraphicsMode();

    SmallObjectAllocator::Initialize();
    GameEventBus::Initialize();
    Level::PreloadArchiveManager::Initialize();
    ConfigManager::Initialize();

    Tracking::StartTracking();
    UserInterface::AdvertView::Initialize();

    IwSoundInit();
    if (auto* sound = IwGetSoundManager()) {
        // ConfigManager has to exist by now, as its instance is used without a test.
        const auto& config = *ConfigManager::Instance();
        sound->SetSoundEnabled(config.IsSound(), true);
        sound->SetMusicEnabled(config.IsMusic(), true);
    }

    Sound::SoundEngine::Initialize();
    UserInterface::ManagerUITexturesPreloder::Initialize();
    ObjectGenerator::LevelSpecificData::Initialize();
    Statistics::StatisticsManager::Initialize();
    Statistics::GameCenter::Initialize();
    Statistics::GameCenter::Instance()->Authenticate();

    ImageMannagerImp<ImageFormat>::Initialize();
    ImageMannagerImp<UserInterface::UITexture>::Initialize();
    AnimationObjectManager::Initialize();
    ObjectGenerator::GameObjectRelationShip::Initialize();
    ObjectGenerator::AbstractFactoryCBody::Initialize();
    ObjectGenerator::AbstractWeaponFactory::Initialize();
    ObjectGenerator::AbstractEffectFactory::Initialize();
    ObjectGenerator::UISoundFactory::Initialize();
    TowerShapeRadius::Initialize();
    PlaneRoad::Initialize();
    DisplayManager::Initialize();

    AD::AdEngine::Initialize();

    Camera::Initialize();
    Collision::ObjectCollisionManager::Initialize();
    CWorld::Initialize();
    // The path finders take their targets from the world's towers.
    PlaneRoad::Instance()->SetTowerList(CWorld::Instance());
    IsometryGraphicEngine::Initialize();
    TouchManager::Initialize();

    if (auto* events = Dispatcher()) {
        // Touches and keys are registered by priority, the accelerometer for this node;
        // TerminateSingletons has to remove each in the matching way.
        events->AddListener(TouchManager::Instance()->Listener(), kInputPriority);
        s3eKeyboardInit();
        events->AddListener(s3eKeyboardListener(), kInputPriority);
        events->AddListener(s3eAccelerometerListener(), *this);
    }

    // The session comes last, when the services are there. The pool ends with the function, taking
    // what was autoreleased while the session was made.
    AutoreleasePool pool;
    game_ = MakeRef<CGame>();
}

void RootScene::TerminateSingletons() {
    ReleaseAutoRef(game_);

    auto* events = Dispatcher();
    // A listener is taken out before its device is closed, so that no event reaches a closed one.
    if (events) events->RemoveListener(s3eKeyboardListener());
    s3eKeyboardTerminate();
    if (events) {
        if (auto* touches = TouchManager::Instance()) events->RemoveListener(touches->Listener());
        events->RemoveListenersOf(*this);
    }
    s3eAccelerometerTerminate();
    TouchManager::Terminate();

    {
        // The inner pool empties before AdvertView goes, the outer one after the services in this
        // block, while the sound engine, the settings and the small object allocator still exist
        // for what it releases.
        AutoreleasePool pool;
        {
            AutoreleasePool inner;
            if (auto* advert = UserInterface::AdvertView::Instance()) advert->FreeResources();
        }
        UserInterface::AdvertView::Terminate();

        IsometryGraphicEngine::Terminate();
        // The road still holds the world as its tower list; it is cleared first, or the pointer
        // would outlive the world.
        if (auto* road = PlaneRoad::Instance()) road->SetTowerList(nullptr);
        CWorld::Terminate();
        Collision::ObjectCollisionManager::Terminate();
        Camera::Terminate();
        AD::AdEngine::Terminate();
        DisplayManager::Terminate();
        if (auto* road = PlaneRoad::Instance()) road->FreeResources();
        PlaneRoad::Terminate();
        TowerShapeRadius::Terminate();
        ObjectGenerator::UISoundFactory::Terminate();
        ObjectGenerator::AbstractEffectFactory::Terminate();
        ObjectGenerator::AbstractWeaponFactory::Terminate();
        ObjectGenerator::AbstractFactoryCBody::Terminate();
        ObjectGenerator::GameObjectRelationShip::Terminate();

        // The preloaded content goes here, but the manager itself stays until the services that
        // were created after it are gone.
        if (auto* preload = Level::PreloadArchiveManager::Instance()) preload->FreeResource();
        AnimationObjectManager::Terminate();
        ImageMannagerImp<UserInterface::UITexture>::Terminate();
        ImageMannagerImp<ImageFormat>::Terminate();
        Statistics::GameCenter::Terminate();
        Statistics::StatisticsManager::Terminate();
        ObjectGenerator::LevelSpecificData::Terminate();
    }
    {
        AutoreleasePool pool;
        UserInterface::ManagerUITexturesPreloder::Terminate();
    }
    Sound::SoundEngine::Terminate();
    IwSoundTerminate();
    Tracking::EndTracking();

    // The first four services created are the last to go, in reverse, because the ones above may
    // still use them while closing.
    ConfigManager::Terminate();
    Level::PreloadArchiveManager::Terminate();
    GameEventBus::Terminate();
    SmallObjectAllocator::Terminate();
    // A later start in this process shows its first menus as a new run would.
    UserInterface::ResetMenuState();
    IwGxTerminate();
}
