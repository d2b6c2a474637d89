/*
 * Builds a full-screen slide show from the script path set beforehand, and turns both its stop
 * event and a click on it into the configured game event, or into nothing when that is kNoEvent.
 */
#include "screens/menus/intro/view_cartoon_builder.h"

#include "ads/ad_engine.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/intro/slide_show_processor.h"

namespace UserInterface {

void ViewCartoonBuilder::Build() {
    AD::AdEngine::RefreshAd(AD::kBannerRefreshSeconds);
    root_ = MakeScreenRoot();
    root_->touchThrough = true;

    slideShow_ = MakeRef<SlideShowProcessor>();
    slideShow_->SetSize(ScreenSize());
    slideShow_->WhenClicked(this, &ViewCartoonBuilder::OnElementClick);
    slideShow_->AddSlidesFromFileScript(scriptPath_);
    slideShow_->RegisterNotification(ControlElementEventSlideShowStopped, this,
                                     &ViewCartoonBuilder::OnSlideShowProcessorStoped);
    // The size must be set by now, since Run takes the caption's width from it.
    slideShow_->Run();
    root_->AddChild(slideShow_);
    AD::AdEngine::ShowAd(AD::BannerPosTop, root_.Get());
}

void ViewCartoonBuilder::OnSlideShowProcessorStoped() {
    if (stopEvent_ != kNoEvent) PostGameEvent(stopEvent_, this);
}

}  // namespace UserInterface
