/*
 * Shows a framed board with a single leaderboard icon, and rebuilds the board and its close button
 * at smaller sizes for as long as the board reaches the banner. The game service is looked up
 * again at each use, so it may come or go while the dialog is open. Without it the icon does
 * nothing, while the achievements fall back to a dialog of the game's own.
 */
#include "screens/menus/dialogs/view_game_center.h"

#include "ads/ad_engine.h"
#include "platform/display_manager.h"
#include "screens/common/banner_fit.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/dialogs/achievement_view.h"
#include "stats/game_center.h"

namespace UserInterface {
namespace {

// Gives null both when there is no service and when it is unavailable, so callers need one check.
Statistics::GameCenter* AvailableService() {
    auto* service = Statistics::GameCenter::Instance();
    return service && service->IsAvailable() ? service : nullptr;
}

}  // namespace

ViewGameCenter::ViewGameCenter() : FadingDialog({.postsViewClosed = true}) {}

void ViewGameCenter::BuildViewImp() {
    TrackScreen("Game_Center_Menu_View");
    SetLayer(kDialogLayer);
    CoverScreen(20);
    AddContentHolder();
    mainPanel_ = AddBouncingPanel(*content_);

    float closeSize = CloseButtonSize();
    float iconHeight = 0.3f * ScreenSize().y;
    do {
        // The board comes first, because the close button's step lifts it and takes the corner
        // from it. The banner test is therefore made on the lifted board. On a screen 720 high the
        // icon starts at 216 and goes to 213, 210 and so on, while the close button loses 1 each
        // time.
        RebuildBoard(closeSize, iconHeight);
        RebuildCloseButton(closeSize);
    } while (ReachesBanner(*board_, *content_) && Shrink({{closeSize, 1}, {iconHeight, 3}}));
    AD::AdEngine::ShowAd(AD::BannerPosBottom, this);
}

void ViewGameCenter::RebuildBoard(float closeSize, float iconHeight) {
    if (board_) board_->RemoveFromSuperView();
    board_ = MakeRow(0);
    board_->AlignCenter();
    SetFrame(*board_, Atlas::kViewGameCenter);
    board_->SetPadding(UIThickness(DisplayManager::IsPadScreen() ? 1.5f * closeSize : CornerPadding(closeSize)));
    mainPanel_->AddChild(board_);

    const auto grid = MakeFittedPanel();
    grid->AlignCenter();
    grid->SetLayout(MakeRef<LayoutFlow>(2, 50));
    board_->AddChild(grid);

    const auto leaderboard = MakeClickingButton();
    leaderboard->SetTextures(Atlas::kViewGameCenter, "IconScore", "IconScore", "IconScore");
    leaderboard->SetSizeByHeight(iconHeight);
    leaderboard->WhenClicked(this, &ViewGameCenter::OnShowScore);
    grid->AddChild(leaderboard);
}

void ViewGameCenter::RebuildCloseButton(float size) {
    if (closeButton_) closeButton_->RemoveFromSuperView();
    // Uses the full close button size and not `size`, so the gap stays the same while the button
    // shrinks.
    const float gap = Button::PressMargin(CloseButtonSize());
    closeButton_ = MakeCloseButton(Atlas::kViewGameCenter, size, "ButtonDisabledStateGray");
    closeButton_->WhenClicked(this, &ViewGameCenter::OnButtonBack);
    LiftAboveBanner(*board_, *content_, gap + 0.5f * closeButton_->GetSize().x);
    PlaceOnCorner(*closeButton_, *board_, *this, gap);
    mainPanel_->AddChild(closeButton_);
}

void ViewGameCenter::OnShowScore() {
    if (auto* service = AvailableService())
        service->ShowLeaderboard(Statistics::kTotalScoreLeaderboard, Statistics::TimeScopeAllTime);
}

void ViewGameCenter::ShowAchievements() {
    if (auto* service = AvailableService()) {
        service->ShowAchievements();
    } else {
        OpenDialog(this, MakeRef<AchievementView>(), &ViewGameCenter::OnCloseView);
    }
}

// Runs when the achievements dialog closes, and repeats the banner request that ended
// BuildViewImp.
void ViewGameCenter::OnCloseView() { AD::AdEngine::ShowAd(AD::BannerPosBottom, this); }

}  // namespace UserInterface
