/*
 * Turns SDL's mouse and finger events into touches with small ids. Handle works out the pointer
 * and its place on the picture, Track finds or claims a slot in contacts_, and Send dispatches the
 * touch with the slot's index as its id. A slot is held from press to release or cancellation, and
 * events of a pointer without one are dropped.
 */
#include "desktop/pointer_input.h"

#include <algorithm>

#include "engine/director.h"

namespace Desktop {
namespace {

using Engine::TouchPhase;

// A point on the borders counts as the nearest point of the picture.
Engine::Vec2 ToDesign(float x, float y, Engine::Size windowSize, Engine::Size designSize) {
    const auto [origin, size] = Engine::Letterbox(designSize, windowSize);
    // The lower bound of 1 avoids dividing by zero when the window has no area. For a 1280x720
    // design in a 2560x1440 window the scale is 0.5, so (200, 100) becomes (100, 670).
    const float scale = designSize.width / std::max(size.width, 1.0f);
    const float across = std::clamp((x - origin.x) * scale, 0.0f, designSize.width - 1);
    const float down = std::clamp((y - origin.y) * scale, 0.0f, designSize.height - 1);
    // SDL counts y downwards and the design upwards, hence the flip.
    return {across, designSize.height - down};
}

// A track pad has fingers too, but they move the mouse and are nowhere on the picture.
bool IsOnScreen(const SDL_TouchFingerEvent& finger) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
    return finger.touchId != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void PointerInput::Handle(const SDL_Event& event, Engine::Size windowSize, Engine::Size designSize) {
    const auto mouse = [&](Uint32 which, TouchPhase phase, int x, int y) {
        // SDL can make up mouse events from fingers; the finger's own events are already tracked.
        if (which == SDL_TOUCH_MOUSEID) return;
        const auto location = ToDesign(static_cast<float>(x), static_cast<float>(y), windowSize, designSize);
        Track({SDL_MOUSE_TOUCHID, 0}, phase, location);
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(event.button.which, phase, event.button.x, event.button.y);
    };
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (!IsOnScreen(touch)) return;
        // SDL gives finger positions as fractions of the window: 0.25 across 1280 is 320.
        Track({touch.touchId, touch.fingerId}, phase,
              ToDesign(touch.x * windowSize.width, touch.y * windowSize.height, windowSize, designSize));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    // Motion arrives with no button held too; Track drops it, as the mouse then has no contact.
    case SDL_MOUSEMOTION: return mouse(event.motion.which, TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    }
}

// A second press of a held pointer is ignored. When all slots are taken, a new press finds none,
// and its moves and release are dropped with it.
void PointerInput::Track(Pointer pointer, TouchPhase phase, Engine::Vec2 location) {
    auto contact = std::ranges::find_if(contacts_, [&](const auto& held) { return held && held->pointer == pointer; });
    if (phase == TouchPhase::Began) {
        if (contact != contacts_.end()) return;
        contact = std::ranges::find_if(contacts_, [](const auto& held) { return !held; });
    }
    if (contact == contacts_.end()) return;

    *contact = Contact{pointer, location};
    Send(static_cast<int>(contact - contacts_.begin()), phase);
}

// Each contact ends at its last known place. Its slot is emptied, so a release that does arrive
// later is ignored.
void PointerInput::CancelAll() {
    for (int id = 0; id < kTouchIds; ++id) {
        if (contacts_[id]) Send(id, TouchPhase::Cancelled);
    }
}

void PointerInput::Send(int id, TouchPhase phase) {
    // The location is copied before the reset destroys the contact. The slot is already free when
    // the listeners run.
    const Engine::Touch touch{id, contacts_[id]->location};
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) contacts_[id].reset();
    events_.DispatchTouches(phase, {&touch, 1});
}

}  // namespace Desktop
