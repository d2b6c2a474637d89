// Labels that must stay within a given width: by wrapping, or by taking a smaller font.
#pragma once

#include <string>

#include "ui/widgets/label.h"

namespace UserInterface {

// A centred label without a shadow that takes the size of its text.
AutoRef<Label> MakeFlatLabel(const std::string& text, int fontSize, UIColour colour);

// A flat label in the largest font that is no higher than `maxHeight` and narrower than `maxWidth`.
AutoRef<Label> MakeCaption(const std::string& text, float maxHeight, float maxWidth, UIColour colour);

// Gives a label that takes the size of its text a fixed width, and centres its lines in it.
void WrapText(Label& label, float width);

}  // namespace UserInterface
