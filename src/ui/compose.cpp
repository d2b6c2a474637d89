/*
 * Builds controls that belong to no parent yet, so the caller adds them to a tree. Sizes come from
 * the display manager at the moment of the call and are not updated later.
 */
#include "ui/compose.h"

#include "platform/display_manager.h"

namespace UserInterface {

vector2d<float> ScreenSize() {
    const DisplayManager& display = *DisplayManager::Instance();
    return ToFloat(vector2d<int>{display.uiWidth, display.uiHeight});
}

float StandardButtonSize() { return static_cast<float>(DisplayManager::Instance()->bandHeight); }

AutoRef<Panel> MakeFittedPanel() {
    auto panel = MakeRef<Panel>();
    panel->SetSizeToContent(true);
    return panel;
}

// The layout given here replaces the plain one that the constructor of ControlElement installs.
AutoRef<Panel> MakeRow(float spacing) {
    auto row = MakeFittedPanel();
    row->SetLayout(MakeRef<LayoutHotizontal>(spacing, false));
    return row;
}

AutoRef<Panel> MakeColumn(float spacing) {
    auto column = MakeFittedPanel();
    column->SetLayout(MakeRef<LayoutVertical>(spacing, false));
    return column;
}

// The safe area is switched on before the size is set, so SetSize itself trims the holder. On a
// 320 by 480 screen whose safe area starts 20 down and is 460 high, it ends at (0, 20) with size
// 320 by 460.
AutoRef<ControlElement> MakeSafeAreaHolder() {
    auto holder = MakeRef<ControlElement>();
    holder->SetClipping(false);
    holder->SetSafeArea(true);
    holder->SetSize(ScreenSize());
    return holder;
}

AutoRef<Label> MakeLabel(const std::string& text, int fontSize, UIColour colour) {
    auto label = MakeRef<Label>(text, TextLeft, TextTop, colour);
    label->FontSize(fontSize, false);
    label->SetSizeToContent(true);
    return label;
}

AutoRef<Image> MakeImageOfWidth(const char* atlas, const char* id, float width) {
    auto image = MakeRef<Image>();
    // The picture comes first, because the height follows from its proportions.
    image->SetScr(atlas, id);
    image->SetSizeByWidth(width);
    return image;
}

AutoRef<Image> MakeImageOfHeight(const char* atlas, const char* id, float height) {
    auto image = MakeRef<Image>();
    image->SetScr(atlas, id);
    image->SetSizeByHeight(height);
    return image;
}

AutoRef<Button> MakeClickingButton() {
    auto button = MakeRef<Button>();
    button->SetSound(ObjectGenerator::UISoundDefaultButton);
    return button;
}

}  // namespace UserInterface
