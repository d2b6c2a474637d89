// The bridge to the host's screen density.
#pragma once

bool dpiExtAvailable();
int dpiExtInit();
void dpiExtTerminate();
// 0 when unknown.
int dpiExtGetDeviceDPI();

namespace DPI {

// Asked once: 100 when the host does not know, 96 when it has no such class.
int dpiGetScreenDPI();
void ResetCache();

}  // namespace DPI
