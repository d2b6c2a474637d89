// The help page that the pause menu opens, and the parts of it that the first level's opening message shows too.
#pragma once

#include "screens/ingame/level_dialog.h"

namespace UserInterface {

// Centred, and as high as suits the screen.
AutoRef<Image> MakeHelpPicture();
// A tick for the bottom-right corner of its parent.
AutoRef<Button> MakeHelpCloseButton();
// Moves the picture's corner to the middle of the tick, so that the tick covers the frame and none of the text.
void MakeRoomForCloseButton(Image& picture, const Button& close);

class ViewHelp : public PlayDialog {
public:
    ViewHelp() : PlayDialog({.disposes = true}) {}

    void BuildViewImp() override;

private:
    void FitAboveBanner(Image& picture, Button& close);
    void OnButtonCloseClick();
};

}  // namespace UserInterface
