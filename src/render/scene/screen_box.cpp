#include "render/scene/screen_box.h"

#include <algorithm>

#include "platform/display_manager.h"
#include "render/isometry_graphic_engine.h"

namespace {

// Where a stretch must start to lie within [0, limit). If it is too long for that, its end stays inside.
template <class T>
T SlideInside(T start, int length, int limit) {
    return std::min(std::max(start, T{0}), static_cast<T>(limit - length));
}

}  // namespace

void ScreenBox::Calculate() {
    const vector2d<int> corner = RoundHalfAway(origin + ToFloat(drag)) - PinchGrowth() / 2;
    left = SlideInside(corner.x, viewWidth, owner_.MapSize().x);
    top = SlideInside(corner.y, viewHeight, owner_.MapSize().y);
    right = left + viewWidth;
    bottom = top + viewHeight;
}

void ScreenBox::CommitScalingChanges() {
    AddDelta(-ToFloat(PinchGrowth()) / 2);
    SetScaling(1);
}

void ScreenBox::SetScaling(float ratio) {
    zoomRatio = ratio;
    TakeViewSize();
}

void ScreenBox::LowerLeft(const vector2d<int>& corner) {
    origin = ToFloat(corner);
    TakeViewSize();
}

void ScreenBox::AddDelta(const vector2d<float>& delta) {
    origin.x = SlideInside(origin.x + delta.x, viewWidth, owner_.MapSize().x);
    origin.y = SlideInside(origin.y + delta.y, viewHeight, owner_.MapSize().y);
    Calculate();
}

void ScreenBox::CalculateScreenRecrangle(vector2d<int>& start, vector2d<int>& end) const {
    const vector2d<int> size = end - start;
    start = {SlideInside(start.x, size.x, owner_.MapSize().x), SlideInside(start.y, size.y, owner_.MapSize().y)};
    end = start + size;
}

void ScreenBox::TakeViewSize() {
    viewWidth = DisplayManager::Instance()->viewWidth;
    viewHeight = DisplayManager::Instance()->viewHeight;
    Calculate();
}

// The pixels that the pinch in progress adds to the view; half of them go to each side.
vector2d<int> ScreenBox::PinchGrowth() const {
    const vector2d<int> view{viewWidth, viewHeight};
    return RoundHalfAway(ToFloat(view) * zoomRatio) - view;
}
