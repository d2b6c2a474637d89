/*
 * Finds controls on screen by flattening the visible part of the tree under `root_`, parents
 * before children, and searching that list from its end. Picture and Text only supply the test
 * that Topmost applies.
 */
#include "support/screen_probe.h"

#include <algorithm>

#include "ui/widgets/label.h"

namespace Testing {
namespace {

using namespace UserInterface;

void CollectShown(ControlElement& control, std::vector<ControlElement*>& shown) {
    // A hidden control takes its whole subtree with it, even children that are visible themselves.
    if (!control.IsVisible()) return;
    shown.push_back(&control);
    for (const auto& child : control.Children()) CollectShown(*child, shown);
}

}  // namespace

std::vector<ControlElement*> ScreenProbe::Shown() const {
    std::vector<ControlElement*> shown;
    CollectShown(root_, shown);
    return shown;
}

ControlElement* ScreenProbe::Topmost(const std::function<bool(const Control&)>& matches) const {
    const std::vector<Control*> shown = Shown();
    // For a root with children A and B, where A has a child C, the list is root, A, C, B, and B is
    // tried first.
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const Control* each) { return matches(*each); });
    return found == shown.rend() ? nullptr : *found;
}

ControlElement* ScreenProbe::Picture(const char* atlas, const char* id) const {
    const auto wanted = MakeRef<UITextureProxy>(atlas, id);
    return Topmost([&](const Control& control) {
        const AutoRef<UITextureProxy> picture = control.GetBackground();
        // Pictures of one atlas can share a texture, so both corners of the texture area must
        // match too.
        return picture && picture->Texture() == wanted->Texture() && picture->Uv0() == wanted->Uv0() &&
               picture->Uv1() == wanted->Uv1();
    });
}

ControlElement* ScreenProbe::Text(const std::string& text) const {
    return Topmost([&](const Control& control) {
        const auto* label = dynamic_cast<const Label*>(&control);
        return label && label->GetText() == text;
    });
}

std::vector<std::string> ScreenProbe::Texts() const {
    std::vector<std::string> texts;
    for (const Label* label : All<Label>()) texts.push_back(label->GetText());
    return texts;
}

UIRect ScreenProbe::BoundsOf(const Control& control) {
    // Includes the animation offset, so the bounds follow a control while it moves.
    return {control.GetPosAbsolute() + control.GetAnimationPos(), control.GetSize()};
}

vector2d<float> ScreenProbe::CentreOf(const Control& control) {
    const UIRect bounds = BoundsOf(control);
    // A control at (10, 20) of size (100, 40) has its centre at (60, 40).
    return bounds.pos + bounds.size * 0.5f;
}

}  // namespace Testing
