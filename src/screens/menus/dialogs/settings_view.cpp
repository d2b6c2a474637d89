/*
 * Fits a board of switches to the screen by trial: it builds the whole board at the current sizes,
 * tests whether it reaches the banner, and starts again with smaller sizes until it fits or cannot
 * shrink further. Each switch is a table entry of pointers to ConfigManager methods, so the code
 * that builds a row, reads a setting and flips it is the same for all of them. The board and its
 * close button sit in mainPanel_ inside content_, which is hidden while the terms panel is open
 * and shown again when that closes.
 */
#include "screens/menus/dialogs/settings_view.h"

#include <algorithm>

#include "ads/ad_consent_button.h"
#include "ads/ad_engine.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "screens/common/banner_fit.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/dialogs/terms_privacy_view.h"

namespace UserInterface {

// Stays outside the unnamed namespace, because settings_view.h declares it for Row and AddRow.
struct SettingsOption {
    const char* caption;
    const char* onPicture;
    const char* offPicture;
    // The table names the same method for reading and writing, and the type of the field picks the
    // overload: &ConfigManager::IsMusic gives the const getter here and the setter in `set`.
    bool (ConfigManager::*get)() const;
    void (ConfigManager::*set)(bool);
    bool (ConfigManager::*isOffered)() const = nullptr;  // always, when null
};

namespace {

// Rows appear in this order. At least one entry must have no isOffered test, because the fitting
// code calls rows_.front() without asking whether there is a row. Rows also keep pointers into
// this table, so it has to outlive the dialog.
constexpr SettingsOption kOptions[] = {
    {"Music", "CheckBoxMusicOn", "CheckBoxMusicOff", &ConfigManager::IsMusic, &ConfigManager::IsMusic},
    {"Sound", "CheckBoxSoundOn", "CheckBoxSoundOff", &ConfigManager::IsSound, &ConfigManager::IsSound},
    {"Hints", "CheckBoxMessageOn", "CheckBoxMessageOff", &ConfigManager::IsHintsEnabled,
     &ConfigManager::IsHintsEnabled},
    {"Blood", "CheckBoxBloodOn", "CheckBoxBloodOff", &ConfigManager::IsBloodEnabled, &ConfigManager::IsBloodEnabled,
     &ConfigManager::IsBloodAvailable},
    {"Motion Blur", "CheckBoxMotionBlurOn", "CheckBoxMotionBlurOff", &ConfigManager::IsMotionBlurEnabled,
     &ConfigManager::IsMotionBlurEnabled, &ConfigManager::IsMotionBlurAvailable},
};

constexpr float kCheckBoxShareOfButton = 0.65f;
constexpr float kCaptionShareOfCheckBox = 0.8f;
constexpr float kShrinkStep = 5;
constexpr UILayer kTermsLayer = 10000;

// For a standard button of 100 the check box is 65, the caption is fitted to 52 and this gap is
// 3.9.
float Gap() { return 0.06f * kCheckBoxShareOfButton * StandardButtonSize(); }

void AddLegalButton(Panel& row, const AutoRef<Button>& button, const char* picture, const char* pressed, float height) {
    button->SetSound(ObjectGenerator::UISoundDefaultButton);
    button->VerticalAlignment(VAlignmentCenter);
    button->SetTextures(Atlas::kSettingsView, picture, pressed, picture);
    button->SetSizeByHeight(height);
    row.AddChild(button);
}

}  // namespace

SettingsView::SettingsView() : FadingDialog({.postsViewClosed = true}) {}

void SettingsView::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    Tracking::Track("Game_Settings_View");
    TrackScreen("About_Menu_View");
    SetLayer(kDialogLayer);
    CoverScreen(20);
    AddContentHolder();
    mainPanel_ = AddBouncingPanel(*content_);

    const float button = StandardButtonSize();
    Sizes sizes{.checkBox = kCheckBoxShareOfButton * button,
                .closeButton = CloseButtonSize(),
                .font = Label::GetMaxFontSizeByFitHeight(kCaptionShareOfCheckBox * kCheckBoxShareOfButton * button)};
    // The board is built at least once, and the sizes shrink only after a board that reached the
    // banner. When nothing can shrink any more, the last board stays as it is.
    do {
        RebuildBoard(sizes);
    } while (ReachesBanner(*board_, *content_) && ShrinkForNextAttempt(sizes));
    AD::AdEngine::ShowAd(AD::BannerPosBottom, this);
}

void SettingsView::RebuildBoard(const Sizes& sizes) {
    // Without this, each attempt would leave its board on screen beneath the next.
    if (board_) board_->RemoveFromSuperView();
    board_ = MakeFittedPanel();
    SetFrame(*board_, Atlas::kSettingsView);
    board_->SetPadding(
        UIThickness(DisplayManager::IsPadScreen() ? 1.5f * sizes.checkBox : CornerPadding(sizes.closeButton)));
    board_->AlignCenter();

    const auto list = MakeColumn(Gap());
    list->AlignCenter();
    board_->AddChild(list);
    rows_.clear();
    for (const SettingsOption& option : kOptions) {
        if (!option.isOffered || (ConfigManager::Instance()->*option.isOffered)()) AddRow(*list, option, sizes);
    }
    // Runs before the legal buttons exist, so that the captions shrink only for the width of the
    // rows themselves. If the buttons then make the board too wide, AddLegalButtons shrinks the
    // buttons instead.
    FitCaptionsToWidth();
    AddLegalButtons(*list, sizes);

    mainPanel_->AddChild(board_);
    // Needs the finished board, because it moves the board and then takes the button's place from
    // it.
    AddCloseButton(sizes);
}

bool SettingsView::ShrinkForNextAttempt(Sizes& sizes) const {
    if (!Shrink({{sizes.checkBox, kShrinkStep}, {sizes.closeButton, kShrinkStep}})) return false;
    const float captionHeight = rows_.front().caption->GetSize().y;
    // The check box already has its new size here: after a step from 65 to 60 the captions aim at
    // 0.8 * 60 = 48. The height measured on the current board tells how the font size relates to
    // it.
    sizes.font = ShrunkFontSize(sizes.font, captionHeight, kCaptionShareOfCheckBox * sizes.checkBox);
    return true;
}

// The check box and the caption let touches through, so that a tap anywhere on the row flips the switch.
void SettingsView::AddRow(Panel& list, const SettingsOption& option, const Sizes& sizes) {
    const auto panel = MakeRow(2 * Gap());
    panel->HorizontalAlignment(HAlignmentLeft);
    panel->WhenClicked(this, &SettingsView::OnCheckBoxChange);
    list.AddChild(panel);

    const auto checkBox = ControlFactory::CreatCheckBoxSound();
    checkBox->SetTextureChecked(Atlas::kSettingsView, option.onPicture);
    checkBox->SetTextureUnchecked(Atlas::kSettingsView, option.offPicture);
    checkBox->SetTextureDisabled(Atlas::kSettingsView, option.onPicture);
    checkBox->SetSizeByWidth(sizes.checkBox);
    checkBox->touchThrough = true;
    checkBox->VerticalAlignment(VAlignmentCenter);
    panel->AddChild(checkBox);
    checkBox->IsChecked((ConfigManager::Instance()->*option.get)());

    const auto caption = MakeLabel(option.caption, sizes.font, Style::defaultLabelColorForMenus);
    caption->VerticalAlignment(VAlignmentCenter);
    caption->touchThrough = true;
    panel->AddChild(caption);

    // The address lasts because RebuildBoard walks kOptions by reference. Copying the entry in
    // that loop would leave the row with a pointer to a dead local.
    rows_.push_back({&option, panel, checkBox, caption});
}

// A board that leaves no more than one gap free counts as too wide: with 320 of room and a gap of
// 4, a width of 316 fails and 315 passes.
bool SettingsView::IsBoardTooWide() const { return Gap() + board_->GetSize().x >= content_->GetSize().x; }

// All captions start at one size and lose a point together, so the first can stand for the rest.
// At kMinFittedFontSize the loop gives up, even if the board is still too wide.
void SettingsView::FitCaptionsToWidth() {
    while (IsBoardTooWide() && rows_.front().caption->FontSize() > kMinFittedFontSize) {
        for (const Row& row : rows_) row.caption->FontSize(row.caption->FontSize() - 1);
    }
}

void SettingsView::AddLegalButtons(Panel& list, const Sizes& sizes) {
    constexpr float kMinHeight = 2;

    const auto block = MakeFittedPanel();
    block->HorizontalAlignment(HAlignmentCenter);
    const auto row = MakeRow(2 * Gap());
    row->Margin(UIThickness(0, 0.06f * sizes.closeButton, 0, 0), true);
    block->AddChild(row);

    AddLegalButton(*row, MakeRef<AdConsentButton>(), "ButtonZeroEnabled", "ButtonZeroSelected", sizes.checkBox);
    if (DeviceManager::IsAndroid()) {
        const auto about = MakeRef<Button>();
        about->WhenClicked(this, &SettingsView::OnAboutButtonClick);
        AddLegalButton(*row, about, "ButtonAboutEnabled", "ButtonAboutSelected", sizes.checkBox);
    }
    // The block has to be on the board before the loop below, which measures the width of the
    // whole board.
    list.AddChild(block);

    // Takes one unit at a time off the height of both buttons alike, and stops once the height is
    // no longer above kMinHeight, whether or not the board fits by then.
    for (float height = sizes.checkBox; IsBoardTooWide() && height > kMinHeight;) {
        --height;
        for (const auto& button : row->Children()) button->SetSizeByHeight(height);
    }
}

void SettingsView::AddCloseButton(const Sizes& sizes) {
    if (closeButton_) closeButton_->RemoveFromSuperView();
    closeButton_ = MakeCloseButton(Atlas::kSettingsView, sizes.closeButton);
    closeButton_->Margin(UIThickness(Gap()), true);
    closeButton_->WhenClicked(this, &SettingsView::OnButtonBack);
    // The lift needs the button's size, so the button is made first. It also moves the board, so
    // the corner is looked up only afterwards.
    LiftAboveBanner(*board_, *content_, Gap() + 0.5f * closeButton_->GetSize().x);
    PlaceOnCorner(*closeButton_, *board_, *this, Gap());
    mainPanel_->AddChild(closeButton_);
}

// The rows differ only in the switch they flip, so one handler serves them all and finds the switch by its row.
void SettingsView::OnCheckBoxChange(ControlElement* rowPanel, Model::EventArg*) {
    const auto row = std::ranges::find(rows_, rowPanel, [](const Row& each) { return each.panel.Get(); });
    // A panel that is not in rows_, such as one from a replaced board, changes nothing.
    if (row == rows_.end()) return;
    ConfigManager& config = *ConfigManager::Instance();
    // The new state comes from the setting and not from the check box, so the two agree after the
    // click even if the setting was changed elsewhere.
    const bool on = !(config.*row->option->get)();
    (config.*row->option->set)(on);
    row->checkBox->IsChecked(on);
}

// Hides the banner and this dialog's content while the terms are open. The callback, which the
// terms panel runs as it closes, brings both back.
void SettingsView::OnAboutButtonClick() {
    AD::AdEngine::HideAd();
    // Weak, because this dialog owns the panel that keeps the callback.
    const auto terms = MakeRef<TermsPrivacyView>([dialog = WeakRef(this)] {
        if (!dialog.IsAlive()) return;
        dialog->content_->SetVisible(VisibleStateShown);
        AD::AdEngine::ShowAd(AD::BannerPosBottom, dialog.Get());
    });
    terms->SetSafeArea(true);
    content_->SetVisible(VisibleStateHidden);
    terms->SetLayer(kTermsLayer);
    // Must come before the fitting, since the panel lays itself out from the size it has.
    terms->SetSize(GetSize());
    BuildTermsToFit(*terms);
    terms->HorizontalAlignment(HAlignmentCenter);
    AddChild(terms);
}

void SettingsView::BuildTermsToFit(TermsPrivacyView& terms) const {
    constexpr float kSpacing = 5;
    constexpr float kStep = 20;
    constexpr float kMinHeight = 128;
    // Once the panel has to shrink at all, its padding and spacing also lose this share.
    constexpr float kTighten = 0.7f;

    const float padding = PolicyFramePadding();
    terms.BuildView(padding, kSpacing);
    // Taken once from the full size, so every attempt keeps the same proportions.
    const float aspect = terms.GetSize().x / terms.GetSize().y;
    // The frame is centred in a panel as tall as the screen, so only where the frame ends tells whether it clears the
    // banner: the frame's height alone lets its buttons run under the banner on a 720-pixel screen, and the panel's
    // height shrinks the frame well past its room, until the notice touches the border.
    while (terms.GetPos().y + terms.FrameBottom() >= HeightAboveBanner(*content_) && terms.GetSize().y > kMinHeight) {
        // From 1280 by 720 the first step gives 700 by about 1244. With content 1280 wide the
        // scale is then 0.7 * 1244 / 1280, about 0.68, so a padding of 10 becomes 6.8. The lower
        // bound makes the last step shorter, as from 140 to 128, and ends the loop there even if
        // the frame still reaches the banner.
        const float height = std::max(terms.GetSize().y - kStep, kMinHeight);
        const float width = aspect * height;
        terms.SetSize({width, height});
        const float scale = kTighten * width / content_->GetSize().x;
        terms.BuildView(padding * scale, kSpacing * scale);
    }
}

}  // namespace UserInterface
