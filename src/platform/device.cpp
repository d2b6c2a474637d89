/*
 * Answers questions about the device, the application and the store, largely by calling a Java
 * utility class, and holds the registry of device event callbacks. Total memory and store kind sit
 * in file-level variables that fill on request and that ResetCaches empties together with the
 * callbacks. A callback is registered under an event id, and s3eDeviceCalls later passes that id
 * and its data to the same registry.
 */
#include "platform/device.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/java.h"
#include "engine/services.h"
#include "platform/files.h"
#include "platform/java/class_paths.h"

using Engine::Java::CallStatic;

namespace {

constexpr std::pair<std::string_view, StoreBuildKind> kStoreWords[] = {
    {"googleplay", StoreBuildKind::GooglePlay},
    {"amazon", StoreBuildKind::Amazon},
    {"samsung", StoreBuildKind::Samsung},
    {"yandex", StoreBuildKind::Yandex},
    {"ios", StoreBuildKind::Ios},
    {"win32", StoreBuildKind::Win32},
};

s3eCallbackEngine deviceCallbacks;
std::optional<std::int64_t> totalMemory;
// None also stands for "not found yet", so GetCurrentMarketResourceKind reads the file again on
// each call until a word matches.
StoreBuildKind storeKind = StoreBuildKind::None;

bool DeviceNameStartsWith(std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [](std::string_view prefix) { return GetDeviceName().starts_with(prefix); });
}

}  // namespace

bool DeviceManager::IsIPhone() {
    static const bool isIPhone = DeviceNameStartsWith({"iPhone", "iphone", "iPod", "ipod"});
    return isIPhone;
}

bool DeviceManager::IsIPad() {
    static const bool isIPad = DeviceNameStartsWith({"iPad", "ipad"});
    return isIPad;
}

std::int64_t DeviceManager::GetTotalMem() {
    if (!totalMemory) totalMemory = GetTotalRamMemory();
    return *totalMemory;
}

StoreBuildKind DeviceManager::GetCurrentMarketResourceKind() {
    std::string content;
    if (storeKind == StoreBuildKind::None && ReadAllFile("marketkey.txt", content)) {
        for (const auto& [word, kind] : kStoreWords) {
            // The whole content has to equal the word: "amazon" followed by a line break matches
            // nothing and leaves None.
            if (content == word) storeKind = kind;
        }
    }
    return storeKind;
}

// Registered callbacks go too, so whoever still wants device events has to register again
// afterwards.
void DeviceManager::ResetCaches() {
    deviceCallbacks = {};
    totalMemory.reset();
    storeKind = StoreBuildKind::None;
}

std::string GetDeviceName() { return "android"; }
std::string GetAppVersion() { return Engine::AppVersion(); }
std::string GetAppCaption() { return CallStatic<std::string>(kUtilityClass, "getApplicationName"); }
std::string GetBundleIdentifier() { return CallStatic<std::string>(kUtilityClass, "getApplicationPackageName"); }
int GetTotalRamMemory() { return CallStatic<int>(kUtilityClass, "GetTotalMemory"); }

int s3eDeviceRegister(s3eDeviceCallback id, s3eCallback function, void* userData) {
    return deviceCallbacks.Register(id, function, userData);
}

int s3eDeviceUnRegister(s3eDeviceCallback id, s3eCallback function) { return deviceCallbacks.UnRegister(id, function); }

void s3eDeviceCalls(s3eDeviceCallback id, void* systemData) { deviceCallbacks.CallEvent(id, systemData); }

void s3eDeviceBacklight(bool on) { CallStatic(kUtilityClass, "DeviceBacklightOn", on); }
void s3eDeviceRequestQuit() { s3eFinishApp(); }
void s3eFinishApp() { CallStatic(kUtilityClass, "finishApp"); }

int s3eOSExecExecute(const char* url, bool /*exitApp*/) {
    // A null url fails here, before OpenUrl is reached.
    return url && Engine::OpenUrl(url) ? kS3eSuccess : kS3eFailure;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }
