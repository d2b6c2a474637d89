/*
 * Sends reports to the build's store service: Game Center on iOS, GameCircle on Amazon, Google
 * Play otherwise. A statistics event arms a pass that Update runs; Submit recalculates the actions
 * and starts a commit at cursor_, and the answer returns through SubmitComplited, which closes
 * that commit and moves on. The answer carries no key, so one commit may be open at a time and
 * cursor_ must stay on it. The Google Play callbacks keep signedIn_, which gates sending there,
 * and open a screen that was asked for earlier. The report file carries unfinished reports and the
 * sign-in flag over to the next start.
 */
#include "stats/game_center.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

#include "core/block_allocator.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/java/game_circle.h"
#include "platform/java/google_play_services.h"
#include "platform/java/ios_game_center.h"
#include "platform/tracking.h"
#include "platform/xml_building.h"

namespace Statistics {

namespace {

using Action = BaseGameCenterAction;

bool IsAmazonBuild() { return DeviceManager::GetCurrentMarketResourceKind() == StoreBuildKind::Amazon; }

bool IsGooglePlayAvailable() { return !DeviceManager::IsiOS() && s3eGooglePlayServicesAvailable(); }

bool IsIosGameCenterAvailable() { return s3eIOSGameCenterAvailable(); }

int IntOr(const TiXmlElement& element, const char* name, int fallback) {
    int value = fallback;
    return element.QueryIntAttribute(name, &value) == TIXML_SUCCESS ? value : fallback;
}

// Parses the text itself because a wall-clock time in milliseconds, such as 1700000000000, does
// not fit the int that QueryIntAttribute fills. Text that does not start with a number gives the
// fallback, while "12x" gives 12.
long long LongOr(const TiXmlElement& element, const char* name, long long fallback) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end == text ? fallback : value;
}

}  // namespace

// The order matters: LoadReports fills in actions by key, so the list must be built first, and the
// sign-in flag tested next comes from that file. Callbacks are registered before a sign-in starts,
// so that its answer has a receiver.
GameCenter::GameCenter() {
    RegisterServiceCallbacks();
    GameCenterBuilder().BuildGameCenterList(this);
    LoadReports();
    if (!IsAmazonBuild() && isInitializedGooglePlayAtStartup_) UserGoogleSignIn();
    ObserveGameEvent(GameEventStatisticIsCalculated, this, &GameCenter::OnStatisticIsCalculated);
}

GameCenter::~GameCenter() {
    UnregisterServiceCallbacks();
    StopObservingGameEvents(this);
}

void GameCenter::RegisterServiceCallbacks() {
    if (IsAmazonBuild()) {
        if (!s3eGameCircleAvailable()) return;
        s3eGameCircleRegister(GameCircleCallbackPlayerAlias, OnGameCirclePlayerAlias, this);
        s3eGameCircleRegister(GameCircleCallbackInitialize, OnGameCircleInitialized, this);
        s3eGameCircleRegister(GameCircleCallbackBlob, OnGameCircleSynchronized, this);
        s3eGameCircleInitialize(true, true, true, true);
        return;
    }
    if (!IsGooglePlayAvailable()) return;
    s3eGooglePlayServicesRegister(GooglePlayCallbackSignIn, OnGooglePlaySignedIn, this);
    s3eGooglePlayServicesRegister(GooglePlayCallbackSignOut, OnGooglePlaySignedOut, this);
    s3eGooglePlayServicesRegister(GooglePlayCallbackError, OnGooglePlayError, this);
}

// Must mirror RegisterServiceCallbacks: a registration left behind would hand a callback the
// pointer to a destroyed object.
void GameCenter::UnregisterServiceCallbacks() {
    if (IsAmazonBuild()) {
        if (!s3eGameCircleAvailable()) return;
        s3eGameCircleUnRegister(GameCircleCallbackPlayerAlias, OnGameCirclePlayerAlias);
        s3eGameCircleUnRegister(GameCircleCallbackInitialize, OnGameCircleInitialized);
        s3eGameCircleUnRegister(GameCircleCallbackBlob, OnGameCircleSynchronized);
        return;
    }
    if (!IsGooglePlayAvailable()) return;
    s3eGooglePlayServicesUnRegister(GooglePlayCallbackSignIn, OnGooglePlaySignedIn);
    s3eGooglePlayServicesUnRegister(GooglePlayCallbackSignOut, OnGooglePlaySignedOut);
    s3eGooglePlayServicesUnRegister(GooglePlayCallbackError, OnGooglePlayError);
}

// ---- The services' answers

int GameCenter::OnGooglePlaySignedIn(void*, void* userData) {
    auto* center = static_cast<GameCenter*>(userData);
    // Set before Submit, because GameCenterReportScore sends to Google Play only while
    // IsAuthenticated sees this flag.
    center->signedIn_ = true;
    center->Submit();
    if (center->showAfterSignIn_ == ShowAchievementsScreen) s3eGooglePlayServicesShowAchievements();
    if (center->showAfterSignIn_ == ShowLeaderboards) s3eGooglePlayServicesShowAllLeaderboards();
    // The request serves one sign-in; left set, it would open the screen again after the next.
    center->showAfterSignIn_ = ShowNothing;
    return 0;
}

int GameCenter::OnGooglePlaySignedOut(void*, void* userData) {
    auto* center = static_cast<GameCenter*>(userData);
    center->showAfterSignIn_ = ShowNothing;
    center->signedIn_ = false;
    return 0;
}

// Only a failed sign-in counts as signed out, and it also drops the screen waiting to be opened.
// Other errors, or a null answer, leave the state alone.
int GameCenter::OnGooglePlayError(void* systemData, void* userData) {
    const auto* error = static_cast<const s3eGooglePlayServicesErrorInfo*>(systemData);
    if (error && error->errorCode == GooglePlayErrorSigningIn) OnGooglePlaySignedOut(nullptr, userData);
    return 0;
}

int GameCenter::OnGameCircleInitialized(void*, void*) {
    if (IsAmazonBuild()) s3eGameCircleGetPlayerAlias(nullptr);
    return 0;
}

int GameCenter::OnGameCirclePlayerAlias(void* systemData, void*) {
    if (const auto* alias = static_cast<const char*>(systemData)) Tracking::SetUserName(alias);
    return 0;
}

int GameCenter::OnGameCircleSynchronized(void*, void*) { return 0; }

// ---- Signing in

bool GameCenter::IsAvailable() const {
    if (IsIosGameCenterAvailable()) return true;
    return IsAmazonBuild() ? s3eGameCircleAvailable() : IsGooglePlayAvailable();
}

// iOS and GameCircle are asked for their current state; for Google Play the answer is signedIn_,
// which the callbacks keep up to date.
bool GameCenter::IsAuthenticated() const {
    if (!IsAvailable()) return false;
    if (IsIosGameCenterAvailable()) return s3eIOSGameCenterGetInt() != 0;
    if (IsAmazonBuild()) return s3eGameCircleIsReady();
    return IsGooglePlayAvailable() && signedIn_;
}

void GameCenter::IsAuthenticated(bool signedIn) {
    signedIn_ = signedIn;
    if (signedIn) Submit();
}

void GameCenter::Authenticate() {
    if (!IsAvailable()) {
        signedIn_ = false;
        Submit();
        return;
    }
    signedIn_ = IsAuthenticated();
    if (IsIosGameCenterAvailable()) {
        s3eIOSGameCenterAuthenticate();
        return;
    }
    if (IsAmazonBuild()) {
        if (!s3eGameCircleIsReady()) {
            s3eGameCircleInitialize(true, true, true, false);
            return;
        }
        signedIn_ = true;
    } else if (!signedIn_) {
        return;
    }
    Submit();
}

void GameCenter::UserGoogleSignIn() {
    if (IsAmazonBuild()) return;
    if (DeviceManager::IsiOS() || !IsGooglePlayAvailable()) {
        showAfterSignIn_ = ShowNothing;
        return;
    }
    if (s3eGooglePlayServicesInit() == kS3eSuccess) {
        isInitializedGooglePlayAtStartup_ = true;
        s3eGooglePlayServicesSignIn();
    }
}

// ---- The services' own screens

void GameCenter::ShowLeaderboard(const char* key, TimeScope scope) {
    // Only the iOS branch uses the key and the scope, and there a null key opens nothing. The
    // other services are given neither.
    if (IsIosGameCenterAvailable()) {
        Tracking::Track("GAME_CENTER_SHOW_LEADERBOARD");
        if (key) s3eIOSGameCenterLeaderboardShowGUI(constants_.getIdsForLeaderboard(key).c_str(), scope);
        return;
    }
    ShowServiceScreen("GAME_CENTER_SHOW_LEADERBOARD", s3eGameCircleShowLeaderboardsOverlay,
                      s3eGooglePlayServicesShowAllLeaderboards, ShowLeaderboards);
}

void GameCenter::ShowAchievements() {
    if (IsIosGameCenterAvailable()) {
        Tracking::Track("GAME_CENTER_SHOW_ACHIEVEMENTS");
        s3eIOSGameCenterAchievementsShowGUI();
        return;
    }
    ShowServiceScreen("GAME_CENTER_SHOW_ACHIEVEMENTS", s3eGameCircleShowAchievementsOverlay,
                      s3eGooglePlayServicesShowAchievements, ShowAchievementsScreen);
}

// While signed in, the opening is tracked and goes straight to the build's service. Otherwise
// Google Play stores the screen in showAfterSignIn_ for OnGooglePlaySignedIn to open, and on
// Amazon a signed-out call does nothing.
void GameCenter::ShowServiceScreen(const char* trackingName, int (*gameCircle)(), bool (*googlePlay)(),
                                   ShowAfterSignIn afterSignIn) {
    if (IsAuthenticated()) {
        Tracking::Track(trackingName);
        if (IsAmazonBuild()) {
            if (s3eGameCircleAvailable()) gameCircle();
        } else if (IsGooglePlayAvailable()) {
            googlePlay();
        }
        return;
    }
    if (!IsAmazonBuild() && IsGooglePlayAvailable()) {
        showAfterSignIn_ = afterSignIn;
        UserGoogleSignIn();
    }
}

// ---- The actions

void GameCenter::AddGameCenterAction(const AutoRef<BaseGameCenterAction>& action) {
    const bool known = std::ranges::any_of(actions_, [&](const auto& kept) { return kept->key == action->key; });
    if (!known) actions_.push_back(action);
}

void GameCenter::UpdateReportById(const std::string& key, int value, int prevValue, bool isShownNotification,
                                  Action::GameCenterActionStates state, long long cacheDate) {
    const auto found = std::ranges::find(actions_, key, [](const auto& action) { return action->key; });
    if (found == actions_.end()) return;
    Action& action = **found;
    action.Value(value);
    action.prevValue = prevValue;
    action.isShownNotification = isShownNotification;
    action.state = state;
    action.cacheDate = cacheDate;
}

// ---- The report pass

void GameCenter::OnStatisticIsCalculated(IUnknownObject*, Model::EventArg*) {
    // The timer starts full, so the next Update runs the pass: with kReportDelayMs at 10000, a
    // frame of 16 ms gives 10016, which passes the check. Events that arrive before then share one
    // pass.
    reportTimer_ = kReportDelayMs;
    reportPending_ = true;
}

void GameCenter::Update(int ms) {
    if (!reportPending_) return;
    reportTimer_ += ms;
    if (reportTimer_ >= kReportDelayMs) ReportToGameCenter();
}

void GameCenter::ReportToGameCenter() {
    if (!reportPending_) return;
    reportPending_ = false;
    // The score actions forget what the service has, so that a new value goes out even when it equals the old one.
    for (const auto& action : actions_) action->ResetAction();
    Submit();
}

// Stops with the cursor on the action that went out, because SubmitComplited applies the answer to
// the action there. An answer given within CommitBegin may already have moved the cursor, so it is
// not touched after a success. The cursor must be in range on entry.
bool GameCenter::CommitNextAction() {
    for (size_t tries = 0; tries < actions_.size(); ++tries) {
        if (actions_[cursor_]->CommitBegin()) return true;
        cursor_ = (cursor_ + 1) % actions_.size();
    }
    return false;
}

// Recalculates the free actions even when another one blocks sending. An action still committing
// is left alone, since recalculating would change its state while its answer is due. No second
// commit may start then either, as the answer is matched by cursor_ alone.
void GameCenter::Submit() {
    attempts_ = 0;
    bool blocked = false;
    for (const auto& action : actions_) {
        const bool waitsForDownload = DeviceManager::IsiOS() && action->download == Action::Download::None;
        if (action->state == Action::ReportStateCommitting || waitsForDownload) {
            blocked = true;
        } else {
            action->CalculateGameCenterValue();
        }
    }
    if (!blocked && !actions_.empty()) {
        cursor_ %= actions_.size();
        CommitNextAction();
    }
    SaveReports();
}

// Closes the commit at the cursor and tries the following actions in a circle. A service may
// answer within CommitBegin, so this method can run nested in itself. After a successful
// CommitBegin it therefore returns at once and leaves the cursor and the saving to the call that
// handles that answer.
void GameCenter::SubmitComplited(bool keepPending) {
    if (actions_.empty()) return;
    cursor_ %= actions_.size();
    actions_[cursor_]->CommitEnd(keepPending);
    // The budget keeps a service that always asks again from being asked for ever.
    if (attempts_ >= 2 * static_cast<int>(actions_.size())) {
        SaveReports();
        return;
    }
    cursor_ = (cursor_ + 1) % actions_.size();
    for (size_t tries = 0; tries < actions_.size(); ++tries) {
        // Counts tries, including those that send nothing. With one action the budget is 2: if
        // each answer keeps it pending, the send from Submit is followed by two more, and the
        // third answer ends the pass.
        ++attempts_;
        if (actions_[cursor_]->CommitBegin()) return;
        cursor_ = (cursor_ + 1) % actions_.size();
    }
    SaveReports();
}

// ---- Handing reports to the service

int GameCenter::GameCenterReportScore(long long score, unsigned mode, const char* key, ReportCallback callback) {
    // The key must not be null, since it becomes a std::string for the lookup. The callback runs
    // before this function returns and may start the next commit, so the action must already be
    // marked as committing.
    auto* center = Instance();
    if (!center || !center->IsAvailable()) return kS3eFailure;
    const std::string& id = center->constants_.getIdsForLeaderboard(key);
    if (IsIosGameCenterAvailable()) {
        const int result = s3eIOSGameCenterReportScore(id.c_str(), score, mode);
        callback(true);
        return result;
    }
    if (!center->IsAuthenticated()) {
        callback(false);
        return kS3eFailure;
    }
    if (IsAmazonBuild()) {
        s3eGameCircleSubmitScore(id.c_str(), score, nullptr);
    } else {
        // The score actions pass an int value, so the cast loses nothing for them; a larger score
        // would not survive it.
        s3eGooglePlayServicesSubmitScore(id.c_str(), static_cast<int>(score), true);
    }
    callback(true);
    return kS3eSuccess;
}

int GameCenter::GameCenterReportAchievement(const char* key, int percent, ReportCallback callback) {
    auto* center = Instance();
    if (!center || !center->IsAvailable()) {
        callback(false);
        return kS3eFailure;
    }
    const std::string& id = center->constants_.getIdsForAchievement(key);
    if (IsIosGameCenterAvailable()) {
        const int result = s3eIOSGameCenterReportAchievement(id.c_str(), percent);
        callback(true);
        return result;
    }
    if (IsAmazonBuild() && center->IsAuthenticated()) {
        s3eGameCircleUpdateAchievement(id.c_str(), static_cast<float>(percent), nullptr);
        callback(true);
        return kS3eSuccess;
    }
    if (!IsAmazonBuild()) {
        // Google Play knows only locked and unlocked achievements.
        if (percent < 100) {
            // At 40 percent, for example, nothing is sent: the callback asks to keep the report
            // pending and the call counts as a success, signed in or not.
            callback(true);
            return kS3eSuccess;
        }
        if (center->IsAuthenticated()) {
            s3eGooglePlayServicesUnlockAchievement(id.c_str(), true);
            callback(true);
            return kS3eSuccess;
        }
    }
    callback(false);
    return kS3eFailure;
}

// ---- The report file

void GameCenter::LoadReports() {
    // Lays the saved reports over the actions already built; a report without an id, or with one
    // that no action has, is ignored. If the file cannot be opened, the actions keep their
    // defaults.
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    if (!CryptoService::OpenDoc(doc, kReportFileName, true)) return;
    downloadsDone_ = true;
    const TiXmlElement* root = doc.FirstChildElement("Root");
    const TiXmlElement* reports = root ? root->FirstChildElement("Reports") : nullptr;
    if (!reports) return;
    if (!IsAmazonBuild()) {
        isInitializedGooglePlayAtStartup_ = IntOr(*root, "IsInitializedGooglePlayAtStartup", 0) != 0;
    }
    const TiXmlElement* deferred = reports->FirstChildElement("DeferredReports");
    for (auto* report = deferred ? deferred->FirstChildElement() : nullptr; report;
         report = report->NextSiblingElement()) {
        const char* id = report->Attribute("Id");
        if (!id) continue;
        const int state = IntOr(*report, "State", Action::ReportStateDone);
        if (state == Action::ReportStateCommitting) downloadsDone_ = false;
        // A report saved in a state other than done comes back as restored. One saved as
        // committing (2) becomes restored (0), because its answer belonged to the previous run,
        // and CalculateGameCenterValue then takes it up even when isNeedToReport says no.
        UpdateReportById(id, IntOr(*report, "Value", 0), IntOr(*report, "PrevValue", 0),
                         IntOr(*report, "IsShownNotification", 1) != 0,
                         state == Action::ReportStateDone ? Action::ReportStateDone : Action::ReportStateRestored,
                         LongOr(*report, "CacheDate", 0));
    }
}

// Writes the attributes that LoadReports reads back, so names and state numbers must match on both
// sides. AppVersion is the exception: it is not read there.
void GameCenter::SaveReports() const {
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    TiXmlElement& root = StartXmlDocument(doc, "Root");
    root.SetAttribute("AppVersion", ConfigManager::GetAppVersion());
    if (!IsAmazonBuild()) root.SetAttribute("IsInitializedGooglePlayAtStartup", isInitializedGooglePlayAtStartup_);
    TiXmlElement& deferred = AppendXmlElement(AppendXmlElement(root, "Reports"), "DeferredReports");
    for (const auto& action : actions_) {
        TiXmlElement& report = AppendXmlElement(deferred, "Report");
        report.SetAttribute("Id", action->key);
        report.SetAttribute("Value", action->Value());
        report.SetAttribute("State", action->state);
        report.SetAttribute("PrevValue", action->prevValue);
        // Written as text for LongOr, since TinyXML has no 64-bit integer attribute.
        report.SetAttribute("CacheDate", std::to_string(action->cacheDate));
        report.SetAttribute("IsShownNotification", action->isShownNotification);
    }
    CryptoService::SaveDoc(doc, kReportFileName);
}

}  // namespace Statistics
