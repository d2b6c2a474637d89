// The node through which the game lives in the engine's scene: it shows the splash, creates every service in one
// fixed order, and then runs the game session once a frame. Destroying it releases all of that in reverse.
#pragma once

#include <memory>

#include "core/ref.h"
#include "engine/node.h"

class CGame;
class EngineSprite;

class RootScene : public Engine::Node {
public:
    // Its name among the scene's children.
    static constexpr char kNodeName[] = "rootscene";

    enum StartUpState : int {
        StartUpSplash = 0,   // the splash is built, then the services are created
        StartUpCreated = 1,  // the services exist and the splash is still shown
        StartUpRunning = 2,
    };

    // A scene holding a new root scene; null when the scene cannot start.
    static std::shared_ptr<Engine::Scene> createScene();
    // Where the resources are looked for.
    static void SetupResourcesSearchPathes();

    ~RootScene() override;

    bool init();
    void InitSingletons();
    void TerminateSingletons();

    // Null until the services exist.
    CGame* Game() const { return game_.Get(); }
    StartUpState State() const { return startUpState_; }
    bool IsSplashShown() const { return splash_ != nullptr; }

protected:
    void Update(float seconds) override;

private:
    void ShowSplash();
    void RemoveSplash();

    AutoRef<CGame> game_;
    std::shared_ptr<Engine::Sprite> splash_;
    std::shared_ptr<EngineSprite> screen_;
    bool splashTried_ = false;
    StartUpState startUpState_ = StartUpSplash;
};

// The frame time in whole milliseconds, rounded half away from zero.
int FrameMilliseconds(float seconds);
