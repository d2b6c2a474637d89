/*
 * Lays out the main menu and handles its buttons. BuildViewImp creates the title and the button
 * columns first, then FitScreen sizes them together, because their positions depend on one
 * another: the play column hangs below the title and the badge row below the play column. Last
 * comes the age check, which may cover the menu with a question. The button handlers open
 * overlays, hand over to the owner or post an event, and some try a full-screen advert first;
 * those attempts share one flag.
 */
#include "screens/menus/pages/view_main_menu.h"

#include <algorithm>

#include "ads/ad_engine.h"
#include "ads/advert_view.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/java/dialog.h"
#include "platform/links.h"
#include "screens/common/banner_fit.h"
#include "screens/common/fading_dialog.h"
#include "screens/common/game_services.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/dialogs/age_consent_view.h"
#include "screens/menus/dialogs/settings_view.h"
#include "screens/menus/dialogs/view_about.h"
#include "screens/menus/dialogs/view_game_center.h"
#include "screens/menus/rating/rate_us_manager.h"

namespace UserInterface {
namespace {

constexpr char kSavedGameFileName[] = "savingstateLite.xml";
constexpr int kMinScreenSideForBadge = 460;
constexpr UILayer kAgeQuestionLayer = 10000;
// The age that the ad network is told where the store does not ask the player.
constexpr int kAssumedAge = 20;

float SmallButtonSize() { return 0.75f * StandardButtonSize(); }
float SmallButtonMargin() { return Button::PressMargin(SmallButtonSize()); }

bool AdvertsAreOn() { return ConfigManager::Instance()->IsAdEnabled(); }

AutoRef<Button> MakeBareIconButton(const char* icon) {
    auto button = MakeClickingButton();
    button->SetIcon(Atlas::kMainMenu, icon);
    return button;
}

}  // namespace

ViewMainMenu::~ViewMainMenu() {
    shouldBeShownAd = true;
    if (auto* partnerPanel = AdvertView::Instance()) partnerPanel->HideAd();
    StopObservingGameEvents(this);
}

void ViewMainMenu::BuildViewImp() {
    TrackScreen("Main_Menu_View");
    AddBackdrop();
    mainPanel_ = MakeRef<Panel>();
    mainPanel_->SetSize(content_->GetSize());
    content_->AddChild(mainPanel_);

    AddTitle();
    AddPlayColumn();
    AddMenuColumn();
    AddSocialColumn();
    CreateBadgeRow();
    FitScreen();
    mainPanel_->AddChild(badgeRow_);

    AD::AdEngine::HideAd();
    CheckConsent();
}

void ViewMainMenu::AddTitle() {
    title_ = MakeRef<Image>();
    title_->SetScr(Atlas::kMainMenu, "MainMenuTitle");
    CreateSparkle(Atlas::kMainMenu, "MainMenuTitle", 10, 1);
    title_->AddEffect(sparkle_);
    title_->Margin(0, AdvertsAreOn() ? 2 : 10, 0, 0);
    title_->Align(HAlignmentCenter, VAlignmentTop);
    mainPanel_->AddChild(title_);
}

void ViewMainMenu::AddPlayColumn() {
    playColumn_ = MakeColumn(DesignToPixels(10));
    playColumn_->HorizontalAlignment(HAlignmentCenter);
    mainPanel_->AddChild(playColumn_);

    playButton_ =
        AddLargeButton("ButtonPlayEnabled", "ButtonPlaySelected", "ButtonPlayEnabled", &ViewMainMenu::OnButtonPlay);
    resumeButton_ = AddLargeButton("ButtonResumeEnabled", "ButtonResumeSelected", "ButtonResumeDisabled",
                                   &ViewMainMenu::OnButtonResume);
    // Without a saved game on disk the button stays visible but disabled, showing its third
    // picture.
    resumeButton_->SetEnabled(FileExists(WritablePathToResource(kSavedGameFileName)));
}

AutoRef<Button> ViewMainMenu::AddLargeButton(const char* enabled, const char* selected, const char* disabled,
                                             Handler handler) {
    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kMainMenu, enabled, selected, disabled);
    button->HorizontalAlignment(HAlignmentCenter);
    button->WhenClicked(this, handler);
    playColumn_->AddChild(button);
    return button;
}

// The top of this column is also the lower limit for centring the play column when adverts are
// off, so a button more or less here moves the large buttons too.
void ViewMainMenu::AddMenuColumn() {
    menuColumn_ = MakeColumn(DesignToPixels(5));
    menuColumn_->Align(HAlignmentRight, VAlignmentBottom);
    menuColumn_->Margin(UIThickness(0, 0, SmallButtonMargin(), SmallButtonMargin()), true);
    mainPanel_->AddChild(menuColumn_);

    if (IsGameServiceOffered()) AddMenuButton("IconGameEvent", &ViewMainMenu::OnButtonGameCenter);
    AddMenuButton("ButtonSettings", &ViewMainMenu::OnButtonSettings);
    AddMenuButton("IconAbout", &ViewMainMenu::OnButtonAbout);
    if (!s3eDialogAvailable()) {
        AddMenuButton("RateIcon", &ViewMainMenu::OnButtonRateClick)->HorizontalAlignment(HAlignmentCenter);
    }
}

AutoRef<Button> ViewMainMenu::AddMenuButton(const char* icon, Handler handler) {
    auto button = ControlFactory::CreatButtonMenuDialog();
    button->SetSizeByWidth(SmallButtonSize());
    button->SetIcon(Atlas::kMainMenu, icon);
    button->VerticalAlignment(VAlignmentCenter);
    button->WhenClicked(this, handler);
    menuColumn_->AddChild(button);
    return button;
}

void ViewMainMenu::AddSocialColumn() {
    socialColumn_ = MakeColumn(DesignToPixels(1));
    socialColumn_->Align(HAlignmentLeft, VAlignmentBottom);
    socialColumn_->Margin(UIThickness(SmallButtonMargin()), true);
    mainPanel_->AddChild(socialColumn_);

    if (IsOpenFacebookAvailable()) AddSocialButton(MakeBareIconButton("FacebookIcon"), &ViewMainMenu::OnButtonFacebook);
    if (IsOpenTwitterAvailable()) AddSocialButton(MakeBareIconButton("TwitterIcon"), &ViewMainMenu::OnButtonTwitter);
    if (IsAvailableShowMoreGamesFeature()) {
        const auto more = ControlFactory::CreatButtonMenuDialog();
        more->SetTextureEnabled(Atlas::kMainMenu, "ButtonMoreEnabled");
        more->SetTextureSelected(Atlas::kMainMenu, "ButtonMoreSelected");
        more->IsonSizeCoefficient(0.85f);
        AddSocialButton(more, &ViewMainMenu::OnButtonMoreClick);
    }
}

void ViewMainMenu::AddSocialButton(const AutoRef<Button>& button, Handler handler) {
    button->HorizontalAlignment(HAlignmentCenter);
    button->SetSizeByWidth(SmallButtonSize());
    button->WhenClicked(this, handler);
    socialColumn_->AddChild(button);
}

void ViewMainMenu::CreateBadgeRow() {
    badgeRow_ = MakeRow(DesignToPixels(25));
    badgeRow_->HorizontalAlignment(HAlignmentCenter);

    // The longer side is used so that the result is the same in both orientations. A 400-pixel
    // Android screen gets no badge: badge_ stays null and the row stays empty, but it is still
    // laid out.
    const int longSide = std::max(DisplayManager::GetWidth(), DisplayManager::GetHeight());
    if (!HasStoreBadge() || (DeviceManager::IsAndroid() && longSide < kMinScreenSideForBadge)) return;
    badge_ = MakeStoreBadge(Atlas::kMainMenu);
    badge_->VerticalAlignment(VAlignmentCenter);
    badgeRow_->AddChild(badge_);
}

// Shrinks the title, the large buttons and the badge together until the badge is clear of the bottom edge.
void ViewMainMenu::FitScreen() {
    constexpr float kButtonStep = 1;
    constexpr float kTitleStep = 11;
    constexpr float kBadgeStep = 8;

    const vector2d<float> room = content_->GetSize();
    // On a 480 by 320 phone with as much room, the first round tries 57.6 for the play height,
    // 43.2 for resume, 384 for the title width and 160 for the badge width; the second tries 56.6,
    // 42.2, 373 and 152.
    float playHeight = (DisplayManager::IsPadScreen() ? 0.15f : 0.18f) * ScreenSize().y;
    float resumeHeight = 0.75f * playHeight;
    float titleWidth = 0.8f * room.x;
    float badgeWidth = room.x / 3;
    while (true) {
        title_->SetSizeByWidth(titleWidth);
        playButton_->SetSizeByHeight(playHeight);
        resumeButton_->SetSizeByHeight(resumeHeight);
        PlacePlayColumn();
        if (badge_) badge_->SetSizeByWidth(badgeWidth);
        PlaceBadgeRow();

        // Keeps the next step from bringing any size to zero or below, and so guarantees that the
        // loop ends. Once one of them is at its limit, the current sizes stand even if the badge
        // is still too low.
        const bool canShrink = playHeight > kButtonStep && resumeHeight > kButtonStep && titleWidth > kTitleStep &&
                               badgeWidth > kBadgeStep;
        if (!canShrink || SmallButtonMargin() + badgeRow_->GetBounds().Bottom() <= room.y) return;
        playHeight -= kButtonStep;
        resumeHeight -= kButtonStep;
        titleWidth -= kTitleStep;
        badgeWidth -= kBadgeStep;
    }
}

void ViewMainMenu::PlacePlayColumn() {
    // Centred again in each round, as the advert branch reads the centred position for the new
    // height.
    playColumn_->VerticalAlignment(VAlignmentCenter);
    if (AdvertsAreOn()) {
        const float gap = 3 * SmallButtonMargin() + (DisplayManager::IsPadScreen() ? 10.0f : 0.0f);
        // The column stays centred unless that brings it too near the title: with a centred y of
        // 100, a title bottom of 90 and a gap of 24, it moves down to 114.
        PinTop(*playColumn_, std::max(playColumn_->GetPos().y, title_->GetBounds().Bottom() + gap));
    } else {
        const float titleBottom = title_->GetPosAbsoluteSafeArea().y + title_->GetSize().y;
        const float room = menuColumn_->GetPosAbsoluteSafeArea().y - titleBottom;
        // Halfway between the title and the menu column: for a title bottom of 100, a menu column
        // at 260 and a height of 100, the top is 100 + (160 - 100) * 0.5 = 130.
        PinTop(*playColumn_, titleBottom + (room - playColumn_->GetSize().y) * 0.5f);
    }
}

// Centres the row in the space below the play column. When that space is too small the row still
// sticks out: a column bottom of 300 in 320 and a row of 40 give 290, so the row ends at 330 and
// FitScreen goes on shrinking.
void ViewMainMenu::PlaceBadgeRow() {
    const float columnBottom = playColumn_->GetBounds().Bottom();
    badgeRow_->SetPos({0, columnBottom + (content_->GetSize().y - columnBottom - badgeRow_->GetSize().y) * 0.5f});
}

void ViewMainMenu::CheckConsent() {
    const int age = ConfigManager::Instance()->Age();
    if (age != ConfigManager::kNoAge) {
        AD::AdEngine::UpdateAge(age);
    } else if (DeviceManager::IsAndroid() && DeviceManager::GetCurrentMarketResourceKind() == StoreBuildKind::Amazon) {
        AskForAge();
    } else {
        // Not stored in the configuration, so the same decision is taken again when the menu is
        // next built.
        AD::AdEngine::UpdateAge(kAssumedAge);
    }
}

void ViewMainMenu::AskForAge() {
    const bool musicWasOn = ConfigManager::Instance()->IsMusic();
    ConfigManager::Instance()->IsMusic(false);
    // Takes a copy of the music setting and a weak reference to the content, and nothing of the
    // menu itself, so it can run even when the content is gone.
    const auto onAnswer = [musicWasOn, content = WeakRef<ControlElement>(content_)](int age) {
        ConfigManager::Instance()->Age(age);
        AD::AdEngine::UpdateAge(age);
        ConfigManager::Instance()->IsMusic(musicWasOn);
        if (content) content->SetVisible(VisibleStateShown);
    };

    const auto question = MakeRef<AgeConsentView>(onAnswer, true);
    question->SetSafeArea(true);
    content_->SetVisible(VisibleStateHidden);
    question->SetLayer(kAgeQuestionLayer);
    question->SetSize(GetSize());
    question->BuildView();
    // Added to the menu rather than to content_, which is hidden until the answer.
    AddChild(question);
}

// Only a success sets the flag, so a failed attempt is repeated at the next button that asks, and
// after a success no further advert is tried. The return value says that adverts were allowed, not
// that one was shown.
int ViewMainMenu::OnShowFullAd() {
    if (!shouldBeShownAd) return 0;
    if (!IsExitMenuShown() && !advertShown_) {
        advertShown_ = AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialOrdinary, 0) == AD::AdEngine::kSuccess;
    }
    return 1;
}

void ViewMainMenu::OpenOverlay(const AutoRef<ViewMainMenuBase>& overlay) {
    overlay->SetOwner(Owner());
    OpenDialog(this, overlay, &ViewMainMenu::OnCloseView);
}

void ViewMainMenu::OnCloseView() { AD::AdEngine::HideAd(); }

void ViewMainMenu::OnButtonPlay() {
    OnShowFullAd();
    if (auto* builder = Owner()) builder->ShowSelectSeasons();
}

void ViewMainMenu::OnButtonResume() {
    // The store's review may report back after the player has left the menu.
    const auto resume = [menu = WeakRef(this)] {
        if (menu.IsAlive()) PostGameEvent(GameEventRestoreState, menu.Get());
    };
    // The event goes out from the callback alone, so the game is not restored until the manager
    // calls it.
    MakeRef<RateUsManager>(resume, this)->show();
}

void ViewMainMenu::OnButtonGameCenter() {
    SignInToGameService();
    OpenOverlay(MakeRef<ViewGameCenter>());
}

void ViewMainMenu::OnButtonSettings() {
    OnShowFullAd();
    OpenOverlay(MakeRef<SettingsView>());
}

void ViewMainMenu::OnButtonAbout() {
    OnShowFullAd();
    OpenOverlay(MakeRef<ViewAbout>());
}

void ViewMainMenu::OnButtonRateClick() { RateApp({}); }
void ViewMainMenu::OnButtonFacebook() { OpenFacebook(); }
void ViewMainMenu::OnButtonTwitter() { OpenTwitter(); }
void ViewMainMenu::OnButtonMoreClick() { ShowMoreGames(); }
// Only asks for the quit: the app goes on running until its main loop notices the request.
void ViewMainMenu::OnButtonAcceptQuit() { s3eDeviceRequestQuit(); }

}  // namespace UserInterface
