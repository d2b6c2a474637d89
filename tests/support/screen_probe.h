// Finds things on screen the way a player would name them: by their picture or their text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control_element.h"

namespace Testing {

// Sees only the controls that are shown, and of several matches the topmost.
class ScreenProbe {
public:
    using Control = UserInterface::ControlElement;

    explicit ScreenProbe(Control& root) : root_(root) {}

    // These give null when there is no such control.
    Control* Picture(const char* atlas, const char* id) const;
    Control* Text(const std::string& text) const;
    template <class T>
    T* Find() const {
        const std::vector<T*> all = All<T>();
        return all.empty() ? nullptr : all.back();
    }

    // In drawing order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (Control* control : Shown()) {
            if (auto* match = dynamic_cast<T*>(control)) found.push_back(match);
        }
        return found;
    }
    std::vector<std::string> Texts() const;

    // In screen pixels.
    static UserInterface::UIRect BoundsOf(const Control& control);
    static vector2d<float> CentreOf(const Control& control);

private:
    std::vector<Control*> Shown() const;
    Control* Topmost(const std::function<bool(const Control&)>& matches) const;

    Control& root_;
};

}  // namespace Testing
