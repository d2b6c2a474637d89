#include "platform/input/touch_manager.h"

#include <cmath>

#include "engine/events.h"
#include "engine/services.h"
#include "platform/display_manager.h"

using Event = s3ePointerTouchEvent;

namespace {

constexpr size_t kSpeedSamples = 3;
constexpr size_t kExpectedEventsPerFrame = 32;
// A finger that has hardly moved for this long has come to rest, and must not fling what it drags.
constexpr int kRestMs = 80;
// Less than this from one event to the next is jitter.
constexpr float kJitterPixels = 3;

std::array<Event, kMaxTouches> lastTouch;

vector2d<float> PositionOf(const Event* event) { return ToFloat(vector2d<int>{event->x, event->y}); }

vector2d<int> TouchSlop() {
    return DisplayManager::Instance() ? DisplayManager::Instance()->touchSlop : vector2d<int>{};
}

bool IsWithin(vector2d<float> offset, vector2d<float> limit) {
    return std::abs(offset.x) < limit.x && std::abs(offset.y) < limit.y;
}

Engine::TouchListener::Callback Forward(WeakRef<TouchManager> manager, Event::State state) {
    return [manager, state](std::span<const Engine::Touch> touches) {
        for (const Engine::Touch& touch : touches) {
            const vector2d<float> at = Adaptation::ScreenCoordinateFromEngine({touch.location.x, touch.location.y});
            const Event event{touch.id, state, TruncateToInt(at.x), TruncateToInt(at.y)};
            TouchManager::MultiTouchButtonCB(&event, manager);
        }
    };
}

}  // namespace

TouchManager::TouchManager() : listener_(std::make_shared<Engine::TouchListener>()) {
    for (Finger& finger : fingers_) {
        finger.speedSamples.reserve(kSpeedSamples + 1);
        finger.eventQueue.reserve(kExpectedEventsPerFrame);
    }
    listener_->onTouchesBegan = Forward(this, Event::Down);
    listener_->onTouchesMoved = Forward(this, Event::Moved);
    listener_->onTouchesEnded = Forward(this, Event::Up);
    listener_->onTouchesCancelled = listener_->onTouchesEnded;
}

TouchManager::~TouchManager() { *listener_ = {}; }

void TouchManager::SetEnabled(bool enabled) { listener_->enabled = enabled; }

bool TouchManager::IsEnabled() const { return listener_->enabled; }

int TouchManager::s3ePointerGetTouchX(int touchId) { return IsTouchId(touchId) ? lastTouch[touchId].x : 0; }

int TouchManager::s3ePointerGetTouchY(int touchId) { return IsTouchId(touchId) ? lastTouch[touchId].y : 0; }

void TouchManager::ForgetLastTouches() { lastTouch = {}; }

void TouchManager::MultiTouchButtonCB(const Event* event, const WeakRef<TouchManager>& manager) {
    if (!manager.IsAlive() || !IsTouchId(event->touchId)) return;
    Event& last = lastTouch[event->touchId];
    if (event->state == Event::Up) {
        last.state = Event::Up;
    } else {
        last = *event;
    }
    manager->updateTouch(&last);
}

void TouchManager::MultiTouchMotionCB(const Event* event, const WeakRef<TouchManager>& manager) {
    const Event moved{event->touchId, Event::Moved, event->x, event->y};
    MultiTouchButtonCB(&moved, manager);
}

void TouchManager::updateTouch(const Event* event) {
    // The release of a finger that was never seen going down still has no id.
    if (!IsTouchId(event->touchId)) return;
    std::vector<Event>& queue = fingers_[event->touchId].eventQueue;
    if (!queue.empty() && queue.back().state == event->state) queue.pop_back();
    queue.push_back(*event);
}

void TouchManager::update(int /*frameMs*/) {
    for (Finger& finger : fingers_) {
        finger.processingEvents = finger.eventQueue;
        finger.eventQueue.clear();
    }
    for (Finger& finger : fingers_) {
        for (const Event& event : finger.processingEvents) {
            const std::int64_t now = Engine::MonotonicMilliseconds();
            if (finger.touchState == &TouchManager::TouchesPreBegin) {
                finger.lastEventTime = finger.previousFrameEventTime = now;
            }
            const auto elapsedMs = static_cast<int>(now - std::exchange(finger.lastEventTime, now));
            (this->*finger.touchState)(elapsedMs, &event);
        }
    }
    for (Finger& finger : fingers_) finger.previousFrameEventTime = finger.lastEventTime;
}

void TouchManager::TouchesPreBegin(int /*elapsedMs*/, const Event* event) {
    const int id = event->touchId;
    if (event->state != Event::Down) {
        CancelTouch(id);
        return;
    }
    Finger& finger = fingers_[id];
    const vector2d<float> position = PositionOf(event);
    finger.previousPosition = position;
    if (!isResponderForTouch_({position.x, position.y, id})) return;

    finger.currentPosition = position;
    finger.speedSamples = {{position, 0}};
    finger.touchState = &TouchManager::TouchesPreMove;
    OnBeginResponder_(CurrentArg(id));
}

void TouchManager::TouchesPreMove(int elapsedMs, const Event* event) {
    const int id = event->touchId;
    Finger& finger = fingers_[id];
    finger.currentPosition = PositionOf(event);
    const bool isTap = IsWithin(finger.currentPosition - finger.previousPosition, ToFloat(TouchSlop() * 2));

    if (event->state == Event::Up) {
        if (isTap) OnClick_(CurrentArg(id));
        Resign(id);
    } else if (isTap) {
        PushTouch(finger.currentPosition, elapsedMs, id);
        OnTouchPreBegin_(CurrentArgWithSpeed(id));
    } else {
        TouchBegin(elapsedMs, event);
    }
}

void TouchManager::TouchBegin(int elapsedMs, const Event* event) {
    const int id = event->touchId;
    Finger& finger = fingers_[id];
    finger.touchState = &TouchManager::TouchMove;
    finger.previousPosition = finger.currentPosition = PositionOf(event);
    PushTouch(finger.currentPosition, elapsedMs, id);
    OnTouchBegin_(CurrentArg(id));
}

void TouchManager::TouchMove(int elapsedMs, const Event* event) {
    const int id = event->touchId;
    Finger& finger = fingers_[id];
    finger.currentPosition = PositionOf(event);
    if (event->state == Event::Up) {
        OnTouchFinish_(CurrentArgWithSpeed(id));
        Resign(id);
    } else {
        PushTouch(finger.currentPosition, elapsedMs, id);
        OnTouchMove_(CurrentArgWithSpeed(id));
    }
    finger.previousPosition = finger.currentPosition;
}

void TouchManager::Resign(int touchId) {
    OnResignResponder_(CurrentArg(touchId));
    Reset(touchId);
    fingers_[touchId].touchState = &TouchManager::TouchesPreBegin;
}

void TouchManager::CancelTouch(int touchId) {
    if (!IsTouchId(touchId)) return;
    if (fingers_[touchId].touchState == &TouchManager::TouchMove) OnTouchCancel_(CurrentArg(touchId));
    Resign(touchId);
}

void TouchManager::CancelTouch() {
    for (int id = 0; id < kMaxTouches; ++id) {
        CancelTouch(id);
        fingers_[id].eventQueue.clear();
    }
}

void TouchManager::Reset(int touchId) {
    if (!RemembersTouch(touchId)) return;
    TouchBaseResponder::Reset(touchId);
    fingers_[touchId].touchState = &TouchManager::TouchesPreBegin;
}

void TouchManager::DebugClick(vector2d<int> point) {
    const Model::TouchArg touch(static_cast<float>(point.x), static_cast<float>(point.y), 0);
    if (!isResponderForTouch_(touch)) return;
    OnClick_(touch);
    Reset(touch.touchId);
}

void TouchManager::PushTouch(vector2d<float> position, int elapsedMs, int touchId) {
    if (!IsTouchId(touchId)) return;
    std::vector<TSumatorTouches>& samples = fingers_[touchId].speedSamples;
    samples.push_back({position, elapsedMs});
    if (samples.size() > kSpeedSamples) samples.erase(samples.begin());
}

vector2d<float> TouchManager::GetSpeedOfTouch(int touchId) const {
    if (!IsTouchId(touchId) || fingers_[touchId].speedSamples.size() < 2) return {};
    const Finger& finger = fingers_[touchId];
    const std::vector<TSumatorTouches>& samples = finger.speedSamples;

    const vector2d<float> lastStep = samples.back().position - samples[samples.size() - 2].position;
    const vector2d<int> restingStep{TouchSlop().x / 3, TouchSlop().y / 4};
    const bool waited = finger.lastEventTime - finger.previousFrameEventTime >= kRestMs;
    if (waited && IsWithin(lastStep, ToFloat(restingStep))) return {};
    if (IsWithin(lastStep, {kJitterPixels, kJitterPixels})) return {};

    vector2d<float> distance;
    int ms = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].elapsedMs == 0) continue;
        distance += samples[i].position - samples[i - 1].position;
        ms += samples[i].elapsedMs + 1;
    }
    return ms == 0 ? vector2d<float>{} : distance * 1000 / static_cast<float>(ms);
}

Model::TouchArg TouchManager::CurrentArg(int touchId) const {
    const vector2d<float> position = fingers_[touchId].currentPosition;
    return {position.x, position.y, touchId};
}

Model::TouchArg TouchManager::CurrentArgWithSpeed(int touchId) const {
    Model::TouchArg touch = CurrentArg(touchId);
    const vector2d<float> speed = GetSpeedOfTouch(touchId);
    touch.speedX = speed.x;
    touch.speedY = speed.y;
    return touch;
}
