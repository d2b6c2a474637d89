// The bridge to Amazon's GameCircle: the player's alias, leaderboards, achievements and synchronised saves. Results
// arrive as callbacks, whose data last only for the call.
#pragma once

#include <cstdint>

#include "platform/callback_engine.h"

// Each with the system data that it carries.
enum s3eGameCircleCallback {
    GameCircleCallbackInitialize,   // the status, as the pointer's own value
    GameCircleCallbackPlayerAlias,  // char*, or null
    GameCircleCallbackBlob,         // GameCircleBlobData*
};

struct GameCircleBlobData {
    std::int32_t first;
    std::int32_t second;
    const std::uint8_t* data;
    std::int32_t length;
};

// The service gives these numbers their meaning.
enum s3eGameCirclePopUpLocation : int {};
enum s3eGameCircleLeaderboardFilter : int {};
enum s3eGameCircleConflictStrategy : int {};

constexpr int kGameCircleStatusUnavailable = 10;

bool s3eGameCircleAvailable();
int s3eGameCircleInit();
void s3eGameCircleTerminate();
// These two work while the bridge is down.
int s3eGameCircleRegister(s3eGameCircleCallback id, s3eCallback function, void* userData);
int s3eGameCircleUnRegister(s3eGameCircleCallback id, s3eCallback function);

// Every call starts the bridge if need be, and fails (false or kS3eFailure) when it cannot. A `payload` is the
// caller's own text, which the service keeps with the request.
int s3eGameCircleInitialize(bool feature1, bool feature2, bool feature3, bool feature4);
int s3eGameCircleGetStatus();
bool s3eGameCircleIsReady();
int s3eGameCircleGetPlayerAlias(const char* payload);

int s3eGameCircleShowAchievementsOverlay();
int s3eGameCircleUpdateAchievement(const char* id, float percent, const char* payload);
int s3eGameCircleResetAchievements();
int s3eGameCircleResetAchievement(const char* id, const char* payload);
int s3eGameCircleSetPopUpLocation(s3eGameCirclePopUpLocation location);

int s3eGameCircleShowLeaderboardOverlay(const char* id);
int s3eGameCircleShowLeaderboardsOverlay();
int s3eGameCircleSubmitScore(const char* id, long long score, const char* payload);
int s3eGameCircleGetLeaderboards(const char* payload);
int s3eGameCircleGetScores(const char* id, s3eGameCircleLeaderboardFilter filter, int startRank, int count,
                           const char* payload);
int s3eGameCircleGetLocalPlayerScore(const char* id, s3eGameCircleLeaderboardFilter filter, const char* payload);

bool s3eGameCircleHasNewMultiFileGameData();
int s3eGameCircleUnpackNewMultiFileGameData();
int s3eGameCircleSynchronizeBlob(s3eGameCircleConflictStrategy strategy);
int s3eGameCirclenchronizeBlobProgress(const char* description, const void* data, int length,
                                       s3eGameCircleConflictStrategy strategy);
int s3eGameCircleSynchronizeMultiFile(s3eGameCircleConflictStrategy strategy);
int s3eGameCircleSynchronizeMultiFileProgress(const char* description, s3eGameCircleConflictStrategy strategy);
int s3eGameCircleRequestRevertBlob();
int s3eGameCircleRequestRevertMultiFile();
