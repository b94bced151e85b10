#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/update.h"

/// A pointer to a model, icon or view that becomes null when the object is destroyed.
template <typename T>
class Watch {
public:
    Watch() = default;
    explicit Watch(T* object) : object(object) {
        if (const NUpdate* watched = object) life = watched->life;
    }

    T* Get() const { return life.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life.expired(); }

private:
    T* object = nullptr;
    std::weak_ptr<void> life;
};

/// One use of a shared model, which lives until its last use ends. It becomes empty earlier if the
/// object is deleted from the network (NUpdate::Delete). A copy is one more use.
template <typename T>
class Use {
public:
    Use() = default;
    Use(std::nullptr_t) {}
    /// The dependent, if any, hears of the object's changes for as long as the use lasts.
    explicit Use(T* used, NUpdate* dependent = nullptr) : object(used), dependent(dependent) {
        if (used) used->DepAdd(dependent);
    }
    /// The first use of a new object.
    explicit Use(std::unique_ptr<T> made, NUpdate* dependent = nullptr)
        : Use(made.release(), dependent) {}
    template <std::derived_from<T> Derived>
    Use(const Use<Derived>& other) : Use(other.Get(), other.Dependent()) {}
    Use(const Use& other) : Use(other.Get(), other.Dependent()) {}
    Use(Use&& other) noexcept
        : object(std::exchange(other.object, {})), dependent(std::move(other.dependent)) {}
    Use& operator=(Use other) noexcept {
        std::swap(object, other.object);
        std::swap(dependent, other.dependent);
        return *this;
    }
    ~Use() { NUpdate::DepRemove(Get(), Dependent()); }

    T* Get() const { return object.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return static_cast<bool>(object); }
    NUpdate* Dependent() const { return dependent.Get(); }

    /// Another use of the same object; empty if it is not of that class.
    template <typename Derived>
    Use<Derived> As() const {
        return Use<Derived>(dynamic_cast<Derived*>(Get()), Dependent());
    }

private:
    Watch<T> object;
    Watch<NUpdate> dependent;
};
