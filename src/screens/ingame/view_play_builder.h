// The screen on which a level is played. It owns the HUD and is the one place that decides which dialog covers it,
// and what music plays.
#pragma once

#include "sound/sound_inst_safe.h"
#include "ui/builder.h"

namespace Model {
struct AttackMessageEventArg;
}

namespace UserInterface {

class ViewGame;

class ViewPlayBuilder : public BuilderBase<ControlElement, ViewPlayBuilder> {
public:
    ViewPlayBuilder();
    ~ViewPlayBuilder() override;

    void Build() override;
    // For a level that restarts in place.
    void Reset() override;

    // Opens a new pause menu.
    void ShowMenu();
    void ShowHelp();
    void ShowSelectDifficulty();
    // Back to the battlefield.
    void ShowGameMain();
    void PlayGameMusic();

    // Builds `view` and makes it the dialog. The previous one is let go, but neither faded nor removed.
    void SetMenuView(ViewRef view);
    // The pause menu, the win or fail screen or a message; empty while the battlefield is clear.
    const ViewRef& MenuView() const { return menuView_; }

private:
    void OnGameOverWin(IUnknownObject* sender, Model::EventArg* argument);
    void OnGameOverLose(IUnknownObject* sender, Model::EventArg* argument);
    void OnGameMessage(IUnknownObject* sender, Model::AttackMessageEventArg* message);
    void OnLevelIsLoaded(IUnknownObject* sender, Model::EventArg* argument);

    void CoverHud(const ViewRef& dialog);
    void ReplaceMenuWith(ViewRef& slot, ViewRef view);
    void PlayMusic(Sound::MusicTypes track, int repeat);
    static void Dismiss(ViewRef& slot);

    AutoRef<Sound::MusicInstSafe> music_;
    AutoRef<ViewGame> hud_;
    ViewRef menuView_;
    ViewRef difficultyView_;
    ViewRef helpView_;
};

}  // namespace UserInterface
