// The question whether to quit, which the back key brings up. It posts the answer, and the session acts on it.
#pragma once

#include "ui/control_element.h"

namespace UserInterface {

class ExitGameView : public ControlElement {
public:
    ~ExitGameView() override;

    // Suspends the banner for as long as the view lives.
    void BuildView();

private:
    void AddQuestion(ControlElement& box, float buttonSize);
    void AddButtons(ControlElement& box, float buttonSize);
    void OnButtonAccept() { Answer(true); }
    void OnButtonDecline() { Answer(false); }
    void Answer(bool quit);
};

}  // namespace UserInterface
