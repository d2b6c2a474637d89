// The bridge to the host's sharing class: social posts and the feedback mail.
#pragma once

#include "platform/callback_engine.h"

enum ShareMediaCallback { ShareMediaCallbackFacebook, ShareMediaCallbackTwitter, ShareMediaCallbackMail };

bool sharemediaAvailable();
int sharemediaInit();
void sharemediaTerminate();

// The host reports no results of sharing, so both fail and keep nothing.
int sharemediaRegister(int id, s3eCallback function, void* userData);
int sharemediaUnRegister(int id, s3eCallback function);

bool shareMediaIsReadyForUse();
int shareMediaPost(const char* text, const char* link, const char* imageName);
// Opens the mail composer. The host takes no body.
int sendFeedback(const char* subject, const char* recipient, const char* body);
