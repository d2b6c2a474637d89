// The settings dialog of the main menu and the pause menu: a row for each switch, and the legal buttons below.
#pragma once

#include <vector>

#include "screens/common/fading_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

struct SettingsOption;
class TermsPrivacyView;

class SettingsView : public FadingDialog<ViewMainMenuBase> {
public:
    SettingsView();

    void BuildViewImp() override;

private:
    // What shrinks from one attempt at fitting to the next.
    struct Sizes {
        float checkBox;
        float closeButton;
        int font;
    };

    struct Row {
        const SettingsOption* option;
        AutoRef<Panel> panel;
        AutoRef<CheckBox> checkBox;
        AutoRef<Label> caption;
    };

    void RebuildBoard(const Sizes& sizes);
    bool ShrinkForNextAttempt(Sizes& sizes) const;
    void AddRow(Panel& list, const SettingsOption& option, const Sizes& sizes);
    void AddLegalButtons(Panel& list, const Sizes& sizes);
    void AddCloseButton(const Sizes& sizes);
    bool IsBoardTooWide() const;
    void FitCaptionsToWidth();
    void BuildTermsToFit(TermsPrivacyView& terms) const;

    void OnCheckBoxChange(ControlElement* rowPanel, Model::EventArg*);
    void OnAboutButtonClick();

    AutoRef<Panel> board_;
    AutoRef<Button> closeButton_;
    std::vector<Row> rows_;
};

}  // namespace UserInterface
