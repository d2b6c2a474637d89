#include "core/notification_center.h"

#include <algorithm>

namespace Model {

void NotificationCenterBase::Register(int event, std::unique_ptr<INotifyCommand> command) {
    const Key key{event, nextSerial_++};
    observers_.insert(std::ranges::lower_bound(observers_, key, {}, &Observer::key), {key, std::move(command)});
}

void NotificationCenterBase::Dispatch(int event, IUnknownObject* sender, EventArg* arg) {
    // A handler may drop the last handle to this centre, and may add or remove observers: so each step looks its
    // place up again, which also spares a copy of the list.
    const auto self = Retain(this);
    const Key end{event, nextSerial_};
    for (Key next{event, 0};;) {
        const auto observer = std::ranges::lower_bound(observers_, next, {}, &Observer::key);
        if (observer == observers_.end() || observer->key >= end) return;
        next.second = observer->key.second + 1;

        if (observer->command->compare(nullptr)) {
            RemoveObserverImp(nullptr);
        } else {
            observer->command->Execute(sender, arg);
        }
    }
}

void NotificationCenterBase::RemoveObserverImp(const IUnknownObject* target) {
    std::erase_if(observers_, [target](const Observer& observer) {
        return observer.command->compare(target) || observer.command->compare(nullptr);
    });
}

}  // namespace Model
