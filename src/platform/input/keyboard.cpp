#include "platform/input/keyboard.h"

#include <set>

#include "engine/events.h"

namespace {

s3eCallbackEngine keyboardCallbacks;

class KeyboardListener {
public:
    KeyboardListener() {
        listener->onKeyPressed = [this](int key) { onKeyPressed(key); };
        listener->onKeyReleased = [this](int key) { onKeyReleased(key); };
    }
    // The dispatcher may still hold the engine's listener.
    ~KeyboardListener() { listener->enabled = false; }

    const std::shared_ptr<Engine::KeyboardListener> listener = std::make_shared<Engine::KeyboardListener>();
    std::set<int> pressedKeys;

private:
    void onKeyPressed(int key) {
        pressedKeys.insert(key);
        Fire({key, true});
    }
    void onKeyReleased(int key) {
        pressedKeys.erase(key);
        Fire({key, false});
    }
    static void Fire(s3eKeyboardEvent event) { keyboardCallbacks.CallEvent(KeyboardCallbackKeyEvent, &event); }
};

std::unique_ptr<KeyboardListener> keyboard;

}  // namespace

void s3eKeyboardInit() {
    if (!keyboard) keyboard = std::make_unique<KeyboardListener>();
}

void s3eKeyboardTerminate() { keyboard.reset(); }

std::shared_ptr<Engine::KeyboardListener> s3eKeyboardListener() { return keyboard ? keyboard->listener : nullptr; }

int s3eKeyboardRegister(s3eKeyboardCallback id, s3eCallback function, void* userData) {
    return keyboardCallbacks.Register(id, function, userData);
}

int s3eKeyboardUnRegister(s3eKeyboardCallback id, s3eCallback function) {
    return keyboardCallbacks.UnRegister(id, function);
}

s3eKeyState s3eKeyboardGetState(int key) {
    return keyboard && keyboard->pressedKeys.contains(key) ? KeyStateDown : KeyStateUp;
}
