#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/system/text.h"

/// Values under keys whose case does not matter.
template <typename T>
class NHash {
public:
    /// False when the key is taken; its value then stays.
    bool AddEntry(std::string_view key, T value) {
        return entries.try_emplace(FoldCase(key), std::move(value)).second;
    }
    /// Adds or replaces.
    void SetEntry(std::string_view key, T value) {
        entries.insert_or_assign(FoldCase(key), std::move(value));
    }
    bool DeleteEntry(std::string_view key) { return entries.erase(FoldCase(key)) > 0; }
    void Clear() { entries.clear(); }

    const T* LookUp(std::string_view key) const {
        const auto found = entries.find(FoldCase(key));
        return found == entries.end() ? nullptr : &found->second;
    }
    T* LookUp(std::string_view key) { return const_cast<T*>(std::as_const(*this).LookUp(key)); }
    std::size_t size() const { return entries.size(); }

private:
    std::unordered_map<std::string, T> entries;
};

/// An NHash whose values can be walked in the order in which they were added. Adding one leaves
/// the others where they are.
template <typename T>
class NHashedList {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    bool AddEntry(std::string_view key, T value) {
        if (!positions.AddEntry(key, values.size())) return false;
        values.push_back(std::move(value));
        return true;
    }
    void Clear() {
        positions.Clear();
        values.clear();
    }

    const T* LookUp(std::string_view key) const {
        const std::size_t* position = positions.LookUp(key);
        return position ? &values[*position] : nullptr;
    }
    T* LookUp(std::string_view key) { return const_cast<T*>(std::as_const(*this).LookUp(key)); }

    const_iterator begin() const { return values.begin(); }
    const_iterator end() const { return values.end(); }
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }

private:
    NHash<std::size_t> positions;
    std::deque<T> values;
};
