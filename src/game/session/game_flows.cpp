// The session's answers to the game events: starting, pausing, resuming, restarting, winning, losing and leaving a
// level, the quit prompt and the sound switches.
#include <tinyxml.h>

#include "ads/ad_engine.h"
#include "core/async_block_operation.h"
#include "game/level/level_loader.h"
#include "game/session/game.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "model/properties.h"
#include "objects/placement/game_engine_user_mediator.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/input/touch_manager.h"
#include "platform/tracking.h"
#include "render/isometry_graphic_engine.h"
#include "render/tower_shape_radius.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

using UserInterface::BuilderGameLogo;
using UserInterface::BuilderLoad;
using UserInterface::BuilderMainMenu;
using UserInterface::BuilderMainMenuSeasons;

namespace {

void SetMultiTouch(bool enabled) {
    if (auto* touches = TouchManager::Instance()) touches->IsMultiTouchesEnabled(enabled);
}

void CancelTouches() {
    if (auto* touches = TouchManager::Instance()) touches->CancelTouch();
}

void ResetAnimation() {
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->ResetAnimation();
}

void SetTouchesEnabled(bool enabled) {
    if (auto* touches = TouchManager::Instance()) touches->SetEnabled(enabled);
}

// Shared by the end of a level and its restart, so that neither quick speed nor halted units carry
// over.
void NormalSpeedAndUnitsMoving() {
    if (auto* config = ConfigManager::Instance()) {
        config->GameSpeedMode(GameSpeedNormal);
        config->unitModePaused = false;
    }
}

}  // namespace

// The destructor undoes all of these with a single StopObservingGameEvents(this), so a new
// observer added here needs no matching line there. SaveState and RestoreState are reached through
// events too, besides the direct SaveState calls of the win and lose handlers.
void CGame::ObserveEvents() {
    ObserveGameEvent(GameEventGameExit, this, &CGame::OnGameExit);
    ObserveGameEvent(GameEventForeground, this, &CGame::OnForeground);
    ObserveGameEvent(GameEventBackground, this, &CGame::OnBackground);
    ObserveGameEvent(GameEventSaveState, this, &CGame::SaveState);
    ObserveGameEvent(GameEventRestoreState, this, &CGame::RestoreState);
    ObserveGameEvent(GameEventRestartLevel, this, &CGame::RestartLevel);
    ObserveGameEvent(GameEventGamePaused, this, &CGame::OnGamePaused);
    ObserveGameEvent(GameEventGameResumed, this, &CGame::OnGameResumed);
    ObserveGameEvent(GameEventGameOverWin, this, &CGame::OnGameOverWin);
    ObserveGameEvent(GameEventGameOverLose, this, &CGame::OnGameOverLose);
    ObserveGameEvent(GameEventExitToMainMenu, this, &CGame::OnGameExitToMainMenu);
    ObserveGameEvent(GameEventExitToMainMenuSeasons, this, &CGame::OnGameExitToMainMenuSeasons);
    ObserveGameEvent(GameEventSoundOnOff, this, &CGame::OnSoundOnOff);
    ObserveGameEvent(GameEventMusicOnOff, this, &CGame::OnMusicOnOff);
    ObserveGameEvent(GameEventGamePlay, this, &CGame::OnGamePlay);
    ObserveGameEvent(GameEventTeamLogoFinishedDisplayed, this, &CGame::OnTeamLogoFinishedDisplayed);
    ObserveGameEvent(GameEventGameLogoFinishedDisplayed, this, &CGame::OnGameLogoFinishedDisplayed);
    ObserveGameEvent(GameEventSoundEnableFinishedDisplayed, this, &CGame::OnSoundEnableFinishedDisplayed);
    ObserveGameEvent(GameEventGameFinishStory, this, &CGame::OnGameFinishStory);
    ObserveGameEvent(GameEventGameOver, this, &CGame::OnGameOver);
    ObserveGameEvent(GameEventShowHelpMessage, this, &CGame::OnGameShowHelpMessage);
    ObserveGameEvent(GameEventDismissHelpMessage, this, &CGame::OnGameDismissHelpMessage);
}

// The answer to the exit prompt. An event without properties is no answer and leaves exitKind
// alone, so an open prompt stays open. A quit is only noted here; the next frame saves and asks
// the device for it.
void CGame::OnGameExit(IUnknownObject* /*sender*/, Model::EventArg* arg) {
    const auto* bag = arg ? arg->GetProperties() : nullptr;
    if (!bag) return;
    bool quit = false;
    bag->GetBoolProperty(quitGameProperty, quit);
    if (quit) {
        exitKind = ExitRequested;
    } else {
        exitKind = ExitNone;
        if (userInterface_) userInterface_->HideExitMenu();
    }
}

void CGame::OnForeground(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    if (auto* config = ConfigManager::Instance()) config->CalculateRate();
    if (!userInterface_) return;
    // Coming back counts as staying: a prompt left open when the application went away is closed,
    // and the world may step again.
    exitKind = ExitNone;
    userInterface_->HideExitMenu();
}

// A game that is quitting has saved already; the host that ends it may still send it to the background.
void CGame::OnBackground(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    if (!isExitCallbackCalled) WriteSaveDocument();
}

// The start-up screens hand over by events: the team logo leads to the sound question, that to the
// game logo, and that to the main menu.
void CGame::OnTeamLogoFinishedDisplayed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    SetBuilder(UserInterface::BuilderEnableSound);
}

void CGame::OnSoundEnableFinishedDisplayed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    SetBuilder(BuilderGameLogo);
}

void CGame::OnGameLogoFinishedDisplayed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    SetBuilder(BuilderMainMenu);
}

void CGame::OnGamePlay(IUnknownObject* /*sender*/, Model::EventArg* arg) { StartLevelSoon(arg); }

void CGame::OnGameFinishStory(IUnknownObject* /*sender*/, Model::EventArg* arg) { StartLevelSoon(arg); }

// The loading screen is built at the start of the next frame and drawn in it; the level loads at the start of the
// frame after. Touches wait for the level.
void CGame::StartLevelSoon(const Model::EventArg* arg) {
    AD::AdEngine::HideAd();
    // The operations run after this handler has returned, so they need their own copy of the
    // event's properties. Both closures share it, and it stays null when the event has none, which
    // AsyncLoadLevel accepts.
    std::shared_ptr<Model::BasePropertyProcessor> bag;
    if (const auto* props = arg ? arg->GetProperties() : nullptr) {
        bag = std::make_shared<Model::BasePropertyProcessor>(*props);
    }
    SetTouchesEnabled(false);
    s3eDeviceBacklight(true);
    Model::AsyncBlockOperation::Async([this, bag] {
        SetBuilder(BuilderLoad);
        // Queueing the load from inside the first operation is what leaves a frame between the
        // two. In a single operation the load would hold up the frame before the loading screen
        // was ever drawn.
        Model::AsyncBlockOperation::Async([this, bag] {
            AsyncLoadLevel(bag.get());
            // Runs whether or not the level loaded: after a failure the main menu is up already
            // and needs touches just as much.
            SetTouchesEnabled(true);
            s3eDeviceBacklight(false);
        });
    });
}

void CGame::OnGamePaused(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) { PauseGame(); }

void CGame::OnGameShowHelpMessage(IUnknownObject* /*sender*/, Model::AttackMessageEventArg* /*arg*/) { PauseGame(); }

// Used for the pause, for help messages and, through FinishLevel, for the end of a level. Touches
// in progress are cancelled so that none is carried into the pause. ResumeGame has to undo each
// lasting change made here: sounds, world, renderer and multi-touch.
void CGame::PauseGame() {
    CancelTouches();
    ResetAnimation();
    if (auto* sound = IwGetSoundManager()) sound->PauseAll();
    if (auto* world = CWorld::Instance()) world->Pause();
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->Pause();
    SetMultiTouch(false);
}

void CGame::OnGameResumed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) { ResumeGame(); }

void CGame::OnGameDismissHelpMessage(IUnknownObject* /*sender*/, Model::AttackMessageEventArg* /*arg*/) {
    ResumeGame();
}

void CGame::ResumeGame() {
    CancelTouches();
    ResetAnimation();
    if (auto* sound = IwGetSoundManager()) sound->ResumeAll();
    SetMultiTouch(true);
    if (auto* world = CWorld::Instance()) world->Resume();
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->Resume();
    // An advert may have come up during the pause and must not cover the battle.
    AD::AdEngine::HideAd();
}

void CGame::OnGameOverWin(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    if (auto* world = CWorld::Instance()) {
        world->OnFinishGame();
        if (auto* statistics = Statistics::StatisticsManager::Instance()) {
            const int maxLife = world->GetUpperLimitOfLife();
            // With 15 of 20 lives left this gives 0.75. The cast keeps the division from being
            // done in integers, which would give 0 for anything below full life, and a limit of 0
            // gives 0 instead of a division by zero.
            const float lifeFraction = maxLife > 0 ? static_cast<float>(world->GetLife()) / maxLife : 0.0f;
            statistics->OnLevelWin(lifeFraction, world->GetGold(), world->GetSpentGold());
        }
    }
    // The handler is called directly with a local event, so the save is finished before
    // FinishLevel pauses the level. The last argument is what tells a win from a loss, which is
    // saved the same way below.
    Model::GoldEvent save(0, -1, true, SaveStateLevelWon);
    SaveState(nullptr, &save);
    FinishLevel();
}

void CGame::OnGameOverLose(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    Model::GoldEvent save(0, -1, true, SaveStateLevelLost);
    SaveState(nullptr, &save);
    FinishLevel();
}

// Stops the level but does not tear it down: world, renderer and play screen stay, paused, until
// the player restarts or leaves. LeaveLevel does the teardown.
void CGame::FinishLevel() {
    NormalSpeedAndUnitsMoving();
    CancelTouches();
    ResetAnimation();
    if (auto* ring = TowerShapeRadius::Instance()) ring->Reset();
    PauseGame();
}

void CGame::OnGameExitToMainMenu(IUnknownObject* /*sender*/, Model::EventArg* arg) { LeaveLevel(BuilderMainMenu, arg); }

void CGame::OnGameOver(IUnknownObject* /*sender*/, Model::EventArg* arg) { LeaveLevel(BuilderMainMenu, arg); }

void CGame::OnGameExitToMainMenuSeasons(IUnknownObject* /*sender*/, Model::EventArg* arg) {
    LeaveLevel(BuilderMainMenuSeasons, arg);
}

// The kept document is written before anything is torn down, and the new screen is set last, when
// the level behind it has gone. Without a kept document the write does nothing and the level is
// left all the same.
void CGame::LeaveLevel(int builder, Model::EventArg* arg) {
    WriteSaveDocument();
    ResetState(this, arg);
    SetBuilder(builder);
}

// The event's argument is not read: the new setting comes from the config, which must therefore be
// changed before the event is posted. The same holds for the music below.
void CGame::OnSoundOnOff(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    auto* sound = IwGetSoundManager();
    const auto* config = ConfigManager::Instance();
    if (sound && config) sound->SetSoundEnabled(config->IsSound(), true);
}

void CGame::OnMusicOnOff(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    auto* sound = IwGetSoundManager();
    const auto* config = ConfigManager::Instance();
    if (sound && config) sound->SetMusicEnabled(config->IsMusic(), true);
}

// Plays the same level again without going through the loading screen. The mediator, sounds,
// renderer, world and interface are reset first, and the level loader comes after them, so that it
// starts the level on a cleared field.
void CGame::RestartLevel(IUnknownObject* sender, Model::EventArg* arg) {
    auto* statistics = Statistics::StatisticsManager::Instance();
    if (statistics) {
        // The name is asked for before the statistics are reset further down.
        const std::string trackingName = statistics->GetTrackingNameOfLoadLevel();
        Tracking::SetCategory(trackingName.c_str());
        Tracking::Track(trackingName.c_str(), true);
    }
    // A restarted level is not resumed.
    saveDocument_.reset();
    // With the document gone, going to the background writes nothing until SaveState builds a new
    // one.
    if (statistics) statistics->ResetStatistic();
    NormalSpeedAndUnitsMoving();
    ResetAnimation();
    if (mediator_) mediator_->RestartLevel(sender, arg);
    if (auto* sound = IwGetSoundManager()) sound->Restart();
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->RestartLevel();
    if (auto* world = CWorld::Instance()) world->RestartLevel();
    if (userInterface_) userInterface_->RestartLevel();
    // When the loader cannot start the level again, the half-reset level is cleared and the main
    // menu shown; the steps below would otherwise attach the mediator to a world without its
    // level.
    if (levelLoader_ && !levelLoader_->RestartLevel()) {
        ReturnToMainMenu();
        return;
    }
    // As after a first load, the mediator may be attached only once the level is in place.
    if (mediator_) mediator_->AdoptToCWorldDynamic();
    SetMultiTouch(true);
    AD::AdEngine::HideAd();
}
