/*
 * Builds a message out of child controls in a row and runs its clock. ConstructMessager fills the
 * row, and UpdateElement then counts the time, fades the item and finally marks it invalid.
 */
#include "ui/widgets/messager_item.h"

#include "ui/compose.h"

namespace UserInterface {
namespace {

constexpr float kSpacing = 5;  // design units
constexpr float kIconShareOfScreenWidth = 0.04f;
constexpr float kFadeStart = 0.8f;  // of the show time

}  // namespace

MessagerItem::MessagerItem() {
    SetSizeToContent(true);
    SetLayout(MakeRef<LayoutHotizontal>(kSpacing, true));
}

void MessagerItem::ConstructMessager(const std::string& title, const std::string& text, int timeShowMs,
                                     const char* iconAtlas, const char* iconId) {
    timeShowMs_ = timeShowMs;
    if (iconAtlas && iconId) {
        iconImage_ = MakeImageOfWidth(iconAtlas, iconId, kIconShareOfScreenWidth * ScreenSize().x);
        AddChild(iconImage_);
    }
    titleLabel_ = MakeRef<Label>();
    titleLabel_->VerticalAlignment(VAlignmentCenter);
    titleLabel_->SetSizeToContent(true);
    AddChild(titleLabel_);
    titleLabel_->SetText(title);
    // The text is dropped unless a derived class has created this label beforehand.
    if (textLabel_) textLabel_->SetText(text);
}

void MessagerItem::UpdateElement(int ms) {
    Panel::UpdateElement(ms);
    const bool hasSlidIn = GetPos().x >= 0 && GetPos().y >= 0;
    if (!hasSlidIn) return;

    shownMs_ += ms;
    // Leaving here also keeps a show time of 0 away from the division below.
    if (shownMs_ >= timeShowMs_) {
        valid_ = false;
        return;
    }
    const float age = static_cast<float>(shownMs_) / static_cast<float>(timeShowMs_);
    // With 5000 ms to show, fading starts at 4000 ms, and at 4500 ms the transparency is 0.5.
    if (age >= kFadeStart) SetTransparency((age - kFadeStart) / (1 - kFadeStart));
}

}  // namespace UserInterface
