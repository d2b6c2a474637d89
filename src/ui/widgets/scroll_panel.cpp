/*
 * Shifts everything inside a panel by one offset, the sum of the settled scroll position and the
 * drag in progress. Drawing and absolute positions subtract that offset, and touches on their way
 * to the children add it, so these overrides have to change together. The offset moves by direct
 * setting, by an animation that Update advances, or by a touch drag that is settled when the touch
 * ends.
 */
#include "ui/widgets/scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/display_manager.h"
#include "ui/drawing/graphics.h"

namespace UserInterface {
namespace {

constexpr float kStandardSpeed = 450;  // view pixels per second
constexpr float kStandstill = 1e-6f;

float SpeedTowards(float from, float to) { return to > from ? kStandardSpeed : to < from ? -kStandardSpeed : 0; }

// Content of 1000 in a panel of 300 scrolls from 0 to 700; content smaller than the panel stays at
// 0.
float Clamped(float scroll, float extent, float size) {
    return std::clamp(scroll, 0.0f, std::max(extent - size, 0.0f));
}

// Moves along one axis, and answers whether that axis is done.
bool Advance(float& position, float speed, float target, int ms) {
    // At a speed of 450, 16 ms move the position by 7.2.
    position += static_cast<float>(ms) * speed / 1000;
    // An axis without speed counts as done, so that it cannot hold up the other one.
    if (std::abs(speed) < kStandstill) return true;
    const bool arrived = speed > 0 ? position >= target : position <= target;
    // Takes back the overshoot. An axis that arrives first keeps its speed, and is put back here
    // on each update until the other has arrived too.
    if (arrived) position = target;
    return arrived;
}

}  // namespace

void ScrollPanel::SetScrollPosition(vector2d<float> position) {
    const vector2d<float> extent = GetRealSize();
    scrollPos_ = {Clamped(position.x, extent.x, GetSize().x), Clamped(position.y, extent.y, GetSize().y)};
}

void ScrollPanel::SetAnimateScrollPosition(vector2d<float> target) {
    target_ = target;
    SetScrollStep({SpeedTowards(scrollPos_.x, target.x), SpeedTowards(scrollPos_.y, target.y)});
}

// The other axis gets its present position as target, and so a speed of 0.
void ScrollPanel::StartScrollLeft() { SetAnimateScrollPosition({0, scrollPos_.y}); }

void ScrollPanel::StartScrollRight() { SetAnimateScrollPosition({GetRealSize().x, scrollPos_.y}); }

void ScrollPanel::StartScrollUp() { SetAnimateScrollPosition({scrollPos_.x, 0}); }

void ScrollPanel::StartScrollDown() { SetAnimateScrollPosition({scrollPos_.x, GetRealSize().y}); }

// Converts from view pixels to interface units, each axis by its own ratio: where the interface is
// twice as wide as the view, 450 becomes 900.
void ScrollPanel::SetScrollStep(vector2d<float> speed) {
    const DisplayManager& display = *DisplayManager::Instance();
    velocity_ = {speed.x * static_cast<float>(display.uiWidth) * display.invViewWidth,
                 speed.y * static_cast<float>(display.uiHeight) * display.invViewHeight};
}

void ScrollPanel::IsTouchScrollable(bool scrollable) {
    touchScrollable_ = scrollable;
    // Once scrolling by touch is off, IsDragging is false and the end of the touch would no longer
    // clear the offset.
    if (!scrollable) dragOffset_ = {0, 0};
}

void ScrollPanel::Update(int ms) {
    // Scrolls before the base update, which thus already sees the new offset.
    if (velocity_ != vector2d<float>{0, 0}) Scroll(ms);
    Panel::Update(ms);
}

void ScrollPanel::Scroll(int ms) {
    vector2d<float> position = GetScrollPosition();
    const bool arrivedX = Advance(position.x, velocity_.x, target_.x, ms);
    const bool arrivedY = Advance(position.y, velocity_.y, target_.y, ms);
    if (arrivedX && arrivedY) {
        position = target_;
        StopScroll();
    }
    SetScrollPosition(position);
}

UIGraphics ScrollPanel::GetGraphics(const UIGraphics& parent) const {
    UIGraphics graphics = Panel::GetGraphics(parent);
    graphics.MoveTransform(-GetScrollPosition());
    return graphics;
}

vector2d<float> ScrollPanel::GetPosAbsoluteImplement() const {
    return Panel::GetPosAbsoluteImplement() - GetScrollPosition();
}

Model::TouchArg ScrollPanel::ConvertToLocalArg(const Model::TouchArg& touch) {
    return Moved(Panel::ConvertToLocalArg(touch), GetScrollPosition());
}

Model::TouchArg ScrollPanel::ConvertFromLocalArg(const Model::TouchArg& touch) {
    return Moved(Panel::ConvertFromLocalArg(touch), -GetScrollPosition());
}

// Shifts the touch by the same amount as GetPosAbsoluteImplement shifts the panel's position.
bool ScrollPanel::isResponderForTouch(const Model::TouchArg& touch) {
    return Panel::isResponderForTouch(Moved(touch, -GetScrollPosition()));
}

// One touch drags at a time: the one that began last, as OnTouchBegin overwrites the id and the
// start.
bool ScrollPanel::IsDragging(const Model::TouchArg& touch) const {
    return touchScrollable_ && touch.touchId == dragTouchId_;
}

void ScrollPanel::OnTouchBegin(const Model::TouchArg& touch) {
    Panel::OnTouchBegin(touch);
    if (!touchScrollable_) return;
    dragStart_ = PointOf(touch);
    dragTouchId_ = touch.touchId;
}

void ScrollPanel::OnTouchMove(const Model::TouchArg& touch) {
    Panel::OnTouchMove(touch);
    if (IsDragging(touch)) dragOffset_ = PointOf(touch) - dragStart_;
}

void ScrollPanel::OnTouchFinish(const Model::TouchArg& touch) {
    if (!IsDragging(touch)) return;
    // Folds the drag into the settled position, which also brings it back into range, as the drag
    // offset itself is not clamped. Clearing the offset first would lose the drag.
    SetScrollPosition(GetScrollPosition());
    dragOffset_ = {0, 0};
}

void ScrollPanel::OnTouchCancel(const Model::TouchArg& touch) {
    Panel::OnTouchCancel(touch);
    // A cancelled drag is dropped, and the panel returns to its settled position.
    if (IsDragging(touch)) dragOffset_ = {0, 0};
}

}  // namespace UserInterface
