/*
 * Keeps achievement pop-ups in a queue made of its children. ShowNewMessage builds an item and
 * parks it above the screen; each Update moves only the oldest valid one towards its resting place
 * and drops those that have ended before it, which gives the next its turn.
 */
#include "screens/menus/messager_achievement.h"

#include <algorithm>

#include "platform/device.h"
#include "stats/game_center.h"
#include "ui/compose.h"

namespace UserInterface {
namespace {

constexpr int kTitleFontSize = 5;
constexpr int kTextFontSize = 4;
constexpr float kRestingTop = 5;
constexpr int kMsPerPixel = 5;

AutoRef<Label> AddLine(ControlElement& column, const std::string& text, int fontSize) {
    auto label = MakeLabel(text, fontSize);
    label->FontFlags(FontWordWrap);
    label->TextHorizontalAligment(TextCenter);
    label->AlignCenter();
    column.AddChild(label);
    return label;
}

void SlideDown(ControlElement& popUp, int ms) {
    const vector2d<float> position = popUp.GetPos();
    if (position.y >= kRestingTop) return;
    // Whole pixels only: 16 ms moves the pop-up by 3. The limit stops a long frame from carrying
    // it past the resting place.
    popUp.SetPos({position.x, std::min(position.y + static_cast<float>(ms / kMsPerPixel), kRestingTop)});
}

}  // namespace

void MessagerAchievementItem::ConstructMessager(const std::string& title, const std::string& text, int timeShowMs,
                                                const char* iconAtlas, const char* iconId) {
    TimeShow(timeShowMs);
    if (DeviceManager::IsiOS() && iconAtlas && iconId) {
        iconImage_ = MakeImageOfWidth(iconAtlas, iconId, 0.055f * ScreenSize().x);
        iconImage_->VerticalAlignment(VAlignmentCenter);
        AddChild(iconImage_);
    }
    const auto column = MakeColumn(DesignToPixels(1));
    column->AlignCenter();
    AddChild(column);
    titleLabel_ = AddLine(*column, title, kTitleFontSize);
    textLabel_ = AddLine(*column, text, kTextFontSize);
}

// Needs the labels, so it must follow ConstructMessager.
void MessagerAchievementItem::SetTextWidth(float width) {
    titleLabel_->SetSizeByWidth(width);
    textLabel_->SetSizeByWidth(width);
}

void MessagerAchievement::ShowNewAchievementMessage(const std::string& title, const std::string& text, int ms) {
    const auto* service = Statistics::GameCenter::Instance();
    // A null service counts as not signed in, and on other platforms the pop-up is shown in either
    // case.
    if (DeviceManager::IsAndroid() && service && service->IsAuthenticated()) return;
    ShowNewMessage(title, text, ms);
}

void MessagerAchievement::ShowNewMessage(const std::string& title, const std::string& text, int ms) {
    const auto popUp = MakeRef<MessagerAchievementItem>();
    popUp->ConstructMessager(title, text, ms, Atlas::kGameCenter, "GameCenterIcon");
    popUp->HorizontalAlignment(HAlignmentCenter);

    const auto border = MakeRef<UITextureProxy>(Atlas::kGameCenter, "GameCenterNotification");
    border->CapWidth(Style::achievementMessageBorderCapWidth);
    popUp->SetBackground(border);
    popUp->SetPadding(UIThickness(border->CapWidth() + Style::achievementMessageBorderCapWidth));
    // Wrapping at this width settles the height, so it comes before the position. With a height of
    // 60 and this control at y 20 the pop-up starts at -80, its bottom edge exactly on the
    // screen's top.
    popUp->SetTextWidth(0.75f * GetSize().x);

    // A pop-up's clock stands still while it waits above the screen.
    popUp->SetPos({0, -popUp->GetSize().y - GetPos().y});
    AddChild(popUp);
}

void MessagerAchievement::Update(int ms) {
    ControlElement::Update(ms);
    while (GetCountChildren() > 0) {
        // The reference keeps the child alive through its removal below.
        const AutoRef<ControlElement> oldest = GetChildByIndex(0);
        const auto popUp = DynamicAutoRef<MessagerItem>::cast(oldest);
        if (popUp && popUp->Valid()) return SlideDown(*popUp, ms);
        RemoveChild(oldest);
    }
}

}  // namespace UserInterface
