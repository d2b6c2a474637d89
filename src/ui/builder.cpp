#include "ui/builder.h"

namespace UserInterface {

void ScreenBuilder::OnFinishAnimation() {
    if (const auto root = GetView().Lock()) root->SetTouchable(true);
    RunFinishCallback();
}

void ScreenBuilder::RunFinishCallback() {
    // A copy, since the callback may start another switch and so replace itself.
    if (const auto callback = finishCallback_) callback();
}

void ScreenBuilder::Discard(ControlElement& control) {
    control.Dispose();
    control.RemoveFromSuperView();
}

}  // namespace UserInterface
