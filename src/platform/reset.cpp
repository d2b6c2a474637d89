/*
 * Puts the process-wide state of the platform modules back to its starting values, one module
 * after another. Graphics and input go first, then the Java bridges and tracking, and last the
 * cached device facts and the build settings.
 */
#include "platform/reset.h"

#include "platform/audio/sound_spec.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
#include "platform/input/accelerometer.h"
#include "platform/input/keyboard.h"
#include "platform/input/touch_manager.h"
#include "platform/java/bridge.h"
#include "platform/java/dpi.h"
#include "platform/java/utility.h"
#include "platform/tracking.h"

void ResetPlatformState() {
    IwGxTerminate();
    CIwSoundSpec::nextAgeStamp = 0;

    TouchManager::ForgetLastTouches();
    s3eKeyboardTerminate();
    s3eKeyboardUnRegister(KeyboardCallbackKeyEvent, nullptr);
    s3eAccelerometerTerminate();

    // Called besides the general bridge reset because it also drops the pending review callback,
    // which is kept outside the bridge.
    utilityTerminate();
    JavaBridge::ResetAll();
    Tracking::ResetState();

    DeviceManager::ResetCaches();
    DisplayManager::ResetCaches();
    DPI::ResetCache();
    android_fopen_set_asset_manager("");
    // Assigns defaults to the same object, so references to the settings stay valid but now read
    // default values.
    GetBuildSettings() = {};
}
