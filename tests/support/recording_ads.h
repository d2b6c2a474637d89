// A host's ad wrapper that writes down what it is asked.
#pragma once

#include "platform/java/class_paths.h"
#include "support/headless_host.h"

namespace Testing {

// Install it before launch. No interstitial is loaded until the test answers "admob_interestial_isReady".
inline RecordingClass& InstallRecordingAds(HeadlessHost& host) { return host.InstallJava(kAdClass); }

// Whether the last thing the wrapper heard of its banner was to show it.
inline bool IsBannerShown(const RecordingClass& ads) {
    bool shown = false;
    for (const RecordingClass::Call& call : ads.calls) {
        if (call.name == "admob_show" || call.name == "admob_hide") shown = call.name == "admob_show";
    }
    return shown;
}

}  // namespace Testing
