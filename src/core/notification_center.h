// The synchronous event bus. Observers are held weakly and called at once, in the order they registered.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/event_arg.h"
#include "core/singleton.h"

namespace Model {

class INotifyCommand {
public:
    virtual ~INotifyCommand() = default;
    virtual void Execute(IUnknownObject* sender, EventArg* arg) = 0;
    virtual std::unique_ptr<INotifyCommand> Clone() const = 0;
    // Whether `target` is this command's target. A target that is gone equals null.
    virtual bool compare(const IUnknownObject* target) const = 0;
};

// Binds a handler to its target. A handler takes (Sender*, Arg*), (Arg*) or nothing; a sender or an argument of
// another type than it declares reaches it as null.
template <class Target, class Method>
class NotificationCommand final : public INotifyCommand {
public:
    NotificationCommand(Target* target, Method method) : target_(target), identity_(target), method_(method) {}

    void Execute(IUnknownObject* sender, EventArg* arg) override {
        if (identity_) Call(method_, sender, arg);
    }
    std::unique_ptr<INotifyCommand> Clone() const override { return std::make_unique<NotificationCommand>(*this); }
    bool compare(const IUnknownObject* target) const override { return identity_.Get() == target; }

private:
    template <class Class, class Sender, class Arg>
    void Call(void (Class::*method)(Sender*, Arg*), IUnknownObject* sender, EventArg* arg) {
        (target_->*method)(dynamic_cast<Sender*>(sender), dynamic_cast<Arg*>(arg));
    }
    template <class Class, class Arg>
    void Call(void (Class::*method)(Arg*), IUnknownObject*, EventArg* arg) {
        (target_->*method)(dynamic_cast<Arg*>(arg));
    }
    template <class Class>
    void Call(void (Class::*method)(), IUnknownObject*, EventArg*) {
        (target_->*method)();
    }

    Target* target_;
    // Kept as the base, since a half-destroyed target can no longer be converted to it.
    WeakRef<IUnknownObject> identity_;
    Method method_;
};

// All that does not depend on the enumeration of the events.
class NotificationCenterBase : public IUnknownObject {
public:
    // Removes the commands of `target`, and those whose target is gone. Safe during a notification.
    void RemoveObserverImp(const IUnknownObject* target);

protected:
    void Register(int event, std::unique_ptr<INotifyCommand> command);
    void Dispatch(int event, IUnknownObject* sender, EventArg* arg);

private:
    // The event and a serial number, which unlike an address is never reused.
    using Key = std::pair<int, uint64_t>;
    struct Observer {
        Key key;
        std::unique_ptr<INotifyCommand> command;
    };

    std::vector<Observer> observers_;  // sorted by key
    uint64_t nextSerial_ = 0;
};

template <class E>
class NotificationCenter : public NotificationCenterBase {
public:
    // Registering a handler twice makes it run twice.
    void RegisterNotification(E event, const INotifyCommand& command) {
        Register(static_cast<int>(event), command.Clone());
    }
    template <class Target, class Method>
    void RegisterNotification(E event, Target* target, Method method) {
        RegisterNotification(event, NotificationCommand(target, method));
    }

    // Observers registered meanwhile wait for the next call; those removed meanwhile are skipped.
    void Notify(E event, IUnknownObject* sender = nullptr, EventArg* arg = nullptr) {
        Dispatch(static_cast<int>(event), sender, arg);
    }
};

template <class E>
class NotificationCenterGlobal : public NotificationCenter<E>, public SingletonBase<NotificationCenterGlobal<E>> {};

}  // namespace Model
