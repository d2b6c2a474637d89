// Input and custom events. Whoever wants them fills in a listener and adds it to the director's dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace Engine {

class Node;

inline constexpr int kKeyBack = 6;
// Every texture is lost and must be made again.
inline constexpr char kEventRendererRecreated[] = "event_renderer_recreated";

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    Vec2 location;  // y up
};

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Any callback may be left empty.
struct EventListener {
    virtual ~EventListener() = default;
    bool enabled = true;
};

struct TouchListener : EventListener {
    using Callback = std::function<void(std::span<const Touch>)>;
    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

struct KeyboardListener : EventListener {
    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;
};

struct AccelerationListener : EventListener {
    std::function<void(const Acceleration&)> onAcceleration;
};

struct CustomListener : EventListener {
    std::string eventName;
    std::function<void()> onEvent;
};

// Lower priorities hear first. A callback may add and remove listeners; a removed one is not called any more.
class EventDispatcher {
public:
    void AddListener(std::shared_ptr<EventListener> listener, int priority);
    // At priority 0, and for as long as `owner` lives.
    void AddListener(std::shared_ptr<EventListener> listener, const Node& owner);
    void RemoveListener(const std::shared_ptr<EventListener>& listener);
    void RemoveListenersOf(const Node& owner);

    void DispatchTouches(TouchPhase phase, std::span<const Touch> touches);
    void DispatchKey(int keyCode, bool pressed);
    void DispatchAcceleration(const Acceleration& acceleration);
    void DispatchCustom(std::string_view eventName);

private:
    struct Entry {
        std::shared_ptr<EventListener> listener;
        int priority;
        const Node* owner;
    };

    void Add(Entry entry);
    template <class Listener, class Call>
    void ForEach(Call call);

    std::vector<Entry> entries_;
};

}  // namespace Engine
