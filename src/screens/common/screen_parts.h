// Small pieces from which the full screens are put together.
#pragma once

#include <algorithm>

#include "platform/tracking.h"
#include "ui/compose.h"

namespace UserInterface {

// The layer of a screen's root. Without a layer, particle effects would not be drawn.
constexpr UILayer kScreenLayer = 1;

inline float ShortSide(const ControlElement& control) { return std::min(control.GetSize().x, control.GetSize().y); }
inline float LongSide(const ControlElement& control) { return std::max(control.GetSize().x, control.GetSize().y); }

template <class Control = ControlElement>
AutoRef<Control> MakeScreenRoot() {
    auto root = MakeRef<Control>();
    root->SetLayer(kScreenLayer);
    root->SetSize(ScreenSize());
    return root;
}

// A picture that fills the screen, cropped to its proportions.
inline AutoRef<Panel> MakeScreenPicture(const char* atlas, const char* id) {
    auto panel = MakeRef<Panel>();
    panel->SetSize(ScreenSize());
    panel->SetBackground(atlas, id, ScalingAspectFill);
    return panel;
}

// Reports a screen, and makes its name the category of the events that follow.
inline void TrackScreen(const char* name) {
    Tracking::SetCategory(name);
    Tracking::Track(name);
}

}  // namespace UserInterface
