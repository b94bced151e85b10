#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/system/text.h"

/// Hashes and compares texts whose case does not matter, for unordered containers that look up by
/// any kind of text.
struct CaseBlindHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return HashIgnoringCase(key); }
};
struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return EqualsIgnoringCase(a, b);
    }
};

/// Values under keys whose case does not matter. A key is kept as it was first given, and
/// looked up without a folded copy of it.
template <typename T>
class NHash {
public:
    /// False when the key is taken; its value then stays.
    bool AddEntry(std::string_view key, T value) {
        return entries.try_emplace(std::string(key), std::move(value)).second;
    }
    /// Adds or replaces.
    void SetEntry(std::string_view key, T value) {
        entries.insert_or_assign(std::string(key), std::move(value));
    }
    bool DeleteEntry(std::string_view key) {
        const auto found = entries.find(key);
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }
    void Clear() { entries.clear(); }

    const T* LookUp(std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    T* LookUp(std::string_view key) { return const_cast<T*>(std::as_const(*this).LookUp(key)); }
    std::size_t size() const { return entries.size(); }

private:
    std::unordered_map<std::string, T, CaseBlindHash, CaseBlindEqual> entries;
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
