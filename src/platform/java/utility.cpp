/*
 * Calls the host's utility class and brings the result of an in-app review back to the game. A
 * review request parks its callback in one shared slot; the Java status callback or, if the
 * request fails at once, a queued task takes it out and calls it. Terminating clears the slot.
 */
#include "platform/java/utility.h"

#include <utility>

#include "core/async_block_operation.h"
#include "platform/java/bridge.h"

using namespace Engine::Java;

namespace {

// Holds one callback at most, and is empty while no review is awaited.
std::function<void(int)> pendingReview;

void ReportReviewStatus(int status) {
    // Taken out first, as the callback may ask for another review.
    if (const auto onStatus = std::exchange(pendingReview, nullptr)) onStatus(status);
}

void utility_openGooglePlayStatusCallback(Arguments arguments) {
    RunFromJava([&] { ReportReviewStatus(arguments[0].As<int>()); });
}

constexpr JavaMethod kMethods[] = {{"getScreenInchSize", "()I"}};
constexpr NativeMethod kNatives[] = {
    {"native_openGooglePlayReviewStatusCallback", "(I)V", utility_openGooglePlayStatusCallback},
};

JavaBridge bridge(
    {.traceName = "UTILITY", .classPath = kUtilityClass, .methods = kMethods, .natives = kNatives, .retries = false});

}  // namespace

bool utilityAvailable() { return bridge.Available(); }
int utilityInit() { return bridge.Init(); }

void utilityTerminate() {
    bridge.Terminate();
    // A status that arrives after this finds an empty slot and is dropped, so it cannot call into
    // a game that has been torn down.
    pendingReview = nullptr;
}

bool HostShowsAdverts() { return s3eEdkJNIGetEnv() && s3eEdkJNIGetEnv()->FindClass(kAdClass); }

int getScreenInchSize() { return bridge.Query(__func__, 0); }

void openGooglePlayReview(std::function<void(int)> onStatus) {
    // Stored before the command goes out, so that an answer during the call already finds it.
    pendingReview = std::move(onStatus);
    if (bridge.CommandStatic(__func__) == kS3eSuccess) return;
    // The caller waits for an answer, and expects it no sooner than the host's would come.
    Model::AsyncBlockOperation::Async([] { ReportReviewStatus(kReviewUnavailable); });
}

void s3eOpenGooglePlayMarketActivity(const char* storeLink, const char* webLink, bool) {
    // Goes by class path and not through the bridge object, so it does not depend on utilityInit.
    CallStatic(kUtilityClass, __func__, storeLink, webLink);
}
