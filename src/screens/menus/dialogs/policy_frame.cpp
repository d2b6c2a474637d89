/*
 * Makes the nested pieces of a policy panel: a root as large as the view, a framed column centred
 * in it, and the labels that the caller puts into that column. Each builder of a container also
 * adds it to its parent, while the two label builders leave adding to the caller.
 */
#include "screens/menus/dialogs/policy_frame.h"

#include "platform/display_manager.h"
#include "screens/common/dialog_frame.h"
#include "ui/caption.h"
#include "ui/compose.h"

namespace UserInterface {

float PolicyFramePadding() { return DisplayManager::IsPadScreen() ? 20 : 10; }

AutoRef<Panel> AddPolicyRoot(ControlElement& view) {
    auto root = MakeRef<Panel>();
    // The view needs its size before this call; after a resize the caller has to build a new root.
    root->SetSize(view.GetSize());
    root->AlignCenter();
    view.AddChild(root);
    return root;
}

AutoRef<Panel> AddPolicyFrame(Panel& root, float padding, float spacing) {
    auto frame = MakeColumn(spacing);
    SetFrame(*frame, Atlas::kAgeConsentView, "BorderBackgroundForPolicy");
    frame->SetPadding(UIThickness(padding));
    frame->AlignCenter();
    root.AddChild(frame);
    return frame;
}

AutoRef<Label> MakePolicyHeading(const ControlElement& view, const std::string& text, float height, float margin) {
    // On a view 400 wide the heading gets at most 340.
    auto heading = MakeCaption(text, height, view.GetSize().x * 0.85f, Style::defaultLabelAgeQuestionColor);
    heading->Margin(UIThickness(margin), true);
    return heading;
}

AutoRef<Label> MakeLegalText(const std::string& text, int fontSize, float width) {
    auto label = MakeFlatLabel(text, fontSize, Style::defaultLabelAgeTermsTextColor);
    WrapText(*label, width);
    return label;
}

}  // namespace UserInterface
