// The root of everything drawn above the battlefield: the current screen, the achievement pop-ups and the quit prompt.
// The game session owns one and drives it every frame.
#pragma once

#include "ui/builder.h"

struct s3eDialogCallbackData;

namespace Model {
struct EventAchievement;
}

namespace UserInterface {

class ExitGameView;
class MessagerAchievement;

enum BuilderType : int {
    BuilderNone,
    BuilderPlay,
    BuilderMainMenu,
    BuilderMainMenuSeasons,
    BuilderLoad,
    BuilderTeamLogo,
    BuilderGameLogo,
    BuilderEnableSound,
    BuilderFirstCartoon,
    BuilderSecondCartoon,
};

class UserInterface : public IUserInterface {
public:
    UserInterface();
    ~UserInterface() override;

    // Replaces the whole screen, also by one of the same type. The old builder lives until the autorelease pool ends,
    // so its own handlers may ask for the switch. A type without a builder is ignored.
    void SetBuilder(BuilderType type);
    BuilderType GetBuilderType() const { return builderType_; }
    IBuilderBase* Builder() const { return builder_.Get(); }

    void Update(int ms);
    void Render(int ms);

    void ShowExitMenu();
    void HideExitMenu();
    bool IsExitMenuShow() const override;

    void RestartLevel();

    // The full-screen control that holds every other.
    ControlElement& Holst() const { return *holst_; }

private:
    void RemoveElementFromHolst();
    void AddElementToHolst();
    void RaiseExitMenu();
    void OnAchieveAchievement(IUnknownObject* sender, Model::EventAchievement* achievement);

    AutoRef<IBuilderBase> builder_;
    AutoRef<ControlElement> holst_;
    BuilderType builderType_ = BuilderNone;
    AutoRef<MessagerAchievement> messager_;
    AutoRef<ExitGameView> exitView_;
};

// Makes the next visit to each menu the first again, on which no full-screen advert is shown. For teardown.
void ResetMenuState();

// Answers a two-button alert that offers the full edition.
int DialogCallback(s3eDialogCallbackData* answer, void* userData);

}  // namespace UserInterface
