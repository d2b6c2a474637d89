/*
 * Requests an advert refresh when the builder is created, then hides the advert in Build and puts
 * together the loading screen.
 */
#include "screens/menus/view_load_builder.h"

#include "ads/ad_engine.h"
#include "screens/common/screen_parts.h"

namespace UserInterface {

ViewLoadBuilder::ViewLoadBuilder() { AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds); }

void ViewLoadBuilder::Build() {
    AD::AdEngine::HideAd();
    root_ = MakeRef<ControlElement>();
    root_->SetSize(ScreenSize());
    background_ = MakeScreenPicture(Atlas::kLoadBackground, "LoadBackground");
    root_->AddChild(background_);

    // Only the loading image is confined to the safe area, at half its width; the background hangs
    // directly from the screen-sized root.
    const auto safeArea = MakeSafeAreaHolder();
    background_->AddChild(safeArea);
    loadingPicture_ = MakeImageOfWidth(Atlas::kViewLoadBuilder, "ImageLoading", 0.5f * safeArea->GetSize().x);
    loadingPicture_->Margin(UIThickness(15), false);
    loadingPicture_->Align(HAlignmentLeft, VAlignmentBottom);
    safeArea->AddChild(loadingPicture_);
}

}  // namespace UserInterface
