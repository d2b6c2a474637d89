/*
 * Asks the host for its screen density and keeps the first answer until ResetCache.
 */
#include "platform/java/dpi.h"

#include <optional>

#include "platform/java/bridge.h"

namespace {

constexpr int kDpiWithoutBridge = 96;
constexpr int kDpiWhenUnknown = 100;

constexpr JavaMethod kMethods[] = {{"dpiExtGetDeviceDPI", "()I"}};

JavaBridge bridge({.traceName = "DPIEXT", .classPath = kDpiClass, .methods = kMethods});
std::optional<int> screenDpi;

}  // namespace

bool dpiExtAvailable() { return bridge.Available(); }
int dpiExtInit() { return bridge.Init(); }
void dpiExtTerminate() { bridge.Terminate(); }
int dpiExtGetDeviceDPI() { return bridge.Query(__func__, 0); }

int DPI::dpiGetScreenDPI() {
    // The raw answer is kept, even a 0, which turns into 100 on return. The 96 is kept too, so a
    // class that appears later goes unasked.
    if (!screenDpi) screenDpi = dpiExtAvailable() ? dpiExtGetDeviceDPI() : kDpiWithoutBridge;
    return *screenDpi == 0 ? kDpiWhenUnknown : *screenDpi;
}

void DPI::ResetCache() { screenDpi.reset(); }
