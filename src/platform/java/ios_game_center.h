// The game service of iOS, which no host of this game has. Each function takes any arguments, answers at once with
// a fixed value and never calls a callback.
#pragma once

#include "platform/callback_engine.h"

// Makes one callable object per answer. The answer's type sets the return type: false gives a
// bool, 0 an int. The arguments are still evaluated at the call and then ignored, and `auto&&`
// binds them without a copy. A bare braced list cannot be passed, as no type can be deduced from
// it.
template <auto kAnswer>
inline constexpr auto kAlwaysAnswers = [](auto&&...) { return kAnswer; };

// Shared by every failure, so callers can compare with one value.
constexpr int kIOSGameCenterErrorUnsupported = 6;

// Keeps no record of the last call: it answers 6 even before anything has failed, so it cannot be
// used to test whether a call went well.
inline constexpr auto s3eIOSGameCenterGetError = kAlwaysAnswers<kIOSGameCenterErrorUnsupported>;

// Questions.
inline constexpr auto s3eIOSGameCenterAvailable = kAlwaysAnswers<false>;
// A second spelling of the availability question. Both must give the same answer, or callers would
// disagree on whether the service is there.
inline constexpr auto s3eExtIOSGameCenterAvailable = kAlwaysAnswers<false>;
// False here also means that no invitation dialog was opened.
inline constexpr auto s3eIOSGameCenterInviteAcceptGUI = kAlwaysAnswers<false>;
inline constexpr auto s3eGameCentreVoiceChatIsAllowed = kAlwaysAnswers<false>;

// Numbers.
inline constexpr auto s3eIOSGameCenterGetInt = kAlwaysAnswers<0>;
// A count of zero, so a loop over the returned ids does not run. An array passed in is left
// unwritten and must not be read.
inline constexpr auto s3eIOSGameCenterGetFriendIDs = kAlwaysAnswers<0>;
// The same 0 comes back for whatever property is asked, so it cannot be told from a true zero.
inline constexpr auto s3eIOSGameCenterMatchGetInt = kAlwaysAnswers<0>;
inline constexpr auto s3eIOSGameCenterPlayerGetInt = kAlwaysAnswers<0>;
// Leaves a passed array as it was, like the friend ids above.
inline constexpr auto s3eIOSGameCenterGetPlayerIDsInMatch = kAlwaysAnswers<0>;
inline constexpr auto s3eIOSGameCenterLeaderboardGetInt = kAlwaysAnswers<0>;
inline constexpr auto s3eIOSGameCenterVoiceChatGetInt = kAlwaysAnswers<0>;

// Texts.
inline constexpr auto s3eIOSGameCenterGetErrorString = kAlwaysAnswers<static_cast<const char*>(nullptr)>;
// The cast gives the answer the type const char*; a bare nullptr would make the function return
// std::nullptr_t. The text is null, not empty, so test it before building a std::string from it.
inline constexpr auto s3eIOSGameCenterGetString = kAlwaysAnswers<static_cast<const char*>(nullptr)>;
inline constexpr auto s3eIOSGameCenterPlayerGetString = kAlwaysAnswers<static_cast<const char*>(nullptr)>;
inline constexpr auto s3eIOSGameCenterLeaderboardGetString = kAlwaysAnswers<static_cast<const char*>(nullptr)>;

// Objects.
inline constexpr auto s3eIOSGameCenterCreateLeaderboard = kAlwaysAnswers<nullptr>;
// The answer is a std::nullptr_t, which converts to whatever pointer type the caller keeps. A
// variable declared with auto would get std::nullptr_t itself and could hold no real object.
inline constexpr auto s3eIOSGameCenterCreateLeaderboardWithPlayers = kAlwaysAnswers<nullptr>;
inline constexpr auto s3eIOSGameCenterVoiceChatOpenChannel = kAlwaysAnswers<nullptr>;

// Commands without a result.
inline constexpr auto s3eIOSGameCenterCancelMatchmaking = [](auto&&...) {};
// A plain lambda with an empty body, since kAlwaysAnswers needs a value to return. The call yields
// void, so it cannot stand in a condition.
inline constexpr auto s3eIOSGameCenterReleasePlayers = [](auto&&...) {};

// Commands.
inline constexpr auto s3eIOSGameCenterAuthenticate = kAlwaysAnswers<kS3eFailure>;
// The failure is the whole answer. A caller that waits for a callback after this would wait for
// ever, so it must act on the result.
inline constexpr auto s3eIOSGameCenterLoadFriends = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterQueryPlayersActivity = kAlwaysAnswers<kS3eFailure>;
// The handler is not stored, so whatever its user data points to may be freed at once.
inline constexpr auto s3eIOSGameCenterSetInviteHandler = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterMatchmakerFindPlayersForHostedRequest = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterMatchmakerGUI = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterMatchmakerHostedGUI = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterReleaseInvite = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterMatchmakerCreateMatch = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterMatchmakerAddPlayersToMatch = kAlwaysAnswers<kS3eFailure>;
// Fails even though there is no match to leave, so clean-up code should not take this result as a
// reason to stop.
inline constexpr auto s3eIOSGameCenterMatchDisconnect = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterGetPlayers = kAlwaysAnswers<kS3eFailure>;
// The data is neither read nor kept, and the caller goes on owning it.
inline constexpr auto s3eIOSGameCenterSendDataToPlayers = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterSendData = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterSendDataToAllPlayers = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLeaderboardLoadCategories = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLeaderboardShowGUI = kAlwaysAnswers<kS3eFailure>;
// Nothing is stored: s3eIOSGameCenterLeaderboardGetInt still answers 0 after this.
inline constexpr auto s3eIOSGameCenterLeaderboardSetInt = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLeaderboardSetString = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLeaderboardLoadScores = kAlwaysAnswers<kS3eFailure>;
// Fails for the null that the create functions return as well, and there is nothing to free.
inline constexpr auto s3eIOSGameCenterLeaderboardRelease = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterReportScore = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterAchievementsShowGUI = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLoadAchievementInfo = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterLoadAchievements = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterAchievementsReset = kAlwaysAnswers<kS3eFailure>;
// The progress is not queued for a later try, so the game's own record is the one that counts.
inline constexpr auto s3eIOSGameCenterReportAchievement = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterReportAchievements = kAlwaysAnswers<kS3eFailure>;
// Drops its handler, like the invite handler above.
inline constexpr auto s3eIOSGameCenterSetVoiceChatUpdateHandler = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterVoiceChatCloseChannel = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterVoiceChatSetInt = kAlwaysAnswers<kS3eFailure>;
// Changes no state that s3eIOSGameCenterVoiceChatGetInt could report.
inline constexpr auto s3eIOSGameCenterVoiceChatSetMute = kAlwaysAnswers<kS3eFailure>;
inline constexpr auto s3eIOSGameCenterVoiceChatMutePlayer = kAlwaysAnswers<kS3eFailure>;
