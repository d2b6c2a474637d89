/*
 * Forwards each event to Google Analytics and to Flurry, as far as the host has them. Google
 * Analytics is asked for on every call, whereas the answer for Flurry is stored by StartTracking,
 * so nothing reaches Flurry before that. The current category is shared state that is added to the
 * Google Analytics events only.
 */
#include "platform/tracking.h"

#include <array>
#include <optional>

#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/java/analytics.h"

namespace Tracking {
namespace {

constexpr size_t kMaxParameters = 31;

bool isFlurryAvailable = false;
std::optional<std::string> currentCategory;

// A null category means that none is set. Keys and values are either both null or two arrays of
// equal length that end with a null.
void LogToGoogleAnalytics(const char* name, const char* const* keys = nullptr, const char* const* values = nullptr) {
    if (!s3eGoogleAnalitycAvailable()) return;
    s3eGoogleAnalitycLogEvent(currentCategory ? currentCategory->c_str() : nullptr, name, "", 0, keys, values);
}

}  // namespace

int StartTracking() {
    if (s3eGoogleAnalitycAvailable()) s3eGoogleAnalitycStart("");
    isFlurryAvailable = s3eFlurryAvailable();
    // The result speaks for Flurry alone; a host without it counts as a success.
    return isFlurryAvailable ? s3eFlurryStart(GetBuildSettings().flurryApiKey.c_str()) : kS3eSuccess;
}

void EndTracking() {
    if (isFlurryAvailable) s3eFlurryEnd();
    if (s3eGoogleAnalitycAvailable()) s3eGoogleAnalitycEnd();
    currentCategory.reset();
}

int Track(const char* name, bool timed) {
    LogToGoogleAnalytics(name);
    return isFlurryAvailable ? s3eFlurryLogEvent(name, timed) : kS3eSuccess;
}

void Track(const char* name, const std::map<std::string, std::string>& parameters, bool timed) {
    // Without Flurry the event goes out by name only, and the parameters are left out for Google
    // Analytics too.
    if (!isFlurryAvailable) {
        LogToGoogleAnalytics(name);
        return;
    }
    // One slot more than the limit, all null at first, so the lists end with a null even when
    // full. With 40 parameters the loop stops at 31 and index 31 stays null. The map is sorted, so
    // those kept are the first by key.
    std::array<const char*, kMaxParameters + 1> keys{};
    std::array<const char*, kMaxParameters + 1> values{};
    size_t count = 0;
    for (const auto& [key, value] : parameters) {
        // Points into the caller's map without copying, so the arrays are good for this call only.
        keys[count] = key.c_str();
        values[count] = value.c_str();
        if (++count == kMaxParameters) break;
    }
    LogToGoogleAnalytics(name, keys.data(), values.data());
    s3eFlurryLogEventWithParam(name, timed, keys.data(), values.data());
}

int TrackWithoutGoogleAnalityc(const char* name, bool timed) { return Track(name, timed); }

void EndTimerTrack(const char* name) {
    if (isFlurryAvailable) s3eFlurryEndTimedEvent(name);
}

void TrackError(const char* name, const char* message) {
    if (isFlurryAvailable) s3eFlurryLogError(name, message);
}

void SetCategory(const char* category) {
    // Null clears the category. On a host without Google Analytics the call changes nothing.
    if (s3eGoogleAnalitycAvailable()) currentCategory = category ? std::optional<std::string>(category) : std::nullopt;
}

void SetUserName(const char* name) {
    if (isFlurryAvailable) s3eFlurrySetUserID(name);
}

// Any platform that is neither Android nor an iPad gets the iPhone name.
std::string GetAdSpace() {
    if (DeviceManager::IsAndroid()) return "AndroidLite";
    return DeviceManager::IsIPad() ? "iPadLite" : "iPhoneLite";
}

void ResetState() {
    isFlurryAvailable = false;
    currentCategory.reset();
}

}  // namespace Tracking
