// What the host tells the game about its life. The game's application delegate implements it.
#pragma once

namespace Engine {

// The drawing surface that the game asks for, in bits.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

// The host creates the delegate, then the window and the director, and launches. At the end it enters the background,
// destroys the director, and with it the scenes, and then the delegate.
class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes GetContextAttributes() const = 0;
    virtual bool DidFinishLaunching() = 0;
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;
    virtual void ScreenSizeChanged(int width, int height) = 0;
};

}  // namespace Engine
