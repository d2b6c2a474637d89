// The overlay that keeps a result screen's buttons out of reach around a full-screen advert, so that a tap meant for
// a button cannot land on the advert. It shows "Please wait...", then the advert, then fades the buttons in. With no
// advert ready it finishes in its first update.
#pragma once

#include <functional>
#include <vector>

#include "ui/widgets/label.h"

namespace UserInterface {

class AdLoadingView : public ControlElement {
public:
    using Controls = std::vector<WeakRef<ControlElement>>;

    // Holds back every button under `dialog`, and those of `alsoHeld` that are shown. `onComplete` runs once, just
    // before the overlay removes itself.
    AdLoadingView(WeakRef<ControlElement> dialog, const Controls& alsoHeld, std::function<void()> onComplete);

    void SetStartDelay(int ms) { startDelayMs_ = ms; }
    // Whether an advert was ready when the overlay was made.
    bool isLoaded() const { return advertReady_; }

    // Only hiding has an effect: it holds back the shown buttons of the dialog, or of any subtree.
    void SetButtonVisible(VisibleState state);
    void SetButtonVisible(ControlElement* control, VisibleState state);

    void Update(int ms) override;

private:
    void Hold(ControlElement& control);
    void ShowHeld(float transparency);
    void BuildView();
    void FadeAfterAdvert(int msSinceWait);
    void Complete();

    WeakRef<ControlElement> dialog_;
    std::function<void()> onComplete_;
    Controls held_;
    float heldTransparency_ = 1;
    AutoRef<Label> label_;  // once the start delay is over
    int startDelayMs_ = 0;
    int elapsedMs_ = 0;
    bool advertReady_;
    bool advertShown_ = false;
};

}  // namespace UserInterface
