/*
 * Gives each test a fresh host, autorelease pools and event bus over asset and user folders that
 * survive a restart. Construction, Restart and destruction all pass through ShutDown, which
 * therefore also has to work when nothing has been started.
 */
#include "support/platform_fixture.h"

#include "core/async_block_operation.h"
#include "core/autorelease_pool.h"
#include "model/game_event.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/input/touch_manager.h"
#include "platform/reset.h"

namespace Testing {

PlatformTest::PlatformTest() {
    assets.Write("marketkey.txt", "win32");
    assets.Write("GraphicsConfiguration.xml", "<Configuration/>");
    Restart();
}

PlatformTest::~PlatformTest() { ShutDown(); }

void PlatformTest::Restart(HostOptions options) {
    ShutDown();
    // Replaces whatever folders the caller put in the options.
    options.assets = assets.Path();
    options.userDir = userFiles.Path();
    host.emplace(options);
    AutoreleasePoolManager::Initialize();
    GameEventBus::Initialize();
}

void PlatformTest::ShutDown() {
    Model::AsyncBlockOperation::ClearAllOperations();
    TouchManager::Terminate();
    DisplayManager::Terminate();
    IwSoundTerminate();
    ConfigManager::Terminate();
    GameEventBus::Terminate();
    AutoreleasePoolManager::Terminate();
    ResetPlatformState();
    // The host goes last, so the engine still exists while the managers above terminate.
    host.reset();
}

}  // namespace Testing
