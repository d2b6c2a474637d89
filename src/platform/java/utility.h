// The bridge to the host's utility class: the screen's size, the store and the in-app review.
#pragma once

#include <functional>

#include "platform/java/class_paths.h"

constexpr int kReviewShown = 0;
constexpr int kReviewUnavailable = 1;

bool utilityAvailable();
int utilityInit();
void utilityTerminate();

// Whether the host has the advert class.
bool HostShowsAdverts();
// The screen's size: from 1 to 428 a phone, up to 9999 a tablet; 0 when unknown.
int getScreenInchSize();
// `onStatus` is called once, unless a later request replaces it first.
void openGooglePlayReview(std::function<void(int)> onStatus);
// Opens the store app, or the web link when that fails.
void s3eOpenGooglePlayMarketActivity(const char* storeLink, const char* webLink, bool = false);
