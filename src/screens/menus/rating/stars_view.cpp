/*
 * Lays out a row of star pictures and turns the horizontal position of a touch into a count. Each
 * touch handler lets the base class act first and then calls handleTouch, which repaints the row
 * and reports through onChange_. No count is stored here, so the listener has to keep it.
 */
#include "screens/menus/rating/stars_view.h"

#include "ui/compose.h"

namespace UserInterface {
namespace {

constexpr int kStarCount = 5;
// Ends the shrinking in SetSize even when the row can never fit, for example in a width of 0.
constexpr float kMinStarHeight = 2;

}  // namespace

// The row has to exist before the first SetSize, which measures and resizes it.
StarsView::StarsView(std::function<void(int)> onChange) : onChange_(std::move(onChange)) { BuildView(); }

void StarsView::BuildView() {
    container_ = MakeRow(DesignToPixels(5));
    container_->AlignCenter();
    container_->touchThrough = true;
    for (int i = 0; i < kStarCount; ++i) {
        const auto star = MakeRef<ControlElement>();
        star->SetBackground(Atlas::kRateUs, "StarEmpty");
        star->touchThrough = true;
        container_->AddChild(star);
    }
    AddChild(container_);
}

void StarsView::SetSize(const vector2d<float>& size, bool invalidate) {
    ControlElement::SetSize(size, invalidate);
    container_->RemoveFromSuperView(false);
    SetStarHeight(GetSize().y);
    // Shrinks by one pixel until the row is narrower than the control. With square stars and four
    // gaps of 5, a width of 300 and a height of 60, the row measures 320, then 315, and the loop
    // stops at height 55 with 295.
    float height = container_->GetSize().y;
    while (container_->GetSize().x >= GetSize().x && height > kMinStarHeight) SetStarHeight(--height);
    AddChild(container_);
}

void StarsView::SetStarHeight(float height) {
    for (const auto& star : container_->Children()) star->SetSizeByHeight(height);
}

// A star is filled once the touch reaches its left edge. With edges at 0, 45, 90, 135 and 180, x =
// 100 fills three, a negative x none, and anything from 180 on all five.
void StarsView::handleTouch(const Model::TouchArg& touch) {
    const float x = container_->GetTouch(this, touch).x;
    int count = 0;
    for (const auto& star : container_->Children()) {
        const bool filled = x >= star->GetPos().x;
        star->SetBackground(MakeRef<UITextureProxy>(Atlas::kRateUs, filled ? "StarFilled" : "StarEmpty"));
        if (filled) ++count;
    }
    onChange_(count);
}

void StarsView::OnTouchBegin(const Model::TouchArg& touch) {
    ControlElement::OnTouchBegin(touch);
    handleTouch(touch);
}

void StarsView::OnTouchFinish(const Model::TouchArg& touch) {
    ControlElement::OnTouchFinish(touch);
    handleTouch(touch);
}

void StarsView::OnTouchMove(const Model::TouchArg& touch) {
    ControlElement::OnTouchMove(touch);
    handleTouch(touch);
}

void StarsView::OnClick(const Model::TouchArg& touch) {
    ControlElement::OnClick(touch);
    handleTouch(touch);
}

void StarsView::OnBeginResponder(const Model::TouchArg& touch) {
    ControlElement::OnBeginResponder(touch);
    handleTouch(touch);
}

void StarsView::OnResignResponder(const Model::TouchArg& touch) {
    ControlElement::OnResignResponder(touch);
    handleTouch(touch);
}

}  // namespace UserInterface
