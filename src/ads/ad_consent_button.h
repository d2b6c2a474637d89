// The button with which the player withdraws the consent given to the ad network. It shows only while that consent
// stands. The class also keeps the consent of the whole program, as the ad wrapper reports it.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/label.h"

namespace UserInterface {

class AdConsentButton : public Button {
public:
    static inline bool consentAccepted = false;

    // Start and stop listening to the wrapper's consent form.
    static void InitConsent();
    static void TerminateConsent();

    AdConsentButton();

    void SetSize(const vector2d<float>& size, bool invalidate = true) override;
    void SetSizeByHeight(float height, bool invalidate = true) override;
    void SetSizeByWidth(float width, bool invalidate = true) override;
    void Update(int ms) override;

private:
    void OnButtonRevokeClick();
    void UpdateLayout();
    static AutoRef<Label> GetTextLabel(const std::string& text, float maxHeight, float maxWidth);

    AutoRef<ControlElement> content_;
    bool layoutPending_ = false;
    bool shownConsent_ = true;
};

}  // namespace UserInterface
