// The full-screen panel that promotes one partner app. Asked for an advert while it has no app to show, it asks the
// ad engine for an interstitial instead.
#pragma once

#include <string>

#include "ads/advert.h"
#include "core/singleton.h"
#include "ui/control_element.h"
#include "ui/value_animation.h"

// Whether the file is in the writable directory or among the resources.
bool ResourceIncludeWritableExists(const std::string& path);

namespace UserInterface {

class AdvertView : public ControlElement,
                   public AdvertDelegate,
                   public ValueAnimationDelegate,
                   public SingletonBase<AdvertView> {
public:
    AdvertView();

    void ShowAdInView(AutoRef<ControlElement> parent);
    // True from the moment the panel is shown until it has faded out or been removed.
    bool IsAdShow() const { return onScreen_; }
    // Takes the panel away at once, and lets the banner come back.
    void RemoveAdvert();
    // Lets go of the parent, without a fade.
    void HideAd();

    Advert& Promotion() { return *advert_; }

    void OnImageLoaded(const std::string& pictureName, const std::string& appUrl, int repeats) override;
    void OnValueChanged(ValueAnimationBase* animation) override;
    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnResignResponder(const Model::TouchArg& touch) override;
    void Update(int ms) override;
    void FreeResources() override;

private:
    void BuildView();
    void AddPicture();
    void AddPressOverlay();
    void AddCloseButton();
    void OnButtonAccept();
    void OnButtonDecline();
    void Dismiss();

    AutoRef<ControlElement> picture_;
    AutoRef<ControlElement> overlay_;  // darkens everything while the picture is pressed
    std::string pictureName_;
    std::string appLink_;
    int repeats_ = 0;
    AutoRef<Advert> advert_;
    bool built_ = false;
    bool showing_ = false;  // shown and not yet dismissed
    bool ready_ = false;
    bool onScreen_ = false;
    int shownMs_ = 0;
    bool pressed_ = false;
    AutoRef<ControlElement> shownIn_;
    ValueAnimation<float> fade_;
    bool answered_ = false;
};

}  // namespace UserInterface
