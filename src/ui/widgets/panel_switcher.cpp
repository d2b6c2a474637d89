/*
 * Keeps references to a stack of panels and moves the shown state to whichever is on top.
 */
#include "ui/widgets/panel_switcher.h"

#include <algorithm>

namespace UserInterface {

// Releases the panels from the top down, an order that the vector's own destructor does not
// promise.
PanelSwitcher::~PanelSwitcher() {
    while (!panels_.empty()) panels_.pop_back();
}

void PanelSwitcher::PushPanel(ControlElement* panel) {
    if (!panel || panels_.size() == kCapacity) return;
    if (!panels_.empty()) panels_.back()->SetVisible(VisibleStateCollapsed);
    panel->SetVisible(VisibleStateShown);
    panels_.push_back(Retain(panel));
}

void PanelSwitcher::PopPanel() {
    if (panels_.size() < 2) return;
    // Collapsed before the pop, which may drop the last reference to the panel.
    panels_.back()->SetVisible(VisibleStateCollapsed);
    panels_.pop_back();
    panels_.back()->SetVisible(VisibleStateShown);
}

void PanelSwitcher::GoToFirst() {
    while (panels_.size() > 1) PopPanel();
}

bool PanelSwitcher::IsContain(const ControlElement* panel) const {
    return std::ranges::any_of(panels_, [&](const auto& entry) { return entry.Get() == panel; });
}

}  // namespace UserInterface
