/*
 * Runs a view's fade and its departure from the tree, both driven by Update. A fade call sets the
 * target of fade_, whose steps come back through OnValueChanged and end in the finish command.
 * Closing is a separate flag, checked after the fade has moved.
 */
#include "ui/view.h"

#include "ads/ad_engine.h"
#include "ui/builder.h"

namespace UserInterface {

View::View() {
    IsMultiTouchesEnabled(false);
    fade_.Duration(kFadeMs);
    fade_.Low(kOpaque, false);
    // Widening the empty range carries the value along to 1, so the next call has to bring it back
    // to 0.
    fade_.Up(kTransparent, false);
    fade_.Value(kOpaque, false);
    fade_.SetDelegate(this);
}

void View::SetAdType() { AD::AdEngine::SetAdType(AD::AdEngine::AdSizeDefault); }

void View::SetTransparentAnimationValue(float transparency) {
    TouchIsEnabled(this, false);
    fade_.Value(transparency, true);
    SetTransparency(fade_.Current());
}

void View::OnValueChanged(ValueAnimationBase* /*animation*/) {
    SetTransparency(fade_.Current());
    if (!fade_.HasArrived()) return;
    TouchIsEnabled(this, true);
    if (finishCommand_) finishCommand_();
}

bool View::IsExitMenuShown() const {
    const auto userInterface = owner_.IsAlive() ? owner_->GetUserInterface().Lock() : nullptr;
    return userInterface && userInterface->IsExitMenuShow();
}

void View::Update(int ms) {
    AutoRef<View> self = Retain(this);  // the finish command may take the view out of the tree
    ControlElement::Update(ms);
    fade_.update(ms);
    if (!closing_ || !IsRemoveFromSuperViewWithAnimationFinished()) return;

    if (const auto owner = owner_.Lock()) owner->OnFinishAnimation();
    Dispose();
    RemoveFromSuperView();
    self.Autorelease();
}

}  // namespace UserInterface
