// The vocabulary in which screens are written. Each of these makes a detached control with the settings that nearly
// every screen wants:
//
//     auto row = MakeRow(DesignToPixels(5));
//     row->AlignCenter();
//     row->AddChild(MakeImageOfHeight(Atlas::kPlayBuilder, "ImageGold", 40));
//     row->AddChild(MakeLabel("100", 8));
#pragma once

#include <string>

#include "ui/atlases.h"
#include "ui/control_factory.h"
#include "ui/style.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

// The size of the user interface and of a standard button, in pixels.
vector2d<float> ScreenSize();
float StandardButtonSize();

// Panels that take the size of their content: children placed by their alignments, side by side, or one below the
// other. Spacings are in pixels.
AutoRef<Panel> MakeFittedPanel();
AutoRef<Panel> MakeRow(float spacing);
AutoRef<Panel> MakeColumn(float spacing);

// A control that fills the safe area of the screen and does not clip: the usual content of a view.
AutoRef<ControlElement> MakeSafeAreaHolder();

// A label that takes the size of its text.
AutoRef<Label> MakeLabel(const std::string& text, int fontSize, UIColour colour = Style::defaultLabelColor);

AutoRef<Image> MakeImageOfWidth(const char* atlas, const char* id, float width);
AutoRef<Image> MakeImageOfHeight(const char* atlas, const char* id, float height);

// A button with the click sound and no pictures yet.
AutoRef<Button> MakeClickingButton();

}  // namespace UserInterface
