/*
 * Shows the app's caption and version above a fixed list of credits, on a board that ends where
 * the banner begins. The text is fitted by trial: one method builds the whole block for a pair of
 * font sizes, the other places and measures it and asks for a smaller one if it reaches the
 * banner. The feedback handler stands apart from this and hands a mail link to the system.
 */
#include "screens/menus/dialogs/view_about.h"

#include "ads/ad_engine.h"
#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/links.h"
#include "screens/common/banner_fit.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"
#include "ui/caption.h"

namespace UserInterface {
namespace {

constexpr UIColour kTitleColour{248, 220, 0, 255};
constexpr UIColour kGrey{160, 160, 160, 255};

struct CreditLine {
    const char* text;
    UIColour colour;
};

// The game's makers, then what it is built on: the libraries in the program, its fonts and the sound font of its
// music.
constexpr CreditLine kCredits[] = {
    {"Credits", kWhite},
    {"Design, code, models and maps,", kWhite},
    {"pictures, sounds and music:", kWhite},
    {"the Quorvath project", kWhite},
    {"", kWhite},
    {"SDL2, libcurl, TinyXML, Loki, CLI11", kGrey},
    {"Fonts: Averia Serif GWF by Dan Sayers,", kGrey},
    {"Vollkorn by Friedrich Althausen", kGrey},
    {"Sound font: TimGM6mb by Tim Brechbill", kGrey},
};
}  // namespace

ViewAbout::ViewAbout() : FadingDialog({.postsViewClosed = true, .needsOwner = true}) {}

void ViewAbout::BuildViewImp() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    TrackScreen("About_Menu_View");
    SetLayer(kDialogLayer);
    CoverScreen(40);
    AddContentHolder();
    mainPanel_ = AddBouncingPanel(*content_);

    // The banner would hide the board's lower edge.
    const auto board =
        MakeFullBoard(Atlas::kViewAbout, "BorderBackground", {content_->GetSize().x, HeightAboveBanner(*content_)});
    mainPanel_->AddChild(board);
    const float gap = Button::PressMargin(CloseButtonSize());
    AddTextToFit(*board, gap);

    const auto close = MakeCloseButton(Atlas::kViewAbout, CloseButtonSize(), "ButtonDisabledStateGray");
    close->Margin(UIThickness(gap), true);
    PlaceOnCorner(*close, *board, *content_, gap);
    close->WhenClicked(this, &ViewAbout::OnButtonBack);
    mainPanel_->AddChild(close);
    AD::AdEngine::ShowAd(AD::BannerPosBottom, this);
}

// Starts smaller where adverts are enabled on a screen that is not a pad. Both sizes drop
// together, so the title keeps its lead: 13 and 10 become 12 and 9, while 10 and 8 become 9 and 7.
void ViewAbout::AddTextToFit(Panel& board, float gap) {
    const bool isCramped = ConfigManager::Instance()->IsAdEnabled() && !DisplayManager::IsPadScreen();
    // The loop has no condition of its own and ends only at the return below. That tests for
    // exactly kMinFittedFontSize, so neither starting text size may lie below it.
    for (int titleSize = isCramped ? 10 : 13, textSize = isCramped ? 8 : 10;; --titleSize, --textSize) {
        const AutoRef<Panel> text = MakeText(titleSize, textSize);
        // Added before it is measured, because both the lift and the test depend on where the
        // block lies on the screen.
        board.AddChild(text);
        LiftAboveBanner(*text, *content_, 2 * gap);
        if (!ReachesBanner(*text, *content_) || textSize == kMinFittedFontSize) return;
        // Only a block that failed gets here; left in place, it would show through the next one.
        text->RemoveFromSuperView();
    }
}

AutoRef<Panel> ViewAbout::MakeText(int titleSize, int textSize) const {
    auto block = MakeColumn(0);
    block->AlignCenter();

    const auto title =
        MakeLabel(ConfigManager::GetAppCaption() + " " + ConfigManager::GetAppVersion(), titleSize, kTitleColour);
    title->HorizontalAlignment(HAlignmentCenter);
    // The title's length depends on the caption and version, so it may wrap: with content 400 wide
    // it breaks at 340. The credits are not wrapped, so a long one has to be split into entries of
    // kCredits.
    WrapText(*title, 0.85f * content_->GetSize().x);
    block->AddChild(title);

    for (const CreditLine& credit : kCredits) {
        const auto line = MakeLabel(credit.text, textSize, credit.colour);
        line->HorizontalAlignment(HAlignmentCenter);
        block->AddChild(line);
    }
    return block;
}

void ViewAbout::OnButtonFeedback() {
    Tracking::Track("Feedback_Button_Click");
    const std::string& address = GetBuildSettings().supportMailAddress;
    // Without an address the click is still tracked, but no mail opens.
    if (address.empty()) return;
    // The subject and body contain spaces and line breaks, which cannot stand raw in a link, so
    // they are encoded. The address goes in as it is.
    const std::string link = "mailto:" + address + "?subject=" + GetEncodedString("Marrowick Lite Feedback") +
                             "&body=" + GetEncodedString("Hi, Vantorel Team!\n\n");
    s3eOSExecExecute(link.c_str());
}

}  // namespace UserInterface
