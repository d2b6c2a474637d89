// The game as the engine's application: it starts the game in a new scene, and follows the application into the
// background, back to the foreground and to another screen size.
#pragma once

#include "engine/application.h"

class AppDelegate : public Engine::Application {
public:
    static constexpr float kFrameInterval = 1.0f / 60;

    // Creates the autorelease pool manager, the game's first object; the destructor releases it, the last.
    AppDelegate();
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    Engine::ContextAttributes GetContextAttributes() const override;
    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    // Starts the game anew for a new design size; nothing happens before the services exist.
    void ScreenSizeChanged(int width, int height) override;
};
