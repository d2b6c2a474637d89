// The plainest controls: a container and a picture.
#pragma once

#include "ui/control_element.h"

namespace UserInterface {

class Panel : public ControlElement {};

class Image : public ControlElement {
public:
    void SetScr(const char* atlas, const char* id) { SetBackground(atlas, id); }
};

}  // namespace UserInterface
