// The screen of a lost level, with the choice between the main menu and another attempt.
#pragma once

#include "screens/ingame/level_dialog.h"

namespace UserInterface {

class ViewGameFailed : public LevelDialog {
public:
    ViewGameFailed();
    ~ViewGameFailed() override;

    void BuildViewImp() override;
    void SetTransparentAnimationValue(float transparency) override;

private:
    void AddFailEffect();
    void AddPictures(float side);
    void OnStatisticIsCalculated(IUnknownObject* sender, Model::EventArg* argument);
    void OnButtonRestartClick() { OpenRestartChoice("Restart_Level_Event_Game_Failed_View"); }

    bool reported_ = false;
};

}  // namespace UserInterface
