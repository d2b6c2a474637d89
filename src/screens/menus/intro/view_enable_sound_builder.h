// The question between the two logos, whether the sound effects should be on.
#pragma once

#include "ui/builder.h"
#include "ui/widgets/panel.h"

namespace UserInterface {

class ViewEnableSoundBuilder : public BuilderBase<Panel, ViewEnableSoundBuilder> {
public:
    void Build() override;

private:
    void OnButtonAccept(ControlElement* button, Model::EventArg*);
    void OnButtonDecline(ControlElement* button, Model::EventArg*);
};

}  // namespace UserInterface
