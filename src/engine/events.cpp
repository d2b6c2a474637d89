/*
 * Keeps all kinds of listeners in one list sorted by priority and hands an event to the enabled
 * ones of the matching type. Every dispatch goes through ForEach, which is what lets callbacks
 * change the list while it is being walked.
 */
#include "engine/events.h"

#include <algorithm>

namespace Engine {

void EventDispatcher::AddListener(std::shared_ptr<EventListener> listener, int priority) {
    Add({std::move(listener), priority, nullptr});
}

void EventDispatcher::AddListener(std::shared_ptr<EventListener> listener, const Node& owner) {
    Add({std::move(listener), 0, &owner});
}

void EventDispatcher::Add(Entry entry) {
    if (!entry.listener) return;
    // The upper bound puts a newcomer behind its equals: with priorities 0, 0, 5 a new 0 goes to
    // index 2, so equal priorities hear in the order they were added.
    const auto place = std::ranges::upper_bound(entries_, entry.priority, {}, &Entry::priority);
    entries_.insert(place, std::move(entry));
}

void EventDispatcher::RemoveListener(const std::shared_ptr<EventListener>& listener) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == listener; });
}

// The owner is compared by address only and never read.
void EventDispatcher::RemoveListenersOf(const Node& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == &owner; });
}

template <class Listener, class Call>
void EventDispatcher::ForEach(Call call) {
    // The copy keeps the loop valid and the listeners alive while callbacks add and remove. A
    // listener added during a dispatch first hears the next one.
    for (const Entry& entry : std::vector(entries_)) {
        auto* listener = dynamic_cast<Listener*>(entry.listener.get());
        if (!listener || !listener->enabled) continue;
        // Looks in the live list, since an earlier callback may have removed this listener after
        // the copy was made.
        if (std::ranges::find(entries_, entry.listener, &Entry::listener) != entries_.end()) call(*listener);
    }
}

void EventDispatcher::DispatchTouches(TouchPhase phase, std::span<const Touch> touches) {
    // Indexed by TouchPhase, so the order must match the enum: Ended is 2 and picks
    // onTouchesEnded.
    static constexpr TouchListener::Callback TouchListener::*kByPhase[] = {
        &TouchListener::onTouchesBegan, &TouchListener::onTouchesMoved, &TouchListener::onTouchesEnded,
        &TouchListener::onTouchesCancelled};
    ForEach<TouchListener>([&](TouchListener& listener) {
        if (const auto& callback = listener.*kByPhase[static_cast<int>(phase)]) callback(touches);
    });
}

void EventDispatcher::DispatchKey(int keyCode, bool pressed) {
    ForEach<KeyboardListener>([&](KeyboardListener& listener) {
        if (const auto& callback = pressed ? listener.onKeyPressed : listener.onKeyReleased) callback(keyCode);
    });
}

void EventDispatcher::DispatchAcceleration(const Acceleration& acceleration) {
    ForEach<AccelerationListener>([&](AccelerationListener& listener) {
        if (listener.onAcceleration) listener.onAcceleration(acceleration);
    });
}

void EventDispatcher::DispatchCustom(std::string_view eventName) {
    ForEach<CustomListener>([&](CustomListener& listener) {
        if (listener.eventName == eventName && listener.onEvent) listener.onEvent();
    });
}

}  // namespace Engine
