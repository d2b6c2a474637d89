// Base of what an event carries. The poster keeps it, usually on its stack.
#pragma once

#include <optional>

#include "core/property_bag.h"

namespace Model {

class EventArg {
public:
    EventArg() = default;
    EventArg(const EventArg&) = default;
    EventArg& operator=(const EventArg&) = default;
    virtual ~EventArg() = default;

    // Null while the argument has no bag. Copies of an argument have their own.
    const BasePropertyProcessor* GetProperties() const { return bag_ ? &*bag_ : nullptr; }
    BasePropertyProcessor* GetProperties() { return bag_ ? &*bag_ : nullptr; }
    // The bag to write to, created on first use.
    BasePropertyProcessor& MakeProperties() { return bag_ ? *bag_ : bag_.emplace(4); }

private:
    std::optional<BasePropertyProcessor> bag_;
};

}  // namespace Model
