// The title screen: Play and Resume in the middle, small buttons in the lower corners, and the store badge.
#pragma once

#include "screens/menus/pages/menu_page.h"

namespace UserInterface {

class ViewMainMenu : public MenuPage {
public:
    // The first main menu after start shows no full-screen advert; each later one shows at most one.
    static inline bool shouldBeShownAd = false;

    ~ViewMainMenu() override;

    void BuildViewImp() override;

    // Tries the full-screen advert. 0 on the first main menu, otherwise 1, whether or not one was shown.
    int OnShowFullAd();
    void OnButtonAcceptQuit();

private:
    using Handler = void (ViewMainMenu::*)();

    void AddTitle();
    void AddPlayColumn();
    AutoRef<Button> AddLargeButton(const char* enabled, const char* selected, const char* disabled, Handler handler);
    void AddMenuColumn();
    AutoRef<Button> AddMenuButton(const char* icon, Handler handler);
    void AddSocialColumn();
    void AddSocialButton(const AutoRef<Button>& button, Handler handler);
    void CreateBadgeRow();
    void FitScreen();
    void PlacePlayColumn();
    void PlaceBadgeRow();
    void CheckConsent();
    void AskForAge();
    void OpenOverlay(const AutoRef<ViewMainMenuBase>& overlay);

    void OnButtonPlay();
    void OnButtonResume();
    void OnButtonGameCenter();
    void OnButtonSettings();
    void OnButtonAbout();
    void OnButtonRateClick();
    void OnButtonFacebook();
    void OnButtonTwitter();
    void OnButtonMoreClick();
    void OnCloseView();

    AutoRef<Button> playButton_;
    AutoRef<Button> resumeButton_;
    AutoRef<Panel> mainPanel_;
    AutoRef<Panel> menuColumn_;
    AutoRef<Panel> socialColumn_;
    AutoRef<Panel> playColumn_;
    AutoRef<Panel> badgeRow_;
    AutoRef<Button> badge_;  // empty where there is none
    AutoRef<Image> title_;
    bool advertShown_ = false;
};

}  // namespace UserInterface
