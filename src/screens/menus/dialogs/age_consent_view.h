// Asks for the player's year of birth, where the store wants that before any advert is requested.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/menus/dialogs/policy_frame.h"
#include "ui/widgets/button.h"

namespace UserInterface {

class AgeConsentView : public ControlElement {
public:
    // `onAge` runs when the player continues, after which the view removes itself.
    AgeConsentView(std::function<void(int)> onAge, bool buttonAnimations);

    // Give the view its size first.
    void BuildView();
    void Update(int ms) override;

    static int getCurrentYear();
    // The list of years wraps around at both ends.
    std::string getYearByIndex(int index) const;
    void updateYearWithIndex(int index);

private:
    int Wrapped(int index) const;
    AutoRef<Label> getCaptionLabel();
    AutoRef<Panel> getYearPicker();
    AutoRef<Label> getYearLabel(const std::string& text) const;
    AutoRef<Button> getContinueButton();
    AutoRef<Button> MakeButton(const char* enabled, const char* selected, const char* disabled, float width) const;
    AutoRef<Panel> getTermsAndConditions(float maxWidth);
    AutoRef<Panel> MakeLinkRow(int fontSize);
    static AutoRef<Label> getLinkText(const std::string& text, int fontSize);
    void aLineButtonToLabel(Button& button, Label& label);

    void OnLeftButton() { updateYearWithIndex(selectedIndex_ - 1); }
    void OnRightButton() { updateYearWithIndex(selectedIndex_ + 1); }
    void OnContinueButton();
    void OnTermsButton();
    void OnPrivacyButton();

    std::function<void(int)> onAge_;
    AutoRef<Label> previousYear_;
    AutoRef<Label> nextYear_;
    AutoRef<Label> selectedYear_;
    AutoRef<Button> continueButton_;
    AutoRef<Label> termsLink_;
    AutoRef<Label> privacyLink_;
    // Labels take no touches, so an invisible button lies over each link.
    AutoRef<Button> termsButton_;
    AutoRef<Button> privacyButton_;
    std::vector<int> years_;
    int selectedIndex_ = 0;
    float captionScale_ = 1;  // how far the question had to shrink; the other texts follow it
    bool buttonAnimations_;
};

}  // namespace UserInterface
