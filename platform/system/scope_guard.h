#pragma once

#include <utility>

/// Runs an action when the scope is left, unless it was dismissed.
template <typename Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action(std::move(action)) {}
    ~ScopeGuard() {
        if (armed) action();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    void Dismiss() { armed = false; }

private:
    Action action;
    bool armed = true;
};

/// Gives a variable another value until the scope is left.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable(variable), saved(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable = std::move(saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable;
    T saved;
};
