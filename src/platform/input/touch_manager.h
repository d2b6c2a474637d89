// The root of the touch responder tree. It queues the engine's touches and replays them once a frame, telling taps
// from drags and measuring the finger's speed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "core/vector.h"
#include "platform/input/touch_base_responder.h"

namespace Engine {
struct TouchListener;
}

// In screen pixels, with y growing downwards.
struct s3ePointerTouchEvent {
    enum State { Up, Down, Moved };

    int touchId = -1;
    State state = Up;
    int x = 0;
    int y = 0;
};

class TouchManager : public SingletonBase<TouchManager>, public TouchBaseResponder {
public:
    TouchManager();
    ~TouchManager() override;

    // Start-up adds it to the engine's dispatcher.
    const std::shared_ptr<Engine::TouchListener>& Listener() const { return listener_; }
    // While off, the engine's touches are lost.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    // Sends the queued events down the tree.
    void update(int frameMs);
    // Ends one touch at once; or all of them, dropping what is queued.
    void CancelTouch(int touchId);
    void CancelTouch();
    using TouchBaseResponder::Reset;
    void Reset(int touchId) override;

    // Pixels per second.
    vector2d<float> GetSpeedOfTouch(int touchId) const;
    // Where the finger was last seen; 0 for what is no touch id.
    static int s3ePointerGetTouchX(int touchId);
    static int s3ePointerGetTouchY(int touchId);
    static void ForgetLastTouches();

    // Where every event of the engine comes in. A release takes the position of the event before it.
    static void MultiTouchButtonCB(const s3ePointerTouchEvent* event, const WeakRef<TouchManager>& manager);
    static void MultiTouchMotionCB(const s3ePointerTouchEvent* event, const WeakRef<TouchManager>& manager);
    // Queues an event, in place of the last one if that is of the same kind.
    void updateTouch(const s3ePointerTouchEvent* event);

    // Clicks whatever claims the point, at once.
    void DebugClick(vector2d<int> point);
    // Adds a sample for the speed.
    void PushTouch(vector2d<float> position, int elapsedMs, int touchId);
    static bool IsInvalidPointer(const s3ePointerTouchEvent* event) { return event->state == s3ePointerTouchEvent::Up; }

private:
    using State = void (TouchManager::*)(int elapsedMs, const s3ePointerTouchEvent* event);

    // Idle; down but still within the tolerance; leaving it; dragging.
    void TouchesPreBegin(int elapsedMs, const s3ePointerTouchEvent* event);
    void TouchesPreMove(int elapsedMs, const s3ePointerTouchEvent* event);
    void TouchBegin(int elapsedMs, const s3ePointerTouchEvent* event);
    void TouchMove(int elapsedMs, const s3ePointerTouchEvent* event);

    Model::TouchArg CurrentArg(int touchId) const;
    Model::TouchArg CurrentArgWithSpeed(int touchId) const;
    void Resign(int touchId);

    struct TSumatorTouches {
        vector2d<float> position;
        int elapsedMs;
    };

    struct Finger {
        State touchState = &TouchManager::TouchesPreBegin;
        // Where it went down or, while dragging, where it was one event ago.
        vector2d<float> previousPosition;
        vector2d<float> currentPosition;
        std::vector<TSumatorTouches> speedSamples;
        std::vector<s3ePointerTouchEvent> processingEvents;
        std::vector<s3ePointerTouchEvent> eventQueue;
        std::int64_t lastEventTime = 0;
        std::int64_t previousFrameEventTime = 0;
    };

    std::array<Finger, kMaxTouches> fingers_;
    std::shared_ptr<Engine::TouchListener> listener_;
};
