// One check of whether to ask the player for a rating, and how: through the store's in-app review, the system's review
// request, or the game's own dialog. It keeps itself alive while it waits for an answer.
#pragma once

#include <functional>
#include <string>

#include "core/ref.h"

namespace UserInterface {

class ControlElement;

class RateUsManager : public virtual IUnknownObject {
public:
    using Answer = std::function<void(bool accepted, int stars)>;

    // `completion` runs when the check is over, at once if there is nothing to ask. A dialog opens over `parent`.
    RateUsManager(std::function<void()> completion, const WeakRef<ControlElement>& parent);

    void show();
    // Opens the dialog, whatever is due. Without a `second` text it has no stars.
    void show(Answer answer, const std::string& first, const std::string& second, const std::string& ok,
              const std::string& cancel);

    static std::string GetFirstMessage();
    static std::string GetSecondMessage();
    static std::string GetOkMessage();
    static std::string GetCancelMessage();

private:
    void CheckWithInAppReview();
    void CheckWithDialog();
    void OnRatingAnimationComplete();

    std::function<void()> completion_;
    WeakRef<ControlElement> parent_;
};

}  // namespace UserInterface
