/*
 * Builds the shared look of the dialogs: bordered panels, and icon buttons with their pressed and
 * disabled pictures. The close button is an icon button with a fixed icon, placed by its own size
 * and the bounds of the frame.
 */
#include "screens/common/dialog_frame.h"

#include <algorithm>

#include "ui/compose.h"

namespace UserInterface {

void SetFrame(ControlElement& panel, const char* atlas, const char* id) {
    const auto border = MakeRef<UITextureProxy>(atlas, id);
    border->CapWidth(Style::defaultBorderCapWidth);
    panel.SetBackground(border);
}

AutoRef<Panel> MakeFullBoard(const char* atlas, const char* id, vector2d<float> size) {
    auto board = MakeRef<Panel>();
    board->SetSize(size);
    SetFrame(*board, atlas, id);
    board->SetPadding(UIThickness(8));
    return board;
}

float CloseButtonSize() { return 0.75f * StandardButtonSize(); }

AutoRef<Button> MakeIconButton(const char* atlas, const char* icon, float width, const char* disabledPicture) {
    auto button = MakeClickingButton();
    button->SetTextures(atlas, "ButtonEnabledStateGreen", "ButtonSelectedStateYellow", disabledPicture);
    button->SetSizeByWidth(width);
    button->SetIcon(atlas, icon);
    return button;
}

AutoRef<Button> MakeCloseButton(const char* atlas, float width, const char* disabledPicture) {
    return MakeIconButton(atlas, "IconCancelQuit", width, disabledPicture);
}

// Reads the current size and bounds, so the button must have its size and the frame its final
// place before this runs.
void PlaceOnCorner(ControlElement& button, const ControlElement& frame, const ControlElement& within, float gap) {
    const vector2d<float> size = button.GetSize();
    const UIRect bounds = frame.GetBounds();
    // For a frame ending at 300 and a button 40 wide, x is 280. If `within` is only 310 wide and
    // the gap is 5, the limit of 265 applies instead.
    button.SetPos({std::min(bounds.Right() - 0.5f * size.x, within.GetSize().x - gap - size.x),
                   std::max(bounds.pos.y - 0.5f * size.y, gap)});
}

}  // namespace UserInterface
