// The engine's centre: it holds the host's back ends, the view's size and the stack of scenes, and runs one frame
// whenever the host says so. The host creates it, and there is one at a time.
#pragma once

#include <optional>

#include "engine/backends.h"
#include "engine/events.h"
#include "engine/files.h"
#include "engine/scheduler.h"

namespace Engine {

class Scene;
namespace Java {
class Environment;
}

class Director {
public:
    Director(Backends backends, Files files, Size frameSize);
    // Destroys the scenes first, while every service still works.
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Null while there is none.
    static Director* Instance() { return instance; }

    const Backends& GetBackends() const { return backends_; }
    Files& GetFiles() { return files_; }
    const Files& GetFiles() const { return files_; }
    EventDispatcher& GetEvents() { return events_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Java::Environment& GetJava() { return *java_; }

    // The screen as the game is told of it. A host whose window has another size scales the picture.
    Size FrameSize() const { return frameSize_; }
    void SetFrameSize(Size size) { frameSize_ = size; }
    // The space the game draws in; all of it is visible, with borders where the frame has another shape.
    Size DesignSize() const { return designSize_; }
    void SetDesignSize(Size size) { designSize_ = size; }
    Rect VisibleArea() const { return {{}, designSize_}; }
    // Where the design area lies in the frame, in frame pixels.
    Rect Viewport() const;

    // A scene that has left the stack is destroyed at the start of the next frame, before any update.
    void RunScene(std::shared_ptr<Scene> scene);
    void PushScene(std::shared_ptr<Scene> scene) { scenes_.push_back(std::move(scene)); }
    void PopScene();
    Scene* RunningScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

    // A paused director draws, but runs neither updates nor timers.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    // Without animation it does not draw either.
    void StopAnimation() { animating_ = false; }
    void StartAnimation();
    bool IsAnimating() const { return animating_; }
    // The time from frame to frame that the host should keep.
    float AnimationInterval() const { return animationInterval_; }
    void SetAnimationInterval(float seconds) { animationInterval_ = seconds; }

    // Delivers the Java and HTTP callbacks (whether paused or not), updates, and draws.
    void Frame();

    // Tells everyone that the graphics context is a new one.
    void RendererRecreated();
    // Counts those calls: a texture made under another generation is gone.
    int GraphicsGeneration() const { return graphicsGeneration_; }

private:
    float SecondsSinceLastFrame();

    static inline Director* instance = nullptr;

    Backends backends_;
    Files files_;
    EventDispatcher events_;
    Scheduler scheduler_;
    std::unique_ptr<Java::Environment> java_;

    Size frameSize_;
    Size designSize_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    std::shared_ptr<Scene> shownScene_;

    bool paused_ = false;
    bool animating_ = true;
    float animationInterval_ = 1.0f / 60;
    std::optional<int64_t> lastFrameMicroseconds_;
    int graphicsGeneration_ = 0;
};

// The largest rectangle of `content`'s shape, centred in `frame`.
Rect Letterbox(Size content, Size frame);

}  // namespace Engine
