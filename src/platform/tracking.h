// The analytics front: named events go at once to whichever of the two services the host has.
#pragma once

#include <map>
#include <string>

namespace Tracking {

int StartTracking();
// Also forgets the category.
void EndTracking();

// A timed event lasts until EndTimerTrack of the same name.
int Track(const char* name, bool timed = false);
// Sends the first 31 parameters.
void Track(const char* name, const std::map<std::string, std::string>& parameters, bool timed = false);
// In spite of its name, the same as Track.
int TrackWithoutGoogleAnalityc(const char* name, bool timed = false);
void EndTimerTrack(const char* name);
void TrackError(const char* name, const char* message);

// The category of the events that follow.
void SetCategory(const char* category);
void SetUserName(const char* name);

std::string GetAdSpace();
// The analytics service's own adverts are not used.
inline void ShowFlurryAd() {}
inline void HideFlurryAd() {}

// Returns to the state before StartTracking without telling the services.
void ResetState();

}  // namespace Tracking
