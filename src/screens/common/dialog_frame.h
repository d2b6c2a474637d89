// The frame of a dialog, and the close button that sits on its corner.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

// Gives a panel the nine-slice border of its atlas.
void SetFrame(ControlElement& panel, const char* atlas, const char* id = "BorderBackground");
// A framed panel of a fixed size, for the dialogs that fill the screen.
AutoRef<Panel> MakeFullBoard(const char* atlas, const char* id, vector2d<float> size);

// The usual width of a close button.
float CloseButtonSize();
// Room inside a frame for the half of the close button that overlaps it, also while that is pressed.
constexpr float CornerPadding(float closeButtonSize) {
    return Button::PressMargin(closeButtonSize) + 0.5f * closeButtonSize;
}

// A green button that clicks and turns yellow when pressed.
AutoRef<Button> MakeIconButton(const char* atlas, const char* icon, float width,
                               const char* disabledPicture = "ButtonEnabledStateGreen");
AutoRef<Button> MakeCloseButton(const char* atlas, float width,
                                const char* disabledPicture = "ButtonEnabledStateGreen");

// Centres `button` on the top-right corner of its sibling `frame`, but at least `gap` inside the top and right edges
// of `within`.
void PlaceOnCorner(ControlElement& button, const ControlElement& frame, const ControlElement& within, float gap);

}  // namespace UserInterface
