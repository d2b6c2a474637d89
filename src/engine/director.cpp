/*
 * Runs the game frame by frame: queued Java calls and HTTP completions first, then timers and the
 * scene tree, then drawing. The stack owns the scenes, while shownScene_ keeps a second reference
 * to the one on show, so a scene popped by its own callback outlives that callback.
 */
#include "engine/director.h"

#include <algorithm>
#include <cassert>

#include "engine/java.h"
#include "engine/node.h"

namespace Engine {

Director::Director(Backends backends, Files files, Size frameSize)
    : backends_(backends),
      files_(std::move(files)),
      java_(std::make_unique<Java::Environment>()),
      frameSize_(frameSize),
      designSize_(frameSize) {
    assert(!instance);
    instance = this;
}

Director::~Director() {
    while (!scenes_.empty()) PopScene();
    // Goes before instance is cleared, so that a scene destroyed here can still reach the
    // director.
    shownScene_.reset();
    instance = nullptr;
}

Rect Director::Viewport() const { return Letterbox(designSize_, frameSize_); }

void Director::RunScene(std::shared_ptr<Scene> scene) {
    PushScene(std::move(scene));
    StartAnimation();
}

void Director::PopScene() {
    if (scenes_.empty()) return;
    // Held until the function returns, so that a scene destroyed here already finds itself off the
    // stack.
    const auto scene = std::move(scenes_.back());
    scenes_.pop_back();
}

void Director::StartAnimation() {
    animating_ = true;
    lastFrameMicroseconds_.reset();  // the time away is no frame time
}

void Director::Frame() {
    java_->DeliverNativeCalls();
    backends_.http.Poll();
    if (!animating_) return;

    shownScene_ = scenes_.empty() ? nullptr : scenes_.back();
    // Measured while paused too, so that the first update after Resume() gets one frame's time and
    // not the whole pause.
    const float seconds = SecondsSinceLastFrame();
    if (!paused_) {
        scheduler_.Update(seconds);
        if (shownScene_) shownScene_->UpdateTree(seconds);
    }
    backends_.graphics.BeginFrame(designSize_);
    if (shownScene_) shownScene_->Visit(backends_.graphics);
}

float Director::SecondsSinceLastFrame() {
    const int64_t now = backends_.clock.MonotonicMicroseconds();
    // The first frame after StartAnimation() has no predecessor and counts as 0 seconds.
    const int64_t elapsed = now - lastFrameMicroseconds_.value_or(now);
    lastFrameMicroseconds_ = now;
    return static_cast<float>(elapsed) / 1e6f;
}

void Director::RendererRecreated() {
    // Raised before the event, so that listeners see the new generation.
    ++graphicsGeneration_;
    events_.DispatchCustom(kEventRendererRecreated);
}

Rect Letterbox(Size content, Size frame) {
    if (content.width <= 0 || content.height <= 0) return {{}, frame};
    // The tighter side decides: content 100 x 50 in a frame of 200 x 200 gives min(2, 4) = 2,
    // hence 200 x 100 at (0, 50).
    const float scale = std::min(frame.width / content.width, frame.height / content.height);
    const Size size{content.width * scale, content.height * scale};
    return {{(frame.width - size.width) / 2, (frame.height - size.height) / 2}, size};
}

}  // namespace Engine
