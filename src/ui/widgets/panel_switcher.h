// A short stack of panels of which only the top one is shown; the others are collapsed.
#pragma once

#include <vector>

#include "ui/control_element.h"

namespace UserInterface {

class PanelSwitcher : public virtual IUnknownObject {
public:
    static constexpr std::size_t kCapacity = 5;

    ~PanelSwitcher() override;

    // A push onto a full stack and a pop of the last panel are ignored.
    void PushPanel(ControlElement* panel);
    void PopPanel();
    void GoToFirst();
    bool IsContain(const ControlElement* panel) const;

private:
    std::vector<AutoRef<ControlElement>> panels_;
};

}  // namespace UserInterface
