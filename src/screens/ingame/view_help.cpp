#include "screens/ingame/view_help.h"

#include <algorithm>

#include "ads/ad_engine.h"
#include "platform/display_manager.h"
#include "platform/tracking.h"
#include "screens/common/banner_fit.h"

namespace UserInterface {

AutoRef<Image> MakeHelpPicture() {
    const float share = DisplayManager::IsPadScreen() || DisplayManager::IsSquareScreen() ? 0.7f : 0.9f;
    auto picture = MakeImageOfHeight(Atlas::kHelp, "ImageHelp", share * ScreenSize().y);
    picture->AlignCenter();
    return picture;
}

AutoRef<Button> MakeHelpCloseButton() {
    auto button = MakeClickingButton();
    button->SetSizeByHeight(StandardButtonSize());
    button->SetIcon(Atlas::kPlayBuilder, "IconAcceptQuit");
    button->Align(HAlignmentRight, VAlignmentBottom);
    return button;
}

void MakeRoomForCloseButton(Image& picture, const Button& close) {
    picture.Margin(UIThickness(0, 0, 0.5f * close.GetSize().x, 0.5f * close.GetSize().y), true);
}

void ViewHelp::BuildViewImp() {
    Tracking::Track("Help_Game_Menu_View");
    CoverScreen(128);

    mainPanel_ = MakeFittedPanel();
    mainPanel_->SetClipping(false);
    mainPanel_->AlignCenter();
    mainPanel_->SetAnimation(appear_);
    AddChild(mainPanel_);

    const auto picture = MakeHelpPicture();
    mainPanel_->AddChild(picture);
    const auto close = MakeHelpCloseButton();
    MakeRoomForCloseButton(*picture, *close);
    close->WhenClicked(this, &ViewHelp::OnButtonCloseClick);
    FitAboveBanner(*picture, *close);
    mainPanel_->AddChild(close);

    AD::AdEngine::ShowAd(AD::BannerPosBottom, this);
}

void ViewHelp::FitAboveBanner(Image& picture, Button& close) {
    const float room = HeightAboveBanner(*this);
    const float margin = Button::PressMargin(StandardButtonSize());
    float pictureHeight = picture.GetSize().y;
    float closeHeight = close.GetSize().y;
    while (mainPanel_->GetBounds().Bottom() >= room - margin - close.GetSize().x / 2 &&
           Shrink({{pictureHeight, 6}, {closeHeight, 1}})) {
        picture.SetSizeByHeight(pictureHeight);
        close.SetSizeByHeight(closeHeight);
        PinTop(*mainPanel_, std::max(margin, (room - mainPanel_->GetSize().y) * 0.5f));
    }
}

void ViewHelp::OnButtonCloseClick() {
    if (ViewPlayBuilder* builder = Owner()) builder->ShowMenu();
}

}  // namespace UserInterface
