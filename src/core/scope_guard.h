// Undoing something when a scope ends, whichever way it ends.
#pragma once

#include <type_traits>
#include <utility>

template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action atExit) : atExit_(std::move(atExit)) {}
    ~ScopeGuard() { atExit_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Action atExit_;
};

// Gives `variable` a value until the returned guard dies.
template <class T>
[[nodiscard]] auto ScopedValue(T& variable, std::type_identity_t<T> value) {
    return ScopeGuard([&variable, before = std::exchange(variable, std::move(value))] { variable = before; });
}
