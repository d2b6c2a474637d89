// What the game knows about the device and the application, and the device's events.
#pragma once

#include <cstdint>
#include <string>

#include "platform/callback_engine.h"

// The store that the build targets: the word in "marketkey.txt".
enum class StoreBuildKind { None, GooglePlay, Amazon, Samsung, Yandex, Ios, Win32 };

class DeviceManager {
public:
    // These choose rules of the game (the quit prompt, monster life, which buttons show), not an operating system.
    static bool IsAndroid() { return true; }
    static bool IsiOS() { return false; }
    static bool IsTizen() { return false; }
    static bool IsPCPlatform() { return false; }
    static bool IsOneCPUCoreDevice() { return true; }
    static bool IsIPhone();
    static bool IsIPad();

    // In KiB; asked once.
    static std::int64_t GetTotalMem();
    static StoreBuildKind GetCurrentMarketResourceKind();

    static void ResetCaches();
};

std::string GetDeviceName();
std::string GetAppVersion();
std::string GetAppCaption();
std::string GetBundleIdentifier();
int GetTotalRamMemory();

enum s3eDeviceCallback {
    DeviceCallbackPause,
    DeviceCallbackUnpause,
    DeviceCallbackExit,
    DeviceCallbackBackgroundDone,
    DeviceCallbackForegroundDone,
};

int s3eDeviceRegister(s3eDeviceCallback id, s3eCallback function, void* userData);
int s3eDeviceUnRegister(s3eDeviceCallback id, s3eCallback function);
// Fires a device event.
void s3eDeviceCalls(s3eDeviceCallback id, void* systemData);

// Keeps the screen on while `on`.
void s3eDeviceBacklight(bool on);
void s3eDeviceRequestQuit();
void s3eFinishApp();
// Nothing needs pumping between the steps of a long load.
inline void s3eDeviceYield(int /*ms*/ = 0) {}
// The system has no review prompt of its own; see RateApp.
inline int s3eRequestReview() { return kS3eSuccess; }

// Opens an http, https or mailto address. Anything else fails: some addresses come from remote data.
int s3eOSExecExecute(const char* url, bool exitApp = false);
// Whether the text is an http or https address.
bool IsWebAddress(const std::string& url);
