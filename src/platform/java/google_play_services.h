// The bridge to Google Play's game services: sign-in, leaderboards and achievements. Results arrive as callbacks,
// whose records and strings last only for the call.
#pragma once

#include <cstdint>

#include "platform/callback_engine.h"

// Each with the system data that it carries.
enum s3eGooglePlayServicesCallback {
    // The values run from 0 to 9 in this order. The id alone tells a listener what type to cast
    // the system data to, so a new entry needs its payload settled here, and one put in the middle
    // shifts the number of all those after it.
    GooglePlayCallbackSignIn,                      // null
    GooglePlayCallbackAchievementsLoaded,          // s3eGooglePlayAchievements*
    GooglePlayCallbackAchievementUnlocked,         // char*
    GooglePlayCallbackAchievementRevealed,         // char*
    GooglePlayCallbackPlayerScoreLoaded,           // s3eGooglePlayLeaderboardScore*
    GooglePlayCallbackPlayerCenteredScoresLoaded,  // s3eGooglePlayLeaderboard*
    GooglePlayCallbackTopScoresLoaded,             // s3eGooglePlayLeaderboard*
    GooglePlayCallbackScoreSubmitted,              // char*
    GooglePlayCallbackError,                       // s3eGooglePlayServicesErrorInfo*
    GooglePlayCallbackSignOut,                     // null
};

// The fixed 32-bit type keeps the size of the code the same on every build. The numbers start at
// 0, so 0 is a real failure (loading achievements) and cannot stand for "no error". There is no
// code for unlocking, incrementing or revealing an achievement.
enum s3eGooglePlayServicesError : std::int32_t {
    GooglePlayErrorLoadAchievements,
    GooglePlayErrorLoadCurrentPlayerLeaderboardScore,
    GooglePlayErrorLoadPlayerCenteredScores,
    GooglePlayErrorLoadTopScores,
    GooglePlayErrorSubmitScore,
    GooglePlayErrorSigningIn,
};

enum s3eGooglePlayWelcomeBackPlacement { GooglePlayWelcomeBackTop, GooglePlayWelcomeBackBottom };

// The data of GooglePlayCallbackError. Check the name for null before it is printed or put in a
// string; the code is the part to branch on.
struct s3eGooglePlayServicesErrorInfo {
    s3eGooglePlayServicesError errorCode;
    // Null for an unknown code.
    const char* errorName;
};

// A copy of this record copies three pointers, not their text. A listener that keeps an
// achievement has to copy the strings as well before it returns.
struct s3eGooglePlayAchievement {
    const char* id;
    const char* name;
    const char* description;
    std::int32_t type;
    std::int32_t status;
    std::int32_t currentSteps;
    std::int32_t totalSteps;
    // As a signed 32-bit number it ends at 2147483647, so a larger Java long does not fit
    // unchanged.
    std::int32_t lastUpdate;
};

// The valid indexes are 0 to count - 1. Loop by the count, as nothing here promises an end mark
// after the last achievement.
struct s3eGooglePlayAchievements {
    const s3eGooglePlayAchievement* achievements;
    std::int32_t count;
};

// Rank and displayScore are text for showing, while score is the number to compare or sort by. The
// record comes alone for the current player's score, and as an array element inside a leaderboard.
struct s3eGooglePlayLeaderboardScore {
    const char* rank;
    std::int32_t score;
    const char* displayScore;
    const char* name;
    const char* playerID;
    std::int32_t timestamp;
};

// Both the centred and the top scores arrive in this record, and no field says which request it
// answers; the callback id does. The score array and the strings of each score are borrowed too,
// so a lasting copy has to go two levels deep.
struct s3eGooglePlayLeaderboard {
    const char* id;
    const char* name;
    std::int32_t scoreOrder;
    const s3eGooglePlayLeaderboardScore* scores;
    std::int32_t count;
};

// Every call starts the bridge if need be, and fails (false or kS3eFailure) when it cannot.
bool s3eGooglePlayServicesAvailable();
// The int functions answer with a status to compare with kS3eSuccess, unlike the bool ones, which
// can be tested directly.
int s3eGooglePlayServicesInit();
void s3eGooglePlayServicesTerminate();
int s3eGooglePlayServicesRegister(s3eGooglePlayServicesCallback id, s3eCallback function, void* userData);
// Takes no user data, so one function registered twice for the same id with different user data
// cannot be told apart here.
int s3eGooglePlayServicesUnRegister(s3eGooglePlayServicesCallback id, s3eCallback function);
bool s3eGooglePlayServicesIsAvailable();

int s3eGooglePlayServicesSignIn();
int s3eGooglePlayServicesSignOut();
// Not supported by the host.
void s3eGooglePlayServicesSetWelcomeBackOffset(int offset, s3eGooglePlayWelcomeBackPlacement placement);

// True does not mean that the score is there: it comes later with
// GooglePlayCallbackPlayerScoreLoaded, or a failure with GooglePlayCallbackError.
bool s3eGooglePlayServicesLoadCurrentPlayerLeaderboardScore(const char* leaderboardId, int timeSpan, int collection);
bool s3eGooglePlayServicesLoadPlayerCenteredScores(const char* leaderboardId, int timeSpan, int collection,
                                                   int maxResults, bool forceReload);
bool s3eGooglePlayServicesLoadTopScores(const char* leaderboardId, int timeSpan, int collection, int maxResults,
                                        bool forceReload);
bool s3eGooglePlayServicesSubmitScore(const char* leaderboardId, int score, bool immediate);
bool s3eGooglePlayServicesShowAllLeaderboards();
bool s3eGooglePlayServicesShowLeaderboard(const char* leaderboardId);

bool s3eGooglePlayServicesLoadAchievements();
bool s3eGooglePlayServicesUnlockAchievement(const char* achievementId, bool immediate);
// The callback list has no entry for a finished increment, unlike an unlock or a reveal.
bool s3eGooglePlayServicesIncrementAchievement(const char* achievementId, int steps, bool immediate);
bool s3eGooglePlayServicesRevealAchievement(const char* achievementId, bool immediate);
bool s3eGooglePlayServicesShowAchievements();
