// What the age question and the terms panel share: their frame, their heading and the start of their legal text.
#pragma once

#include <string>

#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

// The names of the two documents complete the sentence.
inline constexpr char kLegalNotice[] =
    "This app is governed by Vantorel Team's Terms of Service.\n"
    "By continuing to use this app you represent that you have read and accepted the";

float PolicyFramePadding();

// Adds a centred panel of the view's own size to it.
AutoRef<Panel> AddPolicyRoot(ControlElement& view);
// Adds a centred, framed column to `root`.
AutoRef<Panel> AddPolicyFrame(Panel& root, float padding, float spacing);
// One line, at most `height` high, that fits across `view`.
AutoRef<Label> MakePolicyHeading(const ControlElement& view, const std::string& text, float height, float margin);
AutoRef<Label> MakeLegalText(const std::string& text, int fontSize, float width);

}  // namespace UserInterface
