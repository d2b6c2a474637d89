/*
 * Passes sharing requests to one Java class through a shared bridge object, which also carries the
 * start and end of the module. The readiness check and the post go through the method table, the
 * mail through a static command. Registration does not touch the bridge.
 */
#include "platform/java/share_media.h"

#include "platform/java/bridge.h"

namespace {

// Query is given __func__, so these names must match the C++ functions below letter for letter;
// renaming one side alone breaks the lookup.
constexpr JavaMethod kMethods[] = {
    {"shareMediaIsReadyForUse", "()Z"},
    {"shareMediaPost", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I"},
};

JavaBridge bridge({.traceName = "SHAREMEDIA", .classPath = kShareMediaClass, .methods = kMethods, .retries = false});

}  // namespace

bool sharemediaAvailable() { return bridge.Available(); }
int sharemediaInit() { return bridge.Init(); }
void sharemediaTerminate() { bridge.Terminate(); }

int sharemediaRegister(int /*id*/, s3eCallback, void* /*userData*/) { return kS3eFailure; }
int sharemediaUnRegister(int /*id*/, s3eCallback) { return kS3eFailure; }

bool shareMediaIsReadyForUse() { return bridge.Query(__func__, false); }

int shareMediaPost(const char* text, const char* link, const char* imageName) {
    return bridge.Query(__func__, kS3eFailure, text, link, imageName);
}

// The Java side takes the recipient first, the reverse of the order here.
int sendFeedback(const char* subject, const char* recipient, const char* /*body*/) {
    return bridge.CommandStatic("composeEmail", recipient, subject);
}
