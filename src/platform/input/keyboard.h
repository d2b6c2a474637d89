// The engine's key events as callbacks, and the set of keys that are down. Key codes are the engine's.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/callback_engine.h"

namespace Engine {
struct KeyboardListener;
}

enum s3eKeyboardCallback { KeyboardCallbackKeyEvent };

// The system data of KeyboardCallbackKeyEvent. A key that repeats is reported as pressed each time.
struct s3eKeyboardEvent {
    std::int32_t key;
    std::int32_t pressed;
};

enum s3eKeyState { KeyStateDown = 3, KeyStateUp = 4 };

void s3eKeyboardInit();
void s3eKeyboardTerminate();
// For the engine's dispatcher; null outside the two calls above.
std::shared_ptr<Engine::KeyboardListener> s3eKeyboardListener();

int s3eKeyboardRegister(s3eKeyboardCallback id, s3eCallback function, void* userData);
int s3eKeyboardUnRegister(s3eKeyboardCallback id, s3eCallback function);
s3eKeyState s3eKeyboardGetState(int key);
