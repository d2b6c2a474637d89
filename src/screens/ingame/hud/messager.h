// The column of short messages that slide in from the left edge, close up under each other and fade out.
#pragma once

#include <string>

#include "ui/control_element.h"

namespace UserInterface {

class Messager : public ControlElement {
public:
    Messager() { SetTouchable(false); }

    // Where the right edge of a new message starts.
    void SetMessageOffset(float x) { messageOffset_ = x; }

    void ShowNewMessage(const std::string& text, int timeShowMs, const char* icon);
    void ShowNewGoldMessage(int amount, int timeShowMs);
    void ShowNewGoldMessage(const std::string& amount, int timeShowMs);
    void ShowNewScoreMessage(const std::string& text, int timeShowMs);
    void ShowNewInfoMessage(const std::string& text, int timeShowMs);
    void UnShowAllMessage() { RemoveAllChild(); }

    void Update(int ms) override;

private:
    float messageOffset_ = 0;
};

}  // namespace UserInterface
