// A headless host with an event bus and an empty asset folder of its own, for tests of the layers just above the
// engine.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "support/headless_host.h"
#include "support/log_capture.h"

namespace Testing {

class PlatformTest : public testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    // Starts again as a new process would, on another machine but with the same assets and user files.
    void Restart(HostOptions options = {});

    TempDir assets;
    TempDir userFiles;
    LogCapture log;
    std::optional<HeadlessHost> host;

private:
    void ShutDown();
};

}  // namespace Testing
