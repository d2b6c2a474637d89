#include "platform/java/analytics.h"

#include <algorithm>
#include <optional>

#include "platform/java/bridge.h"

namespace {

constexpr JavaMethod kGoogleMethods[] = {
    {"s3eGoogleAnalitycStart", "(Ljava/lang/String;)V"},
    {"s3eGoogleAnalitycEnd", "()V"},
    {"s3eGoogleAnalitycLogEvent",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
};

constexpr JavaMethod kFlurryMethods[] = {
    {"s3eFlurryStart", "(Ljava/lang/String;)V"},
    {"s3eFlurryEnd", "()V"},
    {"s3eFlurryLogEvent", "(Ljava/lang/String;Z)V"},
    {"s3eFlurryLogEventWithParam", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"},
    {"s3eFlurryEndTimedEvent", "(Ljava/lang/String;)V"},
    {"s3eFlurryLogError", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"s3eFlurrySetUserID", "(Ljava/lang/String;)V"},
    {"s3eFlurrySetUserAge", "(I)V"},
    {"s3eFlurrySetUserGender", "(Z)V"},
    {"s3eFlurrySetLocation", "()V"},
    {"s3eFlurrySetSessionReportOnClose", "()V"},
    {"s3eFlurrySetSessionReportOnPause", "()V"},
    {"s3eFlurryAppCircleEnable", "()V"},
    {"s3eFlurrySetDefaultText", "(Ljava/lang/String;)V"},
    {"s3eFlurryShowAdBanner", "(Ljava/lang/String;ZI)V"},
    {"s3eFlurryShowOfferWall", "()V"},
};

JavaBridge google({.traceName = "GOOGLEANALITYC", .classPath = kGoogleAnalyticsClass, .methods = kGoogleMethods});
JavaBridge flurry({.traceName = "FLURRY", .classPath = kFlurryClass, .methods = kFlurryMethods});

// An event's parameters as the Java side takes them: a line for each.
struct PackedParameters {
    std::string keys;
    std::string values;
};

// Empty when either text would be too long for the services.
std::optional<PackedParameters> Pack(const char* const* keys, const char* const* values) {
    constexpr size_t kMaxLength = 1022;
    PackedParameters packed;
    for (size_t i = 0; keys && values && keys[i] && values[i]; ++i) {
        (packed.keys += keys[i]) += '\n';
        (packed.values += values[i]) += '\n';
    }
    if (std::max(packed.keys.size(), packed.values.size()) > kMaxLength) return std::nullopt;
    return packed;
}

}  // namespace

bool s3eGoogleAnalitycAvailable() { return google.Available(); }
int s3eGoogleAnalitycInit() { return google.Init(); }
void s3eGoogleAnalitycTerminate() { google.Terminate(); }

int s3eGoogleAnalitycStart(const char* trackingId) { return google.Command(__func__, trackingId); }

int s3eGoogleAnalitycEnd() { return google.Command(__func__); }

int s3eGoogleAnalitycLogEvent(const char* category, const char* action, const char* label, int value,
                              const char* const* keys, const char* const* values) {
    const PackedParameters packed = Pack(keys, values).value_or(PackedParameters());
    return google.Command(__func__, category, action, label, packed.keys, packed.values, value);
}

bool s3eFlurryAvailable() { return flurry.Available(); }
int s3eFlurryInit() { return flurry.Init(); }
void s3eFlurryTerminate() { flurry.Terminate(); }

int s3eFlurryStart(const char* apiKey) { return flurry.Command(__func__, apiKey); }

int s3eFlurryEnd() { return flurry.Command(__func__); }

int s3eFlurryLogEvent(const char* name, bool timed) { return flurry.Command(__func__, name, timed); }

int s3eFlurryEndTimedEvent(const char* name) { return flurry.Command(__func__, name); }

int s3eFlurryLogError(const char* errorId, const char* message) { return flurry.Command(__func__, errorId, message); }

int s3eFlurrySetUserID(const char* userId) { return flurry.Command(__func__, userId); }

int s3eFlurrySetUserAge(unsigned char age) { return flurry.Command(__func__, static_cast<int>(age)); }

int s3eFlurrySetLocation(const s3eLocation* /*location*/) { return flurry.Command(__func__); }

int s3eFlurrySetSessionReportOnClose(bool /*report*/) { return flurry.Command(__func__); }

int s3eFlurrySetSessionReportOnPause(bool /*report*/) { return flurry.Command(__func__); }

int s3eFlurryAppCircleEnable() { return flurry.Command(__func__); }

int s3eFlurrySetDefaultText(const char* text) { return flurry.Command(__func__, text); }

int s3eFlurryShowOfferWall() { return flurry.Command(__func__); }

int s3eFlurryShowAdBanner(bool show, const char* adSpace, int position) {
    return flurry.Command(__func__, adSpace, show, position);
}

int s3eFlurryLogEventWithParam(const char* name, bool timed, const char* const* keys, const char* const* values) {
    const std::optional<PackedParameters> packed = Pack(keys, values);
    return flurry.Available() && packed ? flurry.Command(__func__, name, packed->keys, packed->values, timed)
                                        : kS3eFailure;
}

int s3eFlurrySetUserGender(s3eFlurryUserGender gender) {
    if (gender != FlurryGenderMale && gender != FlurryGenderFemale) return flurry.Init();
    return flurry.Command(__func__, gender == FlurryGenderMale);
}
