#include "screens/menus/dialogs/achievement_view.h"

#include "ads/ad_engine.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"

namespace UserInterface {

AchievementView::AchievementView() : FadingDialog({.postsViewClosed = true}) {}

void AchievementView::BuildViewImp() {
    TrackScreen("Achievement_Collection_View");
    SetLayer(kScreenLayer);
    CoverScreen(100);
    AddContentHolder();

    // Unlike the other dialogs, this one fades without a bounce.
    mainPanel_ = MakeRef<Panel>();
    mainPanel_->SetSize(ScreenSize());
    mainPanel_->AlignCenter();
    content_->AddChild(mainPanel_);

    const auto board = MakeFullBoard(Atlas::kAchievementView, "BorderBackgroundAchievement", ScreenSize());
    mainPanel_->AddChild(board);
    const auto list = MakeColumn(0);
    list->AlignCenter();
    board->AddChild(list);

    const float gap = Button::PressMargin(CloseButtonSize());
    const auto close = MakeCloseButton(Atlas::kAchievementView, CloseButtonSize());
    close->Margin(UIThickness(gap), true);
    PlaceOnCorner(*close, *board, *this, gap);
    close->WhenClicked(this, &AchievementView::OnButtonBack);
    mainPanel_->AddChild(close);
    AD::AdEngine::ShowAd(AD::BannerPosTop, this);
}

}  // namespace UserInterface
