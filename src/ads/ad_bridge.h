// The bridge to the host's ad wrapper: banner, interstitial, rewarded video, age rating and consent form. Screens go
// through AD::AdEngine instead. The wrapper's callbacks arrive on the frame thread, also while the game is paused.
#pragma once

#include "platform/callback_engine.h"

enum admobCallback : int {
    // The wrapper has no way to report these two.
    AdCallbackInterstitialShown,
    AdCallbackInterstitialClosed,

    AdCallbackRewardEarned,  // the system data points to the amount, an int
    AdCallbackRewardedClosed,
    AdCallbackConsentShown,
    AdCallbackConsentClosed,
    AdCallbackConsentAccepted,
    AdCallbackConsentRevoked,
};

// Every call tries to start the bridge, and fails (kS3eFailure, false or a size of 0) when it cannot.
bool admobAvailable();
void admobTerminate();
int admobRegister(admobCallback id, s3eCallback function, void* userData);
int admobUnRegister(admobCallback id, s3eCallback function);
int admobUnRegister(admobCallback id, s3eCallback function, void* userData);

void admob_setAgeRating(const char* rating, int age);
// Unlike the others, forwarded whether or not the bridge is up.
void admob_setDesignedForFamily(bool family);
int admob_consentRevoke();

int admob_show();
int admob_hide();
int admob_refresh();
// Takes an AD::BannerPos.
int admob_move(int position);
// In pixels; 0 or less while the wrapper has no banner.
int admob_getFrameWidth();
int admob_getFrameHeight();

int admob_interestial_preload();
bool admob_interestial_isReady();
int admob_interestial_show();

int admob_rewarded_preload();
bool admob_rewarded_isReady();
int admob_rewarded_show();
