/*
 * Builds the pause menu at full size, shrinks it until it clears the advert banner, and handles
 * its buttons. The build sets side_ and buttonSize_, the fitting lowers them and ResizeButtons
 * applies the result. Settings and help may first bring up a full-screen advert. Continue goes
 * back through the owner and a resume event, while restart and quit first end the level's timer.
 */
#include "screens/ingame/view_game_menu.h"

#include "ads/ad_engine.h"
#include "model/game_event.h"
#include "platform/tracking.h"
#include "screens/common/banner_fit.h"
#include "screens/menus/dialogs/settings_view.h"

namespace UserInterface {
namespace {

using AD::AdEngine;

constexpr const char* kAtlas = Atlas::kPlayBuilderMenu;
constexpr float kCharacterShare = 0.85f;          // of the body's side
// Evenly spread, five buttons stand 72 degrees apart. Starting at 54 puts the next at 126, which
// has the same sine and so the same height.
constexpr float kFirstButtonAngle = 0.3f * F_PI;  // stands the five buttons on a level base
constexpr float kShrinkStep = 4;

}  // namespace

void ViewGameMenu::BuildViewImp() {
    AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    Tracking::Track("Game_Menu_View");
    AddBackdrop();
    side_ = BodySide();
    buttonSize_ = StandardButtonSize();
    margin_ = Button::PressMargin(buttonSize_);

    AddSquareBody(side_);
    AddLevelHeader(DesignToPixels(5), margin_);
    character_ = MakeImageOfWidth(kAtlas, "ImageCharacterMenuGame", kCharacterShare * side_);
    character_->AlignCenter();
    mainPanel_->AddChild(character_);
    AddRingButtons();
    sideColumn_ = AddSideColumn(kAtlas, buttonSize_, DesignToPixels(3), margin_);

    FitAboveBanner();
    AdEngine::ShowAd(AD::BannerPosBottom, this);
}

void ViewGameMenu::AddRingButtons() {
    ring_ = AddButtonRing(side_, kFirstButtonAngle, margin_);
    const auto add = [this](const char* icon, auto handler) {
        return AddDialogButton(*ring_, kAtlas, icon, buttonSize_, this, handler);
    };
    add("ButtonSettings", &ViewGameMenu::OnButtonSettings)->SetSizeByWidth(buttonSize_);
    add("IconHelp", &ViewGameMenu::OnButtonHelpClick);
    add("IconContinue", &ViewGameMenu::OnButtonContinueClick);
    add("IconRestart", &ViewGameMenu::OnButtonRestartClick);
    add("IconMainMenu", &ViewGameMenu::OnRequestQuit);
}

void ViewGameMenu::FitAboveBanner() {
    // Keeps the buttons in proportion to the body: with a side of 400 and buttons of 60, each pass
    // takes off 4 and 0.6.
    const float buttonStep = kShrinkStep * buttonSize_ / side_;
    while (ReachesBanner(*mainPanel_, *content_) && Shrink({{side_, kShrinkStep}, {buttonSize_, buttonStep}})) {
        // Also serves as the mark, tested at the end, that the body had to shrink.
        mainPanel_->VerticalAlignment(VAlignmentTop);
        mainPanel_->SetSize({side_, side_});
        ring_->SetSize({side_, side_});
        character_->SetSizeByWidth(kCharacterShare * side_);
        ResizeButtons(*ring_);
        ResizeButtons(*sideColumn_);
    }

    // The side column may still hang too low. Here buttonSize_ drops by 1 a pass for that column
    // alone, so its buttons can end smaller than the ring's.
    const float room = HeightAboveBanner(*content_);
    while (sideColumn_->GetBounds().Bottom() + 2 * margin_ >= room && Shrink({{buttonSize_, 1}})) {
        ResizeButtons(*sideColumn_);
    }

    // Centres by the character's height, not the square's: with room 500, a character of 380 and
    // padding of 10 above and below, the top is at 50.
    if (mainPanel_->VerticalAlignment() == VAlignmentTop) {
        const UIThickness padding = mainPanel_->GetPadding();
        PinTop(*mainPanel_, (room - character_->GetSize().y - padding.Top() - padding.Bottom()) * 0.5f);
    }
}

void ViewGameMenu::ResizeButtons(const ControlElement& parent) {
    for (const auto& button : parent.Children()) {
        if (button == moreButton_) {
            button->SetSizeByWidth(buttonSize_);
        } else {
            button->SetSizeByHeight(buttonSize_);
        }
    }
}

void ViewGameMenu::TryFullScreenAd() {
    if (IsExitMenuShown() || isShownFullScreenAd) return;
    // Set only on success, so a failed attempt is repeated at the next button. The flag is static
    // and outlives this menu.
    isShownFullScreenAd = AdEngine::ShowFullScreenAd(AdEngine::InterstitialOrdinary, 0) == AdEngine::kSuccess;
}

void ViewGameMenu::OnButtonSettings() {
    TryFullScreenAd();
    Open(MakeRef<SettingsView>());
}

void ViewGameMenu::OnButtonHelpClick() {
    TryFullScreenAd();
    if (ViewPlayBuilder* builder = Owner()) builder->ShowHelp();
}

void ViewGameMenu::OnButtonContinueClick() {
    if (ViewPlayBuilder* builder = Owner()) builder->ShowGameMain();
    PostGameEvent(GameEventGameResumed, this);
}

void ViewGameMenu::OnButtonRestartClick() {
    EndLevelTimer();
    OpenRestartChoice("Restart_Level_Event_Game_Menu_View");
}

void ViewGameMenu::OnRequestQuit(ControlElement* button, Model::EventArg* argument) {
    // The win and fail screens end the timer as they are built, but from here the player may still
    // continue, so it ends only on leaving.
    EndLevelTimer();
    LevelDialog::OnRequestQuit(button, argument);
}

}  // namespace UserInterface
