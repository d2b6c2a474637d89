// The pause menu: a ring of buttons around a character, over the darkened battlefield.
#pragma once

#include "screens/ingame/level_dialog.h"

namespace UserInterface {

class ViewGameMenu : public LevelDialog {
public:
    // Whether the present pause has had its one full-screen advert.
    static inline bool isShownFullScreenAd = false;

    ViewGameMenu() : LevelDialog({.disposes = true}) {}

    void BuildViewImp() override;

private:
    void AddRingButtons();
    void FitAboveBanner();
    void ResizeButtons(const ControlElement& parent);
    void TryFullScreenAd();

    void OnButtonSettings();
    void OnButtonHelpClick();
    void OnButtonContinueClick();
    void OnButtonRestartClick();
    void OnRequestQuit(ControlElement* button, Model::EventArg* argument);

    float side_ = 0;
    float buttonSize_ = 0;
    float margin_ = 0;
    AutoRef<Image> character_;
    AutoRef<Panel> ring_;
    AutoRef<Panel> sideColumn_;
};

}  // namespace UserInterface
