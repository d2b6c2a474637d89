// The store sheet of iOS, which no host of this game has: it is never available and every call fails.
#pragma once

#include "platform/callback_engine.h"

inline bool AppStoreControllerAvailable() { return false; }
inline int AppStoreControllerInit() { return kS3eFailure; }
inline void AppStoreControllerTerminate() {}
inline int AppStoreControllerRegister(int /*id*/, s3eCallback, void* /*userData*/) { return kS3eFailure; }
inline int AppStoreControllerUnRegister(int /*id*/, s3eCallback) { return kS3eFailure; }
inline int appstoreShow(const char* /*storeId*/) { return kS3eFailure; }
