// The bridges to the two analytics services. The game reports through Tracking, not through these.
#pragma once

// Every call starts its bridge if need be, and returns kS3eFailure when it cannot. `keys` and `values` are parallel
// arrays ended by a null entry, or null.

bool s3eGoogleAnalitycAvailable();
int s3eGoogleAnalitycInit();
void s3eGoogleAnalitycTerminate();
int s3eGoogleAnalitycStart(const char* trackingId);
int s3eGoogleAnalitycEnd();
// Parameters that are too long to send are left out.
int s3eGoogleAnalitycLogEvent(const char* category, const char* action, const char* label, int value,
                              const char* const* keys, const char* const* values);

enum s3eFlurryUserGender { FlurryGenderUnknown, FlurryGenderMale, FlurryGenderFemale };

struct s3eLocation {
    double latitude;
    double longitude;
};

bool s3eFlurryAvailable();
int s3eFlurryInit();
void s3eFlurryTerminate();
int s3eFlurryStart(const char* apiKey);
int s3eFlurryEnd();
int s3eFlurryLogEvent(const char* name, bool timed);
// An event whose parameters are too long to send is dropped.
int s3eFlurryLogEventWithParam(const char* name, bool timed, const char* const* keys, const char* const* values);
int s3eFlurryEndTimedEvent(const char* name);
int s3eFlurryLogError(const char* errorId, const char* message);
int s3eFlurrySetUserID(const char* userId);
int s3eFlurrySetUserAge(unsigned char age);
int s3eFlurrySetUserGender(s3eFlurryUserGender gender);
// The host's class takes no argument for these three.
int s3eFlurrySetLocation(const s3eLocation* location);
int s3eFlurrySetSessionReportOnClose(bool report);
int s3eFlurrySetSessionReportOnPause(bool report);
int s3eFlurryAppCircleEnable();
int s3eFlurrySetDefaultText(const char* text);
int s3eFlurryShowAdBanner(bool show, const char* adSpace, int position);
int s3eFlurryShowOfferWall();
