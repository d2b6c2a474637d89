/*
 * Connects the game to Google Play's sign-in, leaderboards and achievements through a Java class.
 * Requests go out through Command or Query under the name of the C++ function. Results come back
 * later through native handlers, which turn Java records into plain structs and fire the callback
 * id that belongs to them. Those structs borrow their texts from the Java objects and their arrays
 * from vectors local to the handler, so they are valid only during the callback.
 */
#include "platform/java/google_play_services.h"

#include "platform/java/bridge.h"

using namespace Engine::Java;

namespace {

// The handlers need the bridge, the bridge needs the table of natives, and that table names the
// handlers. Declaring this function first breaks the circle.
JavaBridge& Bridge();

// Indexed by s3eGooglePlayServicesError.
constexpr const char* kErrorNames[] = {
    "S3E_GOOGLEPLAYSERVICES_ERROR_LOAD_ACHIEVEMENTS",
    "S3E_GOOGLEPLAYSERVICES_ERROR_LOAD_CURRENT_PLAYER_LEADERBOARD_SCORE",
    "S3E_GOOGLEPLAYSERVICES_ERROR_LOAD_PLAYER_CENTERED_SCORES",
    "S3E_GOOGLEPLAYSERVICES_ERROR_LOAD_TOP_SCORES",
    "S3E_GOOGLEPLAYSERVICES_ERROR_SUBMIT_SCORE",
    "S3E_GOOGLEPLAYSERVICES_ERROR_SIGNING_IN",
};

// Reads a Java record; whatever it lacks is null or 0. The texts point into it.
class Fields {
public:
    // Keeps a plain pointer and no reference of its own, so something else must keep the record
    // alive. In the handlers that is the arguments of the native call.
    explicit Fields(const ObjectRef& object) : object_(object.get()) {}

    const char* Text(std::string_view name) const { return Get(name).CString(); }
    int Number(std::string_view name) const { return Get(name).As<int>(); }
    const Value& Get(std::string_view name) const {
        // Lets a null record take the same path as one without the field. It is static because the
        // result may be a reference into it.
        static const Object kEmpty;
        return (object_ ? *object_ : kEmpty).Field(name);
    }

private:
    const Object* object_;
};

// Field names are those of the Java class. One that is misspelt here raises no error, but reads as
// null or 0.
s3eGooglePlayAchievement ToAchievement(const ObjectRef& object) {
    const Fields fields(object);
    return {
        .id = fields.Text("id"),
        .name = fields.Text("name"),
        .description = fields.Text("description"),
        .type = fields.Number("type"),
        .status = fields.Number("status"),
        .currentSteps = fields.Number("currentSteps"),
        .totalSteps = fields.Number("totalSteps"),
        .lastUpdate = fields.Number("lastUpdate"),
    };
}

s3eGooglePlayLeaderboardScore ToScore(const ObjectRef& object) {
    const Fields fields(object);
    return {
        .rank = fields.Text("rank"),
        .score = static_cast<std::int32_t>(fields.Get("score").As<std::int64_t>()),
        .displayScore = fields.Text("displayScore"),
        .name = fields.Text("name"),
        .playerID = fields.Text("playerID"),
        .timestamp = fields.Number("timestamp"),
    };
}

// Gives one record for each element, in the array's order. A null element is not skipped but
// becomes a record of nulls and zeros, so the count still matches Java's.
template <class Record>
std::vector<Record> ToRecords(const Value& array, Record (*convert)(const ObjectRef&)) {
    std::vector<Record> records;
    for (const ObjectRef& object : array.As<ObjectArray>()) records.push_back(convert(object));
    return records;
}

// The id is a template parameter because a handler is given only its Java arguments, which do not
// say which event it serves.
template <s3eGooglePlayServicesCallback kId>
void OnEvent(Arguments) {
    Bridge().Fire(kId);
}

// For events whose only data is one text. The callback gets the characters of the argument itself,
// not a copy.
template <s3eGooglePlayServicesCallback kId>
void OnText(Arguments arguments) {
    Bridge().Fire(kId, arguments[0].CString());
}

void OnError(Arguments arguments) {
    const int code = arguments[0].As<int>();
    // The table has entries for 0 to 5: code 5 gives the signing-in name, while -1 or 6 gives a
    // null name. The code itself is passed on unchanged either way.
    const bool known = code >= 0 && code < std::ssize(kErrorNames);
    const s3eGooglePlayServicesErrorInfo error{static_cast<s3eGooglePlayServicesError>(code),
                                               known ? kErrorNames[code] : nullptr};
    Bridge().Fire(GooglePlayCallbackError, &error);
}

void OnAchievements(Arguments arguments) {
    // Must outlive the call to Fire, since the struct below only points into it. Callbacks should
    // go by the count, as the data pointer of an empty vector need not be null.
    const auto records = ToRecords(arguments[0], ToAchievement);
    const s3eGooglePlayAchievements achievements{records.data(), static_cast<std::int32_t>(records.size())};
    Bridge().Fire(GooglePlayCallbackAchievementsLoaded, &achievements);
}

void OnPlayerScore(Arguments arguments) {
    const s3eGooglePlayLeaderboardScore score = ToScore(arguments[0].As<ObjectRef>());
    Bridge().Fire(GooglePlayCallbackPlayerScoreLoaded, &score);
}

// Serves both the player-centred and the top scores, which arrive as the same Java record and
// differ only in the id fired.
template <s3eGooglePlayServicesCallback kId>
void OnLeaderboard(Arguments arguments) {
    const Fields fields(arguments[0].As<ObjectRef>());
    // The scores are a nested array of records. As with the achievements, this vector has to last
    // until Fire returns; when it is empty, the callback sees a null pointer and a count of 0.
    const auto scores = ToRecords(fields.Get("scores"), ToScore);
    const s3eGooglePlayLeaderboard leaderboard{
        .id = fields.Text("id"),
        .name = fields.Text("name"),
        .scoreOrder = fields.Number("scoreOrder"),
        .scores = scores.empty() ? nullptr : scores.data(),
        .count = static_cast<std::int32_t>(scores.size()),
    };
    Bridge().Fire(kId, &leaderboard);
}

// JNI signatures shared by the natives below: L...; stands for an object of that class, a leading
// [ for an array of them, and the final V for no result. These class paths are written out here,
// so a change of package in Java has to be made here as well as in class_paths.h.
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesAchievements = "([Lcom/vantorelteam/services/s3eGooglePlayAchievement;)V";
constexpr const char* kTakesScore = "(Lcom/vantorelteam/services/s3eGooglePlayLeaderboardScore;)V";
constexpr const char* kTakesLeaderboard = "(Lcom/vantorelteam/services/s3eGooglePlayLeaderboard;)V";

// Registration is all or nothing: if the Java class lacks one of these, or declares it with
// another signature, the whole bridge stays down.
constexpr NativeMethod kNatives[] = {
    {"native_SignInCallback", "()V", OnEvent<GooglePlayCallbackSignIn>},
    {"native_SignOutCallback", "()V", OnEvent<GooglePlayCallbackSignOut>},
    {"native_ErrorCallback", "(I)V", OnError},
    {"native_AchievementsLoadedCallback", kTakesAchievements, OnAchievements},
    {"native_AchievementUnlockedCallback", kTakesText, OnText<GooglePlayCallbackAchievementUnlocked>},
    {"native_AchievementRevealedCallback", kTakesText, OnText<GooglePlayCallbackAchievementRevealed>},
    {"native_CurrentPlayerLeaderboardScoreLoadedCallback", kTakesScore, OnPlayerScore},
    {"native_PlayerCenteredScoresLoadedCallback", kTakesLeaderboard,
     OnLeaderboard<GooglePlayCallbackPlayerCenteredScoresLoaded>},
    {"native_TopScoresLoadedCallback", kTakesLeaderboard, OnLeaderboard<GooglePlayCallbackTopScoresLoaded>},
    {"native_ScoreSubmittedCallback", kTakesText, OnText<GooglePlayCallbackScoreSubmitted>},
};

// Each name must equal that of the C++ function that calls it through __func__. Those ending in V
// are called with Command, those ending in Z with Query and a bool.
constexpr JavaMethod kMethods[] = {
    {"s3eGooglePlayServicesSignIn", "()V"},
    {"s3eGooglePlayServicesSignOut", "()V"},
    {"s3eGooglePlayServicesLoadCurrentPlayerLeaderboardScore", "(Ljava/lang/String;II)Z"},
    {"s3eGooglePlayServicesLoadPlayerCenteredScores", "(Ljava/lang/String;IIIZ)Z"},
    {"s3eGooglePlayServicesLoadTopScores", "(Ljava/lang/String;IIIZ)Z"},
    {"s3eGooglePlayServicesSubmitScore", "(Ljava/lang/String;IZ)Z"},
    {"s3eGooglePlayServicesShowAllLeaderboards", "()Z"},
    {"s3eGooglePlayServicesShowLeaderboard", "(Ljava/lang/String;)Z"},
    {"s3eGooglePlayServicesLoadAchievements", "()Z"},
    {"s3eGooglePlayServicesUnlockAchievement", "(Ljava/lang/String;Z)Z"},
    {"s3eGooglePlayServicesIncrementAchievement", "(Ljava/lang/String;IZ)Z"},
    {"s3eGooglePlayServicesRevealAchievement", "(Ljava/lang/String;Z)Z"},
    {"s3eGooglePlayServicesShowAchievements", "()Z"},
};

// The natives are declared by the activity class, not by the one that has the methods, so both
// must be present for the bridge to start.
JavaBridge bridge({.traceName = "GOOGLEPLAYSERVICES",
                   .classPath = kGooglePlayClass,
                   .methods = kMethods,
                   .natives = kNatives,
                   .nativesClassPath = kGooglePlayActivityClass});

JavaBridge& Bridge() { return bridge; }

}  // namespace

bool s3eGooglePlayServicesAvailable() { return bridge.Available(); }
int s3eGooglePlayServicesInit() { return bridge.Init(); }
void s3eGooglePlayServicesTerminate() { bridge.Terminate(); }

bool s3eGooglePlayServicesIsAvailable() { return bridge.Available(); }

// Starts the bridge, and registers nothing when that fails, so a callback refused here has to be
// registered again later.
int s3eGooglePlayServicesRegister(s3eGooglePlayServicesCallback id, s3eCallback function, void* userData) {
    return bridge.Register(id, function, userData);
}

int s3eGooglePlayServicesUnRegister(s3eGooglePlayServicesCallback id, s3eCallback function) {
    return bridge.UnRegister(id, function);
}

// Neither argument reaches Java. The call may still start the bridge, and does no more than trace.
void s3eGooglePlayServicesSetWelcomeBackOffset(int /*offset*/, s3eGooglePlayWelcomeBackPlacement) {
    if (!bridge.Available()) return;
    s3eEdkJniTrace("GOOGLEPLAYSERVICES",
                   "!! WARNING !! s3eGooglePlayServicesSetWelcomeBackOffset is not supported for Android");
}

// The Java method returns nothing, so success means only that it was called, not that the player
// is signed in.
int s3eGooglePlayServicesSignIn() { return bridge.Command(__func__); }

int s3eGooglePlayServicesSignOut() { return bridge.Command(__func__); }

// False means either that the bridge could not start or that Java returned false; the caller
// cannot tell which. The arguments must keep the order and types of the signature, here a string
// and two ints.
bool s3eGooglePlayServicesLoadCurrentPlayerLeaderboardScore(const char* leaderboardId, int timeSpan, int collection) {
    return bridge.Query(__func__, false, leaderboardId, timeSpan, collection);
}

bool s3eGooglePlayServicesLoadPlayerCenteredScores(const char* leaderboardId, int timeSpan, int collection,
                                                   int maxResults, bool forceReload) {
    return bridge.Query(__func__, false, leaderboardId, timeSpan, collection, maxResults, forceReload);
}

bool s3eGooglePlayServicesLoadTopScores(const char* leaderboardId, int timeSpan, int collection, int maxResults,
                                        bool forceReload) {
    return bridge.Query(__func__, false, leaderboardId, timeSpan, collection, maxResults, forceReload);
}

bool s3eGooglePlayServicesSubmitScore(const char* leaderboardId, int score, bool immediate) {
    return bridge.Query(__func__, false, leaderboardId, score, immediate);
}

bool s3eGooglePlayServicesShowAllLeaderboards() { return bridge.Query(__func__, false); }

bool s3eGooglePlayServicesShowLeaderboard(const char* leaderboardId) {
    return bridge.Query(__func__, false, leaderboardId);
}

bool s3eGooglePlayServicesLoadAchievements() { return bridge.Query(__func__, false); }

bool s3eGooglePlayServicesUnlockAchievement(const char* achievementId, bool immediate) {
    return bridge.Query(__func__, false, achievementId, immediate);
}

bool s3eGooglePlayServicesIncrementAchievement(const char* achievementId, int steps, bool immediate) {
    return bridge.Query(__func__, false, achievementId, steps, immediate);
}

bool s3eGooglePlayServicesRevealAchievement(const char* achievementId, bool immediate) {
    return bridge.Query(__func__, false, achievementId, immediate);
}

bool s3eGooglePlayServicesShowAchievements() { return bridge.Query(__func__, false); }
