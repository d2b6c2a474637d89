// The still picture that is on screen while a level loads.
#pragma once

#include "ui/builder.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

class ViewLoadBuilder : public BuilderBase<ControlElement, ViewLoadBuilder> {
public:
    ViewLoadBuilder();

    void Build() override;

private:
    AutoRef<Panel> background_;
    AutoRef<Image> loadingPicture_;
};

}  // namespace UserInterface
