// Moving the window: one finger drags it and lets it glide on, two pinch it, and building near an edge pulls it along.
#include <cmath>

#include "render/isometry_graphic_engine.h"
#include "render/water/wave_engine.h"

using Model::TouchArg;

namespace {

constexpr int kReleaseGlideMs = 1000;
constexpr int kEdgeGlideMs = 2000;
constexpr int kBrakingMs = 500;
constexpr float kMsPerSecond = 1000;
// The view glides on this many times slower than the finger left it.
constexpr float kReleaseSlowing = 8;
constexpr float kRestingSpeed = 0.001f;
// Two fingers on one spot zoom all the way out.
constexpr float kFullyPinched = 1e10f;

float Distance(const TouchArg& a, const TouchArg& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TouchArg Moved(TouchArg touch, vector2d<int> by) {
    touch.x += static_cast<float>(by.x);
    touch.y += static_cast<float>(by.y);
    return touch;
}

}  // namespace

void IsometryGraphicEngine::update(int ms) {
    if (glide_.remainingMs > 0) {
        const auto elapsed = static_cast<float>(ms);
        glide_.remainingMs -= ms;
        glide_.velocity += (glide_.targetVelocity - glide_.velocity) * elapsed / static_cast<float>(glide_.durationMs);
        screenBox_.AddDelta(glide_.velocity * elapsed / kMsPerSecond);
    }
    water_->update(ms);
}

int IsometryGraphicEngine::CornerAnimationPoint(const vector2d<int>& point) {
    const vector2d<float> offset = ToFloat(point - GetCenterPosition());
    if (offset == vector2d<float>{}) {
        glide_.targetVelocity = {};
        glide_.durationMs = kBrakingMs;
    } else {
        const vector2d<float> way = offset / fastSquareRoot(offset.x * offset.x + offset.y * offset.y);
        // Of the current speed, all is kept straight ahead, half of it sideways and none of it backwards.
        float speed = std::hypot(glide_.velocity.x, glide_.velocity.y);
        if (speed > kRestingSpeed) speed *= ((glide_.velocity.x * way.x + glide_.velocity.y * way.y) / speed + 1) / 2;
        glide_.velocity = way * speed;

        const int topSpeed = screenBox_.Window().Width() * 3 / 2;
        glide_.targetVelocity = way * static_cast<float>(topSpeed);
        glide_.durationMs = kEdgeGlideMs;
    }
    glide_.remainingMs = glide_.durationMs;
    return glide_.durationMs;
}

void IsometryGraphicEngine::ResetAnimation() { glide_ = {}; }

void IsometryGraphicEngine::OnBeginResponder(const TouchArg& touch) {
    ScreenBox::Finger& first = screenBox_.first;
    if (IsFirstTouch(touch)) {
        first.Begin(touch);
        screenBox_.second.Lift();
    } else if (screenBox_.second.IsDown()) {
        return;
    } else {
        // The drag so far is kept, and the pinch starts from where the first finger now is.
        OnTouchFinish(first.now);
        first.start = first.now;
        screenBox_.second.Begin(touch);
    }
    ResetAnimation();
}

void IsometryGraphicEngine::OnTouchBegin(const TouchArg& touch) {
    if (ScreenBox::Finger* finger = screenBox_.FingerOf(touch)) finger->Begin(touch);
}

void IsometryGraphicEngine::OnTouchMove(const TouchArg& touch) {
    ScreenBox::Finger* finger = screenBox_.FingerOf(touch);
    if (!finger) return;
    finger->now = touch;

    if (screenBox_.second.IsDown()) {
        CalculateScalingFactor(false);
    } else if (DidDragStartOnView()) {
        screenBox_.drag = DragOffset(touch);
        screenBox_.Calculate();
    }
}

void IsometryGraphicEngine::OnTouchFinish(const TouchArg& touch) {
    ScreenBox::Finger* finger = screenBox_.FingerOf(touch);
    if (!finger) return;

    if (screenBox_.second.IsDown()) {
        finger->now = touch;
        CalculateScalingFactor(true);
        // The finger that stays down drags on from where it is.
        const ScreenBox::Finger& staying = finger == &screenBox_.first ? screenBox_.second : screenBox_.first;
        screenBox_.first.Begin(staying.now);
        screenBox_.second.Lift();
        return;
    }

    glide_ = {.velocity = vector2d<float>{-touch.speedX, -touch.speedY} / kReleaseSlowing * zoomScale_,
              .remainingMs = kReleaseGlideMs,
              .durationMs = kReleaseGlideMs};
    if (!DidDragStartOnView()) return;
    screenBox_.drag = {};
    screenBox_.AddDelta(DragOffset(touch));
}

void IsometryGraphicEngine::OnTouchCancel(const TouchArg& touch) {
    OnTouchFinish(touch);
    screenBox_.second.Lift();
    ResetAnimation();
}

// Spreading the fingers gives a factor below 1: a smaller view, and so a closer one.
void IsometryGraphicEngine::CalculateScalingFactor(bool commit) {
    const float atStart = Distance(screenBox_.first.start, screenBox_.second.start);
    const float now = Distance(screenBox_.first.now, screenBox_.second.now);
    DisplayManager::Instance()->ChangeScale(now > 0 ? atStart / now : kFullyPinched, commit);
}

bool IsometryGraphicEngine::DidDragStartOnView() const {
    const PixelRect window = screenBox_.Window();
    const vector2d<float> size = ToFloat(ToScreenPixels({window.Width(), window.Height()}));
    return screenBox_.first.start.x < size.x && screenBox_.first.start.y < size.y;
}

// A drag across the whole screen covers all that the view can scroll, times the drag factor and the zoom.
vector2d<int> IsometryGraphicEngine::DragOffset(const TouchArg& touch) const {
    const auto along = [factor = dragFactor_ * zoomScale_](float dragged, int scrollRange, int screenSize) {
        return RoundHalfAway(factor * std::trunc(dragged) * static_cast<float>(scrollRange) /
                             static_cast<float>(screenSize));
    };
    const DisplayManager& display = *DisplayManager::Instance();
    const TouchArg& start = screenBox_.first.start;
    return {along(start.x - touch.x, mapSize_.x - display.viewWidth, display.uiWidth),
            along(start.y - touch.y, mapSize_.y - display.viewHeight, display.uiHeight)};
}

TouchArg IsometryGraphicEngine::GetTouch(WeakRef<TouchBaseResponder> from, TouchArg touch) {
    return ConvertFromLocalArg(TouchBaseResponder::GetTouch(std::move(from), std::move(touch)));
}

bool IsometryGraphicEngine::isResponderForTouch(const TouchArg& touch) {
    const DisplayManager& display = *DisplayManager::Instance();
    return touch.x >= 0 && touch.x < static_cast<float>(display.uiWidth) && touch.y >= 0 &&
           touch.y < static_cast<float>(display.uiHeight);
}

TouchArg IsometryGraphicEngine::ConvertToLocalArg(const TouchArg& touch) { return Moved(touch, -ViewCorner()); }

TouchArg IsometryGraphicEngine::ConvertFromLocalArg(const TouchArg& touch) { return Moved(touch, ViewCorner()); }
