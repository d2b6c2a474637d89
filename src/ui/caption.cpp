/*
 * Makes labels through MakeLabel and then adjusts their font or width to the room there is.
 */
#include "ui/caption.h"

#include "ui/compose.h"

namespace UserInterface {

AutoRef<Label> MakeFlatLabel(const std::string& text, int fontSize, UIColour colour) {
    auto label = MakeLabel(text, fontSize, colour);
    label->IsShowShadow(false);
    label->AlignCenter();
    label->CommitInvalidate(true);
    return label;
}

// The height gives the starting font size, and the loop takes off one at a time until the width is
// strictly below maxWidth.
AutoRef<Label> MakeCaption(const std::string& text, float maxHeight, float maxWidth, UIColour colour) {
    auto label = MakeFlatLabel(text, Label::GetMaxFontSizeByFitHeight(maxHeight), colour);
    while (label->FontSize() >= 1 && label->GetSize().x >= maxWidth) label->FontSize(label->FontSize() - 1);
    return label;
}

void WrapText(Label& label, float width) {
    label.FontFlags(FontWordWrap);
    label.TextHorizontalAligment(TextCenter, false);
    label.SetSizeByWidth(width);
}

}  // namespace UserInterface
