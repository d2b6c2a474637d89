/*
 * Forwards GameCircle requests to a Java class and hands its answers to registered callbacks. A
 * request goes through Command, or through Query when Java returns a value, and either starts the
 * bridge on first use. Answers come in through the three native handlers, which repack the Java
 * arguments and fire the matching callback id. The pointers they pass on belong to the arguments
 * or to the handler's stack, so a callback must copy what it wants to keep.
 */
#include "platform/java/game_circle.h"

#include "platform/java/bridge.h"

using namespace Engine::Java;

namespace {

// Declared ahead because the table below needs the handlers, the bridge needs the table, and the
// handlers need the bridge.
void OnInitialize(Arguments arguments);
void OnPlayerAlias(Arguments arguments);
void OnBlob(Arguments arguments);

constexpr NativeMethod kNatives[] = {
    {"native_onInitializeCallback", "(I)V", OnInitialize},
    {"native_onGetPlayerAlias", "(Ljava/lang/String;)V", OnPlayerAlias},
    {"native_onBlobCallBack", "(II[B)V", OnBlob},
};

// The public functions pass __func__ as the method name, so each name here must equal that of its
// C++ function, letter for letter, including s3eGameCirclenchronizeBlobProgress. Renaming one side
// alone makes the lookup in Invoke throw.
constexpr JavaMethod kMethods[] = {
    {"s3eGameCircleInitialize", "(ZZZZ)V"},
    {"s3eGameCircleGetStatus", "()I"},
    {"s3eGameCircleIsReady", "()Z"},
    {"s3eGameCircleGetPlayerAlias", "(Ljava/lang/String;)V"},
    {"s3eGameCircleShowAchievementsOverlay", "()V"},
    {"s3eGameCircleUpdateAchievement", "(Ljava/lang/String;FLjava/lang/String;)V"},
    {"s3eGameCircleResetAchievements", "()V"},
    {"s3eGameCircleResetAchievement", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"s3eGameCircleSetPopUpLocation", "()V"},
    {"s3eGameCircleShowLeaderboardOverlay", "(Ljava/lang/String;)V"},
    {"s3eGameCircleShowLeaderboardsOverlay", "()V"},
    {"s3eGameCircleSubmitScore", "(Ljava/lang/String;JLjava/lang/String;)V"},
    {"s3eGameCircleGetLeaderboards", "(Ljava/lang/String;)V"},
    {"s3eGameCircleGetScores", "(Ljava/lang/String;IILjava/lang/String;)V"},
    {"s3eGameCircleGetLocalPlayerScore", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"s3eGameCircleHasNewMultiFileGameData", "()Z"},
    {"s3eGameCircleUnpackNewMultiFileGameData", "()V"},
    {"s3eGameCircleSynchronizeBlob", "(I)V"},
    {"s3eGameCirclenchronizeBlobProgress", "(Ljava/lang/String;[BI)V"},
    {"s3eGameCircleSynchronizeMultiFile", "()V"},
    {"s3eGameCircleSynchronizeMultiFileProgress", "(Ljava/lang/String;)V"},
    {"s3eGameCircleRequestRevertBlob", "()V"},
    {"s3eGameCircleRequestRevertMultiFile", "()V"},
};

JavaBridge bridge({.traceName = "GAMECIRCLE", .classPath = kGameCircleClass, .methods = kMethods, .natives = kNatives});

void OnInitialize(Arguments arguments) {
    // Widened to the size of a pointer before the cast, as the number itself travels in the
    // pointer. A status of 0 thus reaches the callback as null, and a callback must never
    // dereference it.
    const std::intptr_t status = arguments[0].As<int>();
    bridge.Fire(GameCircleCallbackInitialize, reinterpret_cast<void*>(status));
}

void OnPlayerAlias(Arguments arguments) { bridge.Fire(GameCircleCallbackPlayerAlias, arguments[0].CString()); }

void OnBlob(Arguments arguments) {
    // Null when the argument holds no byte array; the callback then gets null data and length 0.
    const ByteArray* bytes = arguments[2].GetIf<ByteArray>();
    const GameCircleBlobData blob{
        .first = arguments[0].As<int>(),
        .second = arguments[1].As<int>(),
        .data = bytes ? bytes->data() : nullptr,
        .length = bytes ? static_cast<std::int32_t>(bytes->size()) : 0,
    };
    bridge.Fire(GameCircleCallbackBlob, &blob);
}

}  // namespace

bool s3eGameCircleAvailable() { return bridge.Available(); }
int s3eGameCircleInit() { return bridge.Init(); }
void s3eGameCircleTerminate() { bridge.Terminate(); }

int s3eGameCircleRegister(s3eGameCircleCallback id, s3eCallback function, void* userData) {
    // Goes straight to the callbacks, as bridge.Register would start the bridge first and refuse
    // when that fails.
    return bridge.Callbacks().Register(id, function, userData);
}

int s3eGameCircleUnRegister(s3eGameCircleCallback id, s3eCallback function) {
    return bridge.Callbacks().UnRegister(id, function);
}

// The failure value also sets the result type: an int here, to match the \"()I\" in the table.
int s3eGameCircleGetStatus() { return bridge.Query(__func__, kGameCircleStatusUnavailable); }

int s3eGameCircleInitialize(bool feature1, bool feature2, bool feature3, bool feature4) {
    return bridge.Command(__func__, feature1, feature2, feature3, feature4);
}

bool s3eGameCircleIsReady() { return bridge.Query(__func__, false); }

int s3eGameCircleGetPlayerAlias(const char* payload) { return bridge.Command(__func__, payload); }

int s3eGameCircleShowAchievementsOverlay() { return bridge.Command(__func__); }

int s3eGameCircleUpdateAchievement(const char* id, float percent, const char* payload) {
    return bridge.Command(__func__, id, percent, payload);
}

int s3eGameCircleResetAchievements() { return bridge.Command(__func__); }

int s3eGameCircleResetAchievement(const char* id, const char* payload) { return bridge.Command(__func__, id, payload); }

// The Java method takes no arguments, so the location is not passed on.
int s3eGameCircleSetPopUpLocation(s3eGameCirclePopUpLocation /*location*/) { return bridge.Command(__func__); }

int s3eGameCircleShowLeaderboardOverlay(const char* id) { return bridge.Command(__func__, id); }

int s3eGameCircleShowLeaderboardsOverlay() { return bridge.Command(__func__); }

// The score stays 64 bits wide all the way, as the J in the signature requires.
int s3eGameCircleSubmitScore(const char* id, long long score, const char* payload) {
    return bridge.Command(__func__, id, score, payload);
}

int s3eGameCircleGetLeaderboards(const char* payload) { return bridge.Command(__func__, payload); }

// The Java signature has no place for the filter. The other arguments go in its order: id, start
// rank, count, payload.
int s3eGameCircleGetScores(const char* id, s3eGameCircleLeaderboardFilter /*filter*/, int startRank, int count,
                           const char* payload) {
    return bridge.Command(__func__, id, startRank, count, payload);
}

int s3eGameCircleGetLocalPlayerScore(const char* id, s3eGameCircleLeaderboardFilter /*filter*/, const char* payload) {
    return bridge.Command(__func__, id, payload);
}

bool s3eGameCircleHasNewMultiFileGameData() { return bridge.Query(__func__, false); }

int s3eGameCircleUnpackNewMultiFileGameData() { return bridge.Command(__func__); }

int s3eGameCircleSynchronizeBlob(s3eGameCircleConflictStrategy strategy) {
    return bridge.Command(__func__, static_cast<int>(strategy));
}

// Unlike the blob calls, the multi-file ones have no strategy in their Java signatures, so it
// stops here.
int s3eGameCircleSynchronizeMultiFile(s3eGameCircleConflictStrategy /*strategy*/) { return bridge.Command(__func__); }

int s3eGameCircleSynchronizeMultiFileProgress(const char* description, s3eGameCircleConflictStrategy /*strategy*/) {
    return bridge.Command(__func__, description);
}

int s3eGameCircleRequestRevertBlob() { return bridge.Command(__func__); }

int s3eGameCircleRequestRevertMultiFile() { return bridge.Command(__func__); }

int s3eGameCirclenchronizeBlobProgress(const char* description, const void* data, int length,
                                       s3eGameCircleConflictStrategy strategy) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The bytes are copied into an array of their own. Null data, or a length of 0 or less, sends
    // an empty array, and the call still goes ahead.
    const ByteArray blob = bytes && length > 0 ? ByteArray(bytes, bytes + length) : ByteArray();
    return bridge.Command(__func__, description, blob, static_cast<int>(strategy));
}
