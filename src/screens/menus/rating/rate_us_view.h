// The game's own rating dialog. It only collects the answer; RateUsManager decides what follows from it.
#pragma once

#include <functional>
#include <string>

#include "screens/common/fading_dialog.h"
#include "screens/menus/pages/view_main_menu_base.h"

namespace UserInterface {

class RateUsView : public FadingDialog<ViewMainMenuBase> {
public:
    // Keeps `owner` alive. `answer` is told at the press of a button, before the dialog has faded out.
    RateUsView(AutoRef<IUnknownObject> owner, std::function<void(bool accepted, int stars)> answer, std::string first,
               std::string second, std::string ok, std::string cancel);

    void BuildViewImp() override;
    bool isStarsShown() const { return !secondText_.empty(); }

private:
    static AutoRef<Label> CreateMessageLabel(const std::string& text, float maxWidth, float fontHeight);
    static AutoRef<Button> CreateButton(const std::string& text, float width);
    void AddStars(Panel& board);
    void AddButtons(Panel& board, float padding);

    void OnButtonBack() { Answer(false); }
    void OnButtonRateClick() { Answer(true); }
    void Answer(bool accepted);

    std::function<void(bool, int)> answer_;
    std::string firstText_;
    std::string secondText_;
    std::string okText_;
    std::string cancelText_;
    int stars_ = 0;
    AutoRef<IUnknownObject> manager_;
    AutoRef<Button> acceptButton_;
};

}  // namespace UserInterface
