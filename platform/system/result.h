#pragma once

#include <system_error>
#include <utility>
#include <variant>

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state(std::move(value)) {}
    Result(std::error_code error) : state(error) {}
    Result(std::errc error) : state(std::make_error_code(error)) {}

    explicit operator bool() const { return state.index() == 0; }
    T& operator*() { return std::get<T>(state); }
    const T& operator*() const { return std::get<T>(state); }
    T* operator->() { return &std::get<T>(state); }
    const T* operator->() const { return &std::get<T>(state); }

    std::error_code Error() const { return *this ? std::error_code() : std::get<1>(state); }

private:
    std::variant<T, std::error_code> state;
};
