// The buttons that leave the game: stores, social networks and legal pages. Each reports its analytics event. The
// addresses are build settings, and an empty one opens nothing.
#pragma once

#include <functional>
#include <string>

enum VersionKind { VersionFull, VersionFullHD };

// Opens the store's page or, where the store has one, its in-app review. Only the review calls `onStatus`, once, with
// 0 when it ran.
void RateApp(std::function<void(int)> onStatus);
void ShareScore(int score);
void DownloadFullVersion(VersionKind kind);

// Opens a package's page in the store that the build targets.
void OpenStorePage(const std::string& packageName);

void OpenTwitter();
bool IsOpenTwitterAvailable();
int OpenFacebook();
inline bool IsOpenFacebookAvailable() { return true; }
void ShowMoreGames();
inline bool IsAvailableShowMoreGamesFeature() { return false; }

void OpenTermsAndConditions();
void OpenPrivacyPolicy();

// Percent-encodes what may not stand in an address.
std::string GetEncodedString(const std::string& text);

// "1.4.0" as "1004000".
std::string GetAppAndroidVersion();
std::string GetAppAndroidVersion(const std::string& version);

// In per cent.
inline int GetConfigScaleFactor() { return 100; }

// Hooks for a diagnostic overlay; the game shows none.
inline void PrintFps(int /*x*/, int /*y*/, float /*fps*/) {}
inline void PrintsFreeMemory() {}
inline void PrintsNumberOfAllocatedObject() {}
