/*
 * Forwards ad calls to static methods of the Java ad class, and carries that class's native
 * callbacks back to the functions registered here. Both directions go through the one `bridge`
 * object: outgoing calls name a Java method, while incoming ones enter through kNatives and reach
 * the listeners by way of Raise. Queries carry a fallback answer for when the bridge cannot be
 * used.
 */
#include "ads/ad_bridge.h"

#include "platform/java/bridge.h"

using Engine::Java::Arguments;

namespace {

// Declared early because of a circle: the handlers in kNatives call Raise, Raise needs the bridge,
// and the bridge is built from kNatives.
void Raise(admobCallback id, const void* systemData = nullptr);

void admob_RewardedCallback(Arguments arguments) {
    // Listeners get a pointer to this local, good only until Raise returns, so they must copy the
    // number if they want to keep it.
    const int amount = arguments[0].As<int>();
    Raise(AdCallbackRewardEarned, &amount);
}

// Names and signatures must match the native methods that the Java class declares: "(I)V" takes
// one int and returns nothing, "()V" takes nothing.
constexpr Engine::Java::NativeMethod kNatives[] = {
    {"native_rewardedCallback", "(I)V", admob_RewardedCallback},
    {"native_rewardedCloseCallback", "()V", [](Arguments) { Raise(AdCallbackRewardedClosed); }},
    {"native_consentClosedCallback", "()V", [](Arguments) { Raise(AdCallbackConsentClosed); }},
    {"native_consentShownCallback", "()V", [](Arguments) { Raise(AdCallbackConsentShown); }},
    {"native_consentAcceptedCallback", "()V", [](Arguments) { Raise(AdCallbackConsentAccepted); }},
    {"native_consentRevokedCallback", "()V", [](Arguments) { Raise(AdCallbackConsentRevoked); }},
};

JavaBridge bridge({.traceName = "admob", .classPath = kAdClass, .natives = kNatives});

void Raise(admobCallback id, const void* systemData) { bridge.Fire(id, systemData); }

}  // namespace

bool admobAvailable() { return bridge.Available(); }
void admobTerminate() { bridge.Terminate(); }

int admobRegister(admobCallback id, s3eCallback function, void* userData) {
    return bridge.Register(id, function, userData);
}

int admobUnRegister(admobCallback id, s3eCallback function) { return bridge.UnRegister(id, function); }

int admobUnRegister(admobCallback id, s3eCallback function, void* userData) {
    // Goes straight to the callback list, so it has to check the bridge itself. The user data
    // tells apart registrations that share a function.
    return bridge.Available() ? bridge.Callbacks().UnRegister(id, function, userData) : kS3eFailure;
}

void admob_setAgeRating(const char* rating, int age) { bridge.CommandStatic("admob_setAgeRating", rating, age); }

void admob_setDesignedForFamily(bool family) {
    // Calls the class directly instead of through the bridge, with the flag sent as an int.
    Engine::Java::CallStatic(kAdClass, "admob_setDesignedForFamily", family ? 1 : 0);
}

int admob_consentRevoke() { return bridge.QueryStatic("admob_consentRevoke", kS3eFailure); }

int admob_show() { return bridge.QueryStatic("admob_show", kS3eFailure); }
int admob_hide() { return bridge.QueryStatic("admob_hide", kS3eFailure); }
int admob_refresh() { return bridge.QueryStatic("admob_refresh", kS3eFailure); }
// The argument after the name is the fallback; what is sent to Java comes after it.
int admob_move(int position) { return bridge.QueryStatic("admob_move", kS3eFailure, position); }
// AdEngine::GetAdSize takes the fallback of 0 to mean that there is no banner yet, and estimates a
// size.
int admob_getFrameWidth() { return bridge.QueryStatic("admob_getFrameWidth", 0); }
int admob_getFrameHeight() { return bridge.QueryStatic("admob_getFrameHeight", 0); }

int admob_interestial_preload() { return bridge.QueryStatic("admob_interestial_preload", kS3eFailure); }
bool admob_interestial_isReady() { return bridge.QueryStatic("admob_interestial_isReady", false); }
int admob_interestial_show() { return bridge.QueryStatic("admob_interestial_show", kS3eFailure); }

int admob_rewarded_preload() { return bridge.QueryStatic("admob_rewarded_preload", kS3eFailure); }
bool admob_rewarded_isReady() { return bridge.QueryStatic("admob_rewarded_isReady", false); }
int admob_rewarded_show() { return bridge.QueryStatic("admob_rewarded_show", kS3eFailure); }
