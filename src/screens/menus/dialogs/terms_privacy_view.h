// The panel with the legal notice and the buttons that open the terms of service and the privacy policy.
#pragma once

#include <functional>

#include "screens/menus/dialogs/policy_frame.h"
#include "ui/widgets/button.h"

namespace UserInterface {

class TermsPrivacyView : public ControlElement {
public:
    explicit TermsPrivacyView(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

    // Builds the content for the size that the view has now, in place of any earlier content.
    void BuildView(float padding, float spacing);
    // Where the drawn frame ends, counted from the view's top; it is centred in the view.
    float FrameBottom() const { return root_ && frame_ ? root_->GetPos().y + frame_->GetBounds().Bottom() : 0; }

private:
    AutoRef<Label> getCaptionLabel(float margin) const;
    AutoRef<Panel> getTermsAndConditions(float maxWidth, float spacing) const;
    AutoRef<Button> AddDocumentButton(const char* picture, const char* pressed, float margin);
    void addCloseButton(Panel& root, const Panel& frame);

    void OnTermsButton();
    void OnPrivacyButton();
    void OnCloseButton();

    std::function<void()> onClose_;
    AutoRef<Panel> root_;
    AutoRef<Panel> frame_;
};

}  // namespace UserInterface
