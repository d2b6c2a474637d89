/*
 * Drives the game through the application's life: start-up puts a root scene on the director's
 * stack, the background stops animation and sound, the foreground brings them back, and a new
 * design size replaces the root scene. The pool manager lives as long as the delegate, and the
 * background, foreground and resize handlers do nothing without it.
 */
#include "game/session/app_delegate.h"

#include <algorithm>

#include "core/autorelease_pool.h"
#include "engine/director.h"
#include "game/session/root_scene.h"
#include "model/game_event.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/graphics/iw_gx.h"

namespace {

bool HasPoolManager() { return AutoreleasePoolManager::Instance() != nullptr; }

// Sound and music as the player has set them.
void RestoreSound(CIwSoundManager& sound) {
    // Without a config manager both switches go off.
    const auto* config = ConfigManager::Instance();
    sound.SetMusicEnabled(config && config->IsMusic(), true);
    sound.SetSoundEnabled(config && config->IsSound(), true);
}

}  // namespace

AppDelegate::AppDelegate() { AutoreleasePoolManager::Initialize(); }

AppDelegate::~AppDelegate() { AutoreleasePoolManager::Terminate(); }

Engine::ContextAttributes AppDelegate::GetContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppDelegate::DidFinishLaunching() {
    auto* director = Engine::Director::Instance();
    if (!director) return false;
    AutoreleasePool pool;

    // The game is laid out for landscape only.
    const Engine::Size frame = director->FrameSize();
    // A frame of 720 by 1280 gives a design size of 1280 by 720.
    const Engine::Size landscape{std::max(frame.width, frame.height), std::min(frame.width, frame.height)};
    director->SetAnimationInterval(kFrameInterval);
    director->SetDesignSize(landscape);

    auto scene = RootScene::createScene();
    if (!scene) return false;
    // An empty scene lies under the root scene, so ScreenSizeChanged can pop the root and push
    // another while the stack still holds a scene.
    director->RunScene(std::make_shared<Engine::Scene>());
    director->PushScene(std::move(scene));
    director->Resume();
    return true;
}

void AppDelegate::DidEnterBackground() {
    if (!HasPoolManager()) return;
    AutoreleasePool pool;
    IwGxClearState();
    if (auto* director = Engine::Director::Instance()) {
        director->StopAnimation();
        director->Pause();
    }
    // The switches in the settings stay as they are.
    if (auto* sound = IwGetSoundManager()) {
        sound->SetMusicEnabled(false, true);
        sound->SetSoundEnabled(false, true);
    }
    // CGame registers BackgroundCallback for this call; the event it posts makes the session write
    // its save document.
    s3eDeviceCalls(DeviceCallbackPause, nullptr);
    s3eDeviceCalls(DeviceCallbackBackgroundDone, nullptr);
    PostGameEvent(GameEventDidEnterBackground);
}

void AppDelegate::WillEnterForeground() {
    if (!HasPoolManager()) return;
    AutoreleasePool pool;
    IwGxClearState();
    PostGameEvent(GameEventWillEnterForeground);
    if (auto* director = Engine::Director::Instance()) {
        director->Resume();
        director->StartAnimation();
    }
    // The background switched both off without touching the settings, which still hold what to
    // restore.
    if (auto* sound = IwGetSoundManager()) RestoreSound(*sound);
    s3eDeviceCalls(DeviceCallbackUnpause, nullptr);
    s3eDeviceCalls(DeviceCallbackForegroundDone, nullptr);
}

void AppDelegate::ScreenSizeChanged(int width, int height) {
    auto* director = Engine::Director::Instance();
    if (!HasPoolManager() || !director) return;
    AutoreleasePool pool;

    const Engine::Scene* running = director->RunningScene();
    const auto* root = running ? dynamic_cast<RootScene*>(running->ChildByName(RootScene::kNodeName)) : nullptr;
    if (!root || !root->Game()) return;

    const Engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    // A repeated report of the same size must not restart the game.
    if (director->FrameSize() == size) return;
    director->SetFrameSize(size);

    const Engine::Size design{size.width, std::min(size.width, size.height)};
    if (director->DesignSize() == design) return;
    director->SetDesignSize(design);
    // The old root scene goes, and with it the whole game; the new one starts again from the splash.
    auto scene = RootScene::createScene();
    // The old scene is popped only once the new one exists, so a failed creation leaves the
    // running game in place.
    if (!scene) return;
    director->PopScene();
    director->PushScene(std::move(scene));
}
