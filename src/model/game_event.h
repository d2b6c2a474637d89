// The events that the game's modules tell each other over the global bus, and short ways to post and observe them.
#pragma once

#include "core/notification_center.h"

// An event carries no argument unless its comment names one (the types are in model/game_event_args.h).
enum GameEvent : int {
    // The application and its display.
    GameEventForeground = 1,
    GameEventBackground = 2,
    GameEventDidEnterBackground = 3,
    GameEventWillEnterForeground = 4,
    GameEventScalingFactorChanged = 5,  // EventArg with a property bag
    GameEventLevelIsLoaded = 6,

    // Placing and managing buildings.
    GameEventBuildingMode = 7,        // BuildTowerArg
    GameEventBuildingModeFinish = 8,  // BuildTowerArg
    GameEventBuildingModeCancel = 9,  // BuildTowerArg
    GameEventRevertLastFenceOperation = 10,
    GameEventAcceptFenceOperation = 11,  // BuildTowerArg
    GameEventFenceCanNotBeBuilt = 12,
    GameEventFenceCanBeBuilt = 13,
    GameEventFenceIsReadyToBuild = 14,
    GameEventBuildingFinishedEditing = 15,  // EventArgInfoBuilding
    GameEventBuildingIsDestroyed = 16,
    GameEventBuildingIsUpdatedToNextLevel = 17,
    GameEventBuildingIsSelected = 18,  // EventArgInfoBuilding
    GameEventBuildingRepair = 19,
    GameEventPanelHolstShow = 20,
    GameEventPanelHolstUnShow = 21,

    // The flow of the session.
    GameEventGameLogoFinishedDisplayed = 22,
    GameEventTeamLogoFinishedDisplayed = 23,
    GameEventSoundEnableFinishedDisplayed = 24,
    GameEventGamePlay = 25,
    GameEventGamePaused = 26,
    GameEventGameResumed = 27,
    GameEventGameOverWin = 28,
    GameEventStatisticIsCalculated = 29,
    GameEventGameOverLose = 30,
    GameEventLoadedLevel = 31,  // EventArgLoadedLevel
    GameEventExitToMainMenu = 32,
    GameEventExitToMainMenuSeasons = 33,
    GameEventSoundOnOff = 34,
    GameEventMusicOnOff = 35,
    GameEventRestartLevel = 36,
    GameEventGameFinishStory = 39,
    GameEventGameOver = 40,
    GameEventGameExit = 41,            // EventArg whose bag holds quitGameProperty
    GameEventGoldIncrease = 42,        // GoldEvent
    GameEventSaveState = 43,           // GoldEvent
    GameEventAchieveAchievement = 44,  // EventAchievement
    GameEventRestoreState = 45,
    GameEventStartAttack = 46,
    GameEventShowHelpMessage = 47,  // AttackMessageEventArg
    GameEventDismissHelpMessage = 48,
};

using GameEventBus = Model::NotificationCenterGlobal<GameEvent>;

// Calls the observers of `event` at once. Like the two below, it does nothing while there is no bus.
inline void PostGameEvent(GameEvent event, IUnknownObject* sender = nullptr, Model::EventArg* arg = nullptr) {
    if (auto* bus = GameEventBus::Instance()) bus->Notify(event, sender, arg);
}

// The target is held weakly. Its handler gets null for a sender or an argument of another type than it declares.
template <class Target, class Owner, class Sender, class Arg>
void ObserveGameEvent(GameEvent event, Target* target, void (Owner::*handler)(Sender*, Arg*)) {
    if (auto* bus = GameEventBus::Instance()) bus->RegisterNotification(event, target, handler);
}

inline void StopObservingGameEvents(const IUnknownObject* target) {
    if (auto* bus = GameEventBus::Instance()) bus->RemoveObserverImp(target);
}
