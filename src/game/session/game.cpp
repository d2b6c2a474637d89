/*
 * Builds and tears down the session and runs its frames. A frame performs the queued operations
 * first, then lets exitKind decide whether to save and quit, show the exit prompt, or update and
 * draw as usual. The device, keyboard and advert callbacks are free functions that work largely
 * through the static flags of CGame or by posting game events. Loading goes from AsyncLoadLevel,
 * which finds the folder, to LoadLevel, which runs the loader; if either fails, ResetState clears
 * the level and the main menu returns.
 */
#include "game/session/game.h"

#include <tinyxml.h>

#include <algorithm>

#include "ads/ad_engine.h"
#include "ads/advert_view.h"
#include "core/async_block_operation.h"
#include "core/autorelease_pool.h"
#include "core/log.h"
#include "core/scope_guard.h"
#include "engine/director.h"
#include "game/level/level_loader.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "model/properties.h"
#include "objects/placement/game_engine_user_mediator.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
#include "platform/input/keyboard.h"
#include "platform/input/touch_manager.h"
#include "platform/java/share_media.h"
#include "platform/tracking.h"
#include "render/isometry_graphic_engine.h"
#include "screens/menus/user_interface.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"

namespace {

constexpr char kLevelFolderRoot[] = "Levels\\SpecificLevel\\";

// The world runs twice as fast in the quick mode, within the same cap.
int WorldMs(int ms) {
    // In quick mode a 40 ms frame steps the world by 80 ms, while a 100 ms frame would give 200
    // and is cut to 128.
    const auto* config = ConfigManager::Instance();
    return config && config->IsGameSpeedModeQuick() ? std::min(2 * ms, CGame::kMaxFrameMs) : ms;
}

void SetMultiTouch(bool enabled) {
    if (auto* touches = TouchManager::Instance()) touches->IsMultiTouchesEnabled(enabled);
}

}  // namespace

CGame::CGame() {
    // The flags are static and outlive a session, so a new one, as after a change of screen size,
    // has to clear what the last one left.
    exitKind = ExitNone;
    isExitCallbackCalled = false;
    isStopGameCircle = false;

    levelLoader_ = MakeRef<Level::LevelLoader>();
    RegisterCallbacks();
    ObserveEvents();
    AD::AdEngine::RegisterCallbackForShowsFullAd(onShowFullAd, this);
    AD::AdEngine::RegisterCallbackForHideFullAd(onHideFullAd, this);

    mediator_ = MakeRef<GameEngineUserMediator>();
    if (auto* touches = TouchManager::Instance()) touches->AddHandle(AutoRef<TouchBaseResponder>(mediator_));

    if (!CheckRestoreFile()) RemoveWritableFile(kSaveFileName);
    {
        AutoreleasePool pool;
        userInterface_ = MakeRef<UserInterface::UserInterface>();
        userInterface_->SetBuilder(UserInterface::BuilderMainMenu);
    }
    SetMultiTouch(false);
}

CGame::~CGame() {
    // Queued operations can hold a bare pointer to this session, as those of StartLevelSoon do, so
    // they are dropped first. The callbacks and events go next, before the members they use are
    // released.
    Model::AsyncBlockOperation::ClearAllOperations();
    UnregisterCallbacks();
    StopObservingGameEvents(this);
    AD::AdEngine::UnRegisterCallbackForShowsFullAd(onShowFullAd, this);
    AD::AdEngine::UnRegisterCallbackForHideFullAd(onHideFullAd, this);

    if (auto* touches = TouchManager::Instance(); touches && mediator_) {
        touches->RemoveHandle(AutoRef<TouchBaseResponder>(mediator_));
    }
    ReleaseAutoRef(mediator_);
    ReleaseAutoRef(levelLoader_);
    ReleaseAutoRef(userInterface_);
    // The session can end without the background first (a new screen, or a host that just stops): the last
    // checkpoint must not go with it.
    if (!isExitCallbackCalled && !saveDocumentWritten_) WriteSaveDocument();
    saveDocument_.reset();
}

void CGame::RegisterCallbacks() {
    if (sharemediaAvailable()) {
        sharemediaRegister(ShareMediaCallbackFacebook, shareFacebook, nullptr);
        sharemediaRegister(ShareMediaCallbackTwitter, shareTwitter, nullptr);
        sharemediaRegister(ShareMediaCallbackMail, shareMail, nullptr);
    }
    s3eKeyboardRegister(KeyboardCallbackKeyEvent, KeyboardCallback, nullptr);
    s3eDeviceRegister(DeviceCallbackUnpause, ForegroundCallback, nullptr);
    s3eDeviceRegister(DeviceCallbackPause, BackgroundCallback, nullptr);
    // This callback gets the session itself, because it saves directly; the pause and unpause
    // callbacks need none, as they post events.
    s3eDeviceRegister(DeviceCallbackExit, ExitCallback, this);
}

void CGame::UnregisterCallbacks() {
    s3eKeyboardUnRegister(KeyboardCallbackKeyEvent, KeyboardCallback);
    s3eDeviceUnRegister(DeviceCallbackExit, ExitCallback);
    s3eDeviceUnRegister(DeviceCallbackUnpause, ForegroundCallback);
    s3eDeviceUnRegister(DeviceCallbackPause, BackgroundCallback);
    if (sharemediaAvailable()) {
        sharemediaUnRegister(ShareMediaCallbackFacebook, shareFacebook);
        sharemediaUnRegister(ShareMediaCallbackTwitter, shareTwitter);
        sharemediaUnRegister(ShareMediaCallbackMail, shareMail);
    }
}

void CGame::mainThread(int ms) {
    // While an advert shows, even the queued operations wait, so a level load cannot start behind
    // it.
    if (isStopGameCircle) return;
    AutoreleasePool pool;
    IwGxClearState();
    Model::AsyncBlockOperation::PerformAllOperations();

    ms = std::min(ms, kMaxFrameMs);
    const int worldMs = WorldMs(ms);
    switch (exitKind) {
    case ExitRequested:
        // Does nothing if the exit callback has saved already. It also sets exitKind to
        // ExitRequested, so ExitQuitting has to be assigned after it, or the next frame would ask
        // for the quit again.
        SaveOnQuit();
        s3eDeviceRequestQuit();
        exitKind = ExitQuitting;
        render(ms, worldMs);
        break;
    case ExitQuitting: render(ms, worldMs); break;
    case ExitBackKey:
        if (auto* advert = UserInterface::AdvertView::Instance(); advert && advert->IsAdShow()) {
            // The back key closes a visible advert and is used up by that: no prompt follows, and
            // the world steps on in this same frame.
            exitKind = ExitNone;
            advert->RemoveAdvert();
        } else if (userInterface_) {
            // exitKind stays at ExitBackKey, so this is called on every frame until the prompt is
            // answered through OnGameExit or the application returns to the foreground.
            userInterface_->ShowExitMenu();
        }
        update(ms, worldMs);
        render(ms, worldMs);
        break;
    default: update(ms, worldMs); render(ms, worldMs);
    }
}

void CGame::update(int ms, int worldMs) {
    if (auto* touches = TouchManager::Instance()) touches->update(ms);
    if (auto* gameCenter = Statistics::GameCenter::Instance()) gameCenter->Update(ms);
    if (mediator_) mediator_->update(ms);
    if (userInterface_) userInterface_->Update(ms);
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->update(ms);
    // The world stands still while the exit prompt is open, though touches and the interface go on
    // updating so that it can be answered. Only the world gets the quick-mode time here.
    if (auto* world = CWorld::Instance(); world && exitKind == ExitNone) world->update(worldMs);
    if (auto* sound = IwGetSoundManager()) sound->Update();
}

void CGame::render(int ms, int worldMs) {
    auto* renderer = IsometryGraphicEngine::Instance();
    // The battlefield is drawn on the play screen alone, and before the interface, which therefore
    // lies on top.
    if (renderer && userInterface_ && userInterface_->GetBuilderType() == UserInterface::BuilderPlay) {
        renderer->render(worldMs);
    }
    if (userInterface_) userInterface_->Render(ms);
    if (renderer) renderer->ResetRenderingParam();
}

bool CGame::AsyncLoadLevel(Model::BasePropertyProcessor* props) {
    if (auto* config = ConfigManager::Instance()) {
        config->GameSpeedMode(GameSpeedNormal);
        config->unitModePaused = false;
    }
    // ResetState leaves the world and the renderer paused, so a level started from the menus has
    // to resume them.
    if (auto* world = CWorld::Instance()) world->Resume();
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->Resume();

    auto* statistics = Statistics::StatisticsManager::Instance();
    const auto season = statistics ? statistics->ActiveSeason() : nullptr;
    const auto level = season ? season->ActiveLevel() : nullptr;
    // A level implies a season, and a season implies the statistics manager, so statistics needs
    // no check below this point.
    if (!level) {
        Log("No level is chosen to play");
        ReturnToMainMenu();
        return false;
    }
    const std::string folder = kLevelFolderRoot + season->Id() + "\\" + level->Id() + "\\";

    const std::string trackingName = statistics->GetTrackingNameOfLoadLevel();
    Tracking::SetCategory(trackingName.c_str());
    Tracking::Track(trackingName.c_str(), true);

    // Statistics start afresh unless the properties say otherwise; null properties mean a reset.
    bool reset = true;
    if (props) props->GetBoolProperty(resetStatisticProperty, reset);
    if (reset) statistics->ResetStatistic();
    return LoadLevel(folder, props);
}

bool CGame::LoadLevel(const std::string& folder, Model::BasePropertyProcessor* props) {
    auto* config = ConfigManager::Instance();
    // Gives the scoped value a flag to refer to when there is no config manager. It is declared
    // first so that it outlives that value.
    bool ignored = false;
    const auto loading = ScopedValue(config ? config->levelLoading : ignored, true);

    s3eDeviceYield(0);
    SetBuilder(UserInterface::BuilderPlay);
    if (mediator_) mediator_->FreeResources();
    const bool loaded = levelLoader_ && levelLoader_->LoadLevelFromFile(folder, props);
    if (!loaded) {
        // The loader has named the file at fault.
        ReturnToMainMenu();
        return false;
    }
    // Done only after a successful load, when the world holds the new level; the mediator was
    // emptied before it.
    if (mediator_) mediator_->AdoptToCWorldDynamic();
    SetMultiTouch(true);
    PostGameEvent(GameEventLevelIsLoaded, this);
    if (auto* touches = TouchManager::Instance()) touches->CancelTouch();
    return true;
}

// Ends with the world and the renderer paused and leaves the screen as it is: the caller picks the
// next builder. The kept save document is not touched.
void CGame::ResetState(IUnknownObject* sender, Model::EventArg* arg) {
    if (auto* statistics = Statistics::StatisticsManager::Instance()) statistics->ResetStatistic();
    if (auto* config = ConfigManager::Instance()) {
        config->GameSpeedMode(GameSpeedNormal);
        config->unitModePaused = false;
    }
    auto* renderer = IsometryGraphicEngine::Instance();
    auto* world = CWorld::Instance();
    if (renderer) renderer->ResetAnimation();
    if (mediator_) mediator_->RestartLevel(sender, arg);
    if (auto* sound = IwGetSoundManager()) sound->Restart();
    if (renderer) renderer->FreeResources();
    if (world) world->OnGameExit();
    if (auto* preload = Level::PreloadArchiveManager::Instance()) preload->ClearCache();
    if (world) world->Pause();
    if (renderer) {
        renderer->Pause();
        renderer->CleanTexture();
    }
}

// Leaves whatever is shown for the main menu, with no level behind it.
void CGame::ReturnToMainMenu() {
    ResetState(nullptr, nullptr);
    SetMultiTouch(false);
    SetBuilder(UserInterface::BuilderMainMenu);
}

void CGame::SetBuilder(int builder) {
    if (userInterface_) userInterface_->SetBuilder(static_cast<UserInterface::BuilderType>(builder));
}

// The document stays in memory after the write, so a later trip to the background can write it
// again.
bool CGame::WriteSaveDocument() {
    if (!saveDocument_) return false;
    saveDocumentWritten_ = true;
    return CryptoService::SaveDoc(*saveDocument_, kSaveFileName);
}

// Reached from the frame loop and from the exit callback, whichever comes first; the flag makes
// the second call return at once. It also keeps OnBackground and the destructor from writing
// again. After the exit callback, ExitRequested makes the next frame ask for the quit.
void CGame::SaveOnQuit() {
    if (isExitCallbackCalled) return;
    exitKind = ExitRequested;
    isExitCallbackCalled = true;
    IwSoundStopAll();
    WriteSaveDocument();
}

int ForegroundCallback(void* /*systemData*/, void* /*userData*/) {
    PostGameEvent(GameEventForeground);
    if (DeviceManager::IsAndroid()) Tracking::StartTracking();
    return 0;
}

int BackgroundCallback(void* /*systemData*/, void* /*userData*/) {
    PostGameEvent(GameEventBackground);
    if (DeviceManager::IsAndroid()) Tracking::EndTracking();
    return 0;
}

int ExitCallback(void* /*systemData*/, void* userData) {
    if (auto* game = static_cast<CGame*>(userData)) game->SaveOnQuit();
    return 0;
}

int KeyboardCallback(void* systemData, void* /*userData*/) {
    const auto* key = static_cast<const s3eKeyboardEvent*>(systemData);
    // The press counts, not the release. Android gets the exit prompt, or closes an advert;
    // elsewhere the next frame saves and quits without asking.
    if (key && key->key == Engine::kKeyBack && key->pressed) {
        CGame::exitKind = DeviceManager::IsAndroid() ? ExitBackKey : ExitRequested;
    }
    return 0;
}

// The comma operator records the share first and then yields the 0 that the callback must return.
int shareFacebook(void* /*systemData*/, void* /*userData*/) { return Tracking::Track("Share_Via_Facebook"), 0; }
int shareTwitter(void* /*systemData*/, void* /*userData*/) { return Tracking::Track("Share_Via_Twitter"), 0; }
int shareMail(void* /*systemData*/, void* /*userData*/) { return Tracking::Track("Share_Via_Mail"), 0; }

int onShowFullAd(void* /*systemData*/, void* /*userData*/) {
    if (auto* touches = TouchManager::Instance()) touches->CancelTouches();
    CGame::isStopGameCircle = true;
    if (auto* sound = IwGetSoundManager()) {
        sound->SetMusicEnabled(false, true);
        sound->SetSoundEnabled(false, true);
        // The lock is set after the switches are off, and onHideFullAd opens it before turning
        // them on again.
        sound->soundLocked = true;
    }
    return 0;
}

int onHideFullAd(void* /*systemData*/, void* /*userData*/) {
    // Cleared ahead of the checks below, so that frames run again even without a sound manager or
    // a config.
    CGame::isStopGameCircle = false;
    auto* sound = IwGetSoundManager();
    const auto* config = ConfigManager::Instance();
    if (!sound || !config) return 0;
    sound->soundLocked = false;
    const auto* director = Engine::Director::Instance();
    // Music stays off while the director is paused, as it is in the background;
    // WillEnterForeground resumes the director and then restores the sound settings.
    if (!director || !director->IsPaused()) sound->SetMusicEnabled(config->IsMusic(), true);
    sound->SetSoundEnabled(config->IsSound(), true);
    return 0;
}
