// The game session: one object from the end of start-up to teardown. It owns the level loader, the build-mode mediator
// and the user-interface root, answers the session's game events, keeps the save document of the running game, and
// runs one frame each time the root scene asks.
#pragma once

#include <memory>
#include <string>

#include "core/ref.h"

class GameEngineUserMediator;
class TiXmlDocument;
class TiXmlElement;
namespace Level {
class LevelLoader;
}
namespace Model {
struct AttackMessageEventArg;
class BasePropertyProcessor;
class EventArg;
struct GoldEvent;
}  // namespace Model
namespace UserInterface {
class UserInterface;
}

// Where the player stands on the way out.
enum ExitKind : int {
    ExitNone = 0,
    ExitRequested = 1,  // the next frame saves and quits
    ExitQuitting = 2,   // the quit has been asked for; frames only draw
    ExitBackKey = 3,    // the back key waits for the quit prompt's answer
};

class CGame : public IUnknownObject {
public:
    // The file of the running game, in the writable directory.
    static constexpr char kSaveFileName[] = "savingstateLite.xml";
    // Frames and world steps longer than this are cut short, so that a stall cannot throw the battle forward.
    static constexpr int kMaxFrameMs = 128;

    CGame();
    ~CGame() override;

    // One frame of `ms` milliseconds.
    void mainThread(int ms);
    virtual void update(int ms, int worldMs);
    virtual void render(int ms, int worldMs);

    // A level that cannot be loaded gives false, and the main menu.
    bool LoadLevel(const std::string& folder, Model::BasePropertyProcessor* props);
    // Loads the active level of the active season. `props` may be null.
    bool AsyncLoadLevel(Model::BasePropertyProcessor* props);
    // Tears the running level down, on the way back to the menus.
    void ResetState(IUnknownObject* sender, Model::EventArg* arg);

    // The save document of the running game.
    void SaveState(IUnknownObject* sender, Model::GoldEvent* e);
    void RestoreState(IUnknownObject* sender, Model::GoldEvent* e);
    // Whether the save file can be read and was written by this version of the game.
    static bool CheckRestoreFile();
    // Writes the kept document, if there is one; false when there is none or the write failed.
    bool WriteSaveDocument();
    bool HasSaveDocument() const { return saveDocument_ != nullptr; }
    const TiXmlDocument* SaveDocument() const { return saveDocument_.get(); }

    UserInterface::UserInterface* GetUserInterface() const { return userInterface_.Get(); }
    GameEngineUserMediator* GetMediator() const { return mediator_.Get(); }

    // The quit state, shared with the device callbacks.
    static inline int exitKind = ExitNone;
    // The save on quit has been done.
    static inline bool isExitCallbackCalled = false;
    // Set while a full-screen advert shows: frames do nothing.
    static inline bool isStopGameCircle = false;

private:
    void RegisterCallbacks();
    void UnregisterCallbacks();
    void ObserveEvents();

    // The session's answers to game events.
    void OnGameExit(IUnknownObject* sender, Model::EventArg* arg);
    void OnForeground(IUnknownObject* sender, Model::EventArg* arg);
    void OnBackground(IUnknownObject* sender, Model::EventArg* arg);
    void RestartLevel(IUnknownObject* sender, Model::EventArg* arg);
    void OnGamePaused(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameResumed(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameOverWin(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameOverLose(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameExitToMainMenu(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameExitToMainMenuSeasons(IUnknownObject* sender, Model::EventArg* arg);
    void OnSoundOnOff(IUnknownObject* sender, Model::EventArg* arg);
    void OnMusicOnOff(IUnknownObject* sender, Model::EventArg* arg);
    void OnGamePlay(IUnknownObject* sender, Model::EventArg* arg);
    void OnTeamLogoFinishedDisplayed(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameLogoFinishedDisplayed(IUnknownObject* sender, Model::EventArg* arg);
    void OnSoundEnableFinishedDisplayed(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameFinishStory(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameOver(IUnknownObject* sender, Model::EventArg* arg);
    void OnGameShowHelpMessage(IUnknownObject* sender, Model::AttackMessageEventArg* arg);
    void OnGameDismissHelpMessage(IUnknownObject* sender, Model::AttackMessageEventArg* arg);

    // Shared steps of the flows.
    void StartLevelSoon(const Model::EventArg* arg);
    void PauseGame();
    void ResumeGame();
    void FinishLevel();
    void LeaveLevel(int builder, Model::EventArg* arg);
    void SetBuilder(int builder);
    void ReturnToMainMenu();
    void DiscardSaveDocument();

    // The restore, spread over frames, and its checks.
    void RestoreFromDocument(const TiXmlDocument& document);
    bool RestoreLevelStart(const TiXmlElement& state);
    bool RestoreCheckpoint(const TiXmlElement& state);
    bool RestoreActiveLevel(const std::string& seasonId, const std::string& levelId);

    // Quits once: stops the sounds and writes the kept document.
    void SaveOnQuit();
    friend int ExitCallback(void* systemData, void* userData);

    std::unique_ptr<TiXmlDocument> saveDocument_;
    // The kept document has gone to the file since it was built.
    bool saveDocumentWritten_ = false;
    AutoRef<UserInterface::UserInterface> userInterface_;
    AutoRef<Level::LevelLoader> levelLoader_;
    AutoRef<GameEngineUserMediator> mediator_;
};

// The device, keyboard, sharing and advert callbacks of the session.
int ForegroundCallback(void* systemData, void* userData);
int BackgroundCallback(void* systemData, void* userData);
int ExitCallback(void* systemData, void* userData);
int KeyboardCallback(void* systemData, void* userData);
int shareFacebook(void* systemData, void* userData);
int shareTwitter(void* systemData, void* userData);
int shareMail(void* systemData, void* userData);
int onShowFullAd(void* systemData, void* userData);
int onHideFullAd(void* systemData, void* userData);
