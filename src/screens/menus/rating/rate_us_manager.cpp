/*
 * Decides whether to ask for a rating now, and runs the completion when that is settled. The
 * rating state and a counter of checks are stored in the configuration, so one check picks up
 * where the last left off. Stores with an in-app review go straight to it; the others first get a
 * dialog, whose answer sets the next state. If nothing is due, the completion runs at once, so
 * callers can hang their next step on it.
 */
#include "screens/menus/rating/rate_us_manager.h"

#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/java/share_media.h"
#include "platform/java/utility.h"
#include "platform/links.h"
#include "platform/tracking.h"
#include "screens/menus/rating/rate_us_view.h"

namespace UserInterface {
namespace {

constexpr int kChecksBetweenReviews = 30;
constexpr int kChecksBetweenReminders = 500;
// With fewer stars than this, the player is asked for a mail instead of a public rating.
constexpr int kStarsForStore = 4;
constexpr UILayer kRateDialogLayer = 10;

ConfigManager& Config() { return *ConfigManager::Instance(); }

bool StoreHasInAppReview() {
    const StoreBuildKind store = DeviceManager::GetCurrentMarketResourceKind();
    return store == StoreBuildKind::GooglePlay || store == StoreBuildKind::Yandex;
}

// Counts this check. True, and the count starts again, when it is the `period`th.
bool CountCheck(int period) {
    // With a period of 30 the stored count climbs from 0 to 29, and the check that finds 29 is the
    // 30th. The two periods share this one counter.
    const bool isDue = Config().NumberOfRuns() >= period - 1;
    Config().NumberOfRuns(isDue ? 0 : Config().NumberOfRuns() + 1);
    return isDue;
}

// The count becomes part of the event name, as in "Store_Rated_4", so each number of stars is an
// event of its own.
void TrackWithStars(const char* name, int stars) { Tracking::Track((name + std::to_string(stars)).c_str()); }

// On iOS the stars are not used: the state becomes RateEnjoying, which lets CheckWithDialog
// request a review after 30 checks. Elsewhere it becomes RateRated, for which no check here is due
// again. Then 4 stars lead to the store, and 3 to a mail.
void Accept(int stars) {
    if (DeviceManager::IsiOS()) {
        Config().Rate(ConfigManager::RateEnjoying);
        Tracking::Track("Game_Rate_Feedback_Ok_Click");
        return;
    }
    TrackWithStars("Store_Rated_", stars);
    Config().Rate(ConfigManager::RateRated);
    if (stars >= kStarsForStore) return RateApp({});
    Tracking::Track("Game_Rate_Feedback_Ok_Click");
    sendFeedback(("Feedback on " + ConfigManager::GetAppCaption()).c_str(),
                 GetBuildSettings().supportMailAddress.c_str(), "Some feedback here");
}

// Neither state stored here makes a later check due by itself.
void Decline(int stars) {
    Tracking::Track("Game_Rate_Us_Cancel_Click");
    if (DeviceManager::IsiOS()) return Config().Rate(ConfigManager::RateDeclined);
    TrackWithStars("NotNow_Rated_", stars);
    Config().Rate(ConfigManager::RateCounting);
}

}  // namespace

RateUsManager::RateUsManager(std::function<void()> completion, const WeakRef<ControlElement>& parent)
    : completion_(std::move(completion)), parent_(parent) {}

void RateUsManager::show() {
    if (StoreHasInAppReview()) {
        CheckWithInAppReview();
    } else {
        CheckWithDialog();
    }
}

void RateUsManager::CheckWithInAppReview() {
    const ConfigManager::RateType state = Config().Rate();
    // RateDue asks at once. The counter moves only in the RateReminder state, because the
    // conditions before CountCheck cut the evaluation short.
    const bool isDue =
        state == ConfigManager::RateDue || (state == ConfigManager::RateReminder && CountCheck(kChecksBetweenReviews));
    if (!isDue) return OnRatingAnimationComplete();

    // A review that cannot start reports a status too, so the completion always runs.
    RateApp([self = Retain(this)](int status) {
        // A review that was shown starts the wait of 30 checks. After any other status the state
        // is RateDue, so the next check tries again.
        if (auto* config = ConfigManager::Instance()) {
            config->Rate(status == kReviewShown ? ConfigManager::RateReminder : ConfigManager::RateDue);
        }
        self->OnRatingAnimationComplete();
    });
}

void RateUsManager::CheckWithDialog() {
    const ConfigManager::RateType state = Config().Rate();
    if (state == ConfigManager::RateDue) {
        Tracking::Track("Game_Rate_Enjoy_View");
        // The completion waits for the answer on this path. The lambda holds a plain pointer to
        // the manager, and show() gives the dialog a counted reference beside it.
        const auto onAnswer = [this](bool accepted, int stars) {
            accepted ? Accept(stars) : Decline(stars);
            OnRatingAnimationComplete();
        };
        return show(onAnswer, GetFirstMessage(), GetSecondMessage(), GetOkMessage(), GetCancelMessage());
    }

    // The state matches one side at most, so a call counts no more than one check. After an
    // "enjoying" answer the request comes on the 30th check, and later ones 500 checks apart.
    const bool requestsReview = (state == ConfigManager::RateEnjoying && CountCheck(kChecksBetweenReviews)) ||
                                (state == ConfigManager::RateReminder && CountCheck(kChecksBetweenReminders));
    if (requestsReview) {
        Config().Rate(ConfigManager::RateReminder);
        Tracking::Track("Game_Rate_App_Store_View");
        // The outcome of this request is not awaited; the completion runs right after it.
        s3eRequestReview();
    }
    OnRatingAnimationComplete();
}

void RateUsManager::show(Answer answer, const std::string& first, const std::string& second, const std::string& ok,
                         const std::string& cancel) {
    const auto dialog = MakeRef<RateUsView>(Retain(this), std::move(answer), first, second, ok, cancel);
    dialog->SetAdType();
    dialog->BuildViewImp();
    dialog->SetLayer(kRateDialogLayer);
    dialog->FadeIn();
    if (const auto parent = parent_.Lock()) parent->AddChild(dialog);
}

void RateUsManager::OnRatingAnimationComplete() {
    // The completion may let go of the last other reference to the manager. This one keeps
    // completion_ from being destroyed during its own call.
    const AutoRef<RateUsManager> keepAlive = Retain(this);
    completion_();
}

std::string RateUsManager::GetFirstMessage() {
    const std::string caption = ConfigManager::GetAppCaption();
    return "Enjoying " + (caption.empty() ? "by the game" : caption) + "?";
}

// On iOS the dialog is a plain yes-or-no question about enjoying the game, in line with Accept and
// Decline, which pass over the stars there.
std::string RateUsManager::GetSecondMessage() {
    return DeviceManager::IsiOS() ? "" : "Would you mind taking a moment to rate it?";
}

std::string RateUsManager::GetOkMessage() { return DeviceManager::IsiOS() ? "YES" : "Rate"; }

std::string RateUsManager::GetCancelMessage() { return DeviceManager::IsiOS() ? "Not Really" : "Not Now"; }

}  // namespace UserInterface
