/*
 * Provides building blocks that the menu's pages share. AddBackdrop has to run before
 * AddBackButton, because it creates content_, which the button is added to. CreateSparkle leaves
 * its effect in sparkle_, where UpdateWithTransparent picks it up to fade it with the page. The
 * badge and the star total are merely built and returned, so the caller has to place them.
 */
#include "screens/menus/pages/menu_page.h"

#include <string>

#include "ads/ad_engine.h"
#include "particles/screen/image_decoration_effect.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/links.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"

namespace UserInterface {
namespace {

// Used for both the button and its margin, so that a change here keeps the two in step.
float BackButtonSize() { return 0.8f * StandardButtonSize(); }

}  // namespace

void MenuPage::ShowAd() { AD::AdEngine::ShowAd(AD::BannerPosBottom, this); }

void MenuPage::ShowAdPlaceholder(int layer) { AD::AdEngine::ShowAdPlaceholder(AD::BannerPosBottom, this, layer); }

void MenuPage::OnButtonAvaibleAppStore() {
    // Recorded first, as the download call may take the player out of the app.
    Tracking::Track("Download_FULL_VERSION_Button_Click");
    DownloadFullVersion(VersionFull);
}

void MenuPage::OnButtonAvaibleAppStoreHD() {
    Tracking::Track("Download_FULL_VERSION_Button_Click_HD");
    DownloadFullVersion(VersionFullHD);
}

void MenuPage::AddBackdrop() {
    SetLayer(kScreenLayer);
    SetSize(ScreenSize());
    SetBackground(Atlas::kMainMenuBackground, "MainMenuBackground", ScalingAspectFill);
    // A null atlas leaves the panel without a picture.
    AddChild(
        MakeScreenPicture(IsLowEndDevice() ? nullptr : Atlas::kMainMenuBackgroundFront, "MainMenuBackgroundFront"));

    content_ = MakeSafeAreaHolder();
    content_->SetLayer(kScreenLayer);
    AddChild(content_);
}

void MenuPage::CreateSparkle(const char* atlas, const char* id, float starsPerSecond, float starSize) {
    // sparkle_ stays null here if nothing was made earlier, and the fade below checks for that.
    if (IsLowEndDevice()) return;
    const auto sparkle = MakeRef<ParticleEngine::pImageDecorationEffect>();
    sparkle->RemainingCountOfEmmit(kEndlessEmissions);
    sparkle->SpeedOfEmit(starsPerSecond);
    sparkle->SetBoundTexture(MakeRef<UITextureProxy>(atlas, id));
    sparkle->Active(true);
    sparkle->Layer(kScreenLayer);
    sparkle->RelativeSize(starSize);
    sparkle_ = sparkle;
}

void MenuPage::UpdateWithTransparent(ControlElement* control, float progress) {
    ViewMainMenuBase::UpdateWithTransparent(control, progress);
    if (sparkle_) sparkle_->Transparent(progress);
}

AutoRef<Button> MenuPage::AddBackButton(const char* atlas) {
    auto button = MakeIconButton(atlas, "IconBackMainMenu", BackButtonSize());
    button->Margin(UIThickness(BackButtonMargin()), true);
    button->Align(HAlignmentLeft, VAlignmentTop);
    content_->AddChild(button);
    return button;
}

float MenuPage::BackButtonMargin() { return Button::PressMargin(BackButtonSize()); }

AutoRef<Button> MenuPage::MakeStoreBadge(const char* atlas) {
    auto badge = MakeClickingButton();
    // The enabled picture serves for the disabled state too.
    badge->SetTextures(atlas, "IconAvailableOnTheAppStore", "IconAvailableOnTheAppStoreSelect",
                       "IconAvailableOnTheAppStore");
    badge->WhenClicked(this, &MenuPage::OnButtonAvaibleAppStore);
    return badge;
}

// True for any store kind except Ios. MakeStoreBadge does not check this itself, so the caller has
// to ask first.
bool MenuPage::HasStoreBadge() { return DeviceManager::GetCurrentMarketResourceKind() != StoreBuildKind::Ios; }

AutoRef<Panel> MenuPage::MakeStarTotal(const char* atlas, float starWidth, int earned, int total) {
    auto row = MakeRow(DesignToPixels(2));
    row->HorizontalAlignment(HAlignmentCenter);

    const auto star = MakeImageOfWidth(atlas, "ImageRatingFill", starWidth);
    star->AlignCenter();
    row->AddChild(star);

    // 12 earned of 60 reads "12/60". The text has a fixed size for each screen type, while the
    // star takes the width given by the caller.
    const auto count = MakeLabel(std::to_string(earned) + "/" + std::to_string(total),
                                 DisplayManager::IsPadScreen() ? 12 : 8, Style::defaultLabelColorForMenus);
    count->AlignCenter();
    row->AddChild(count);
    return row;
}

}  // namespace UserInterface
