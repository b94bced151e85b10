#pragma once

// The orders of the list of salvageable files.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

namespace qxpagesc {

/// The item data of the entries of the sort list.
enum class SalvageSortKey {
    kFileName = 0,
    kDeletor = 1,
    kDeletionDate = 2,
    kFileSize = 3,
    kFileType = 4,
};

/// What the orders look at of a deleted file.
struct DeletedFileFacts {
    std::string name;
    std::uint16_t deletedDate = 0;
    std::uint16_t deletedTime = 0;
    std::uint32_t size = 0;

    /// What only the orders by deletor and by type look at. It is kept apart, and made when one
    /// of them first asks for it, so that a listing of many files that is never sorted so does
    /// not take its room.
    struct Apart {
        /// Empty when the file has no deletor, or one that no longer exists.
        std::string deletor;
        std::optional<std::string> deletorKey, base, extension;
        /// Where the deletor and the extension come among those of the files last given to
        /// MakeSortKeys, in the order of their names.
        std::uint32_t deletorPlace = 0;
        std::uint32_t extensionPlace = 0;
    };
    /// The sort keys of the texts, made when an order first compares them: a sort of many files
    /// then makes them once for each file, not for each comparison, and the next sort not again.
    struct Keys {
        std::optional<std::string> name;
        std::unique_ptr<Apart> apart;

        Apart& Rest() {
            if (!apart) apart = std::make_unique<Apart>();
            return *apart;
        }
    };
    mutable Keys keys;

    /// The deletor's name as it is now; its key is made again only if the name has changed.
    void SetDeletor(std::string name) {
        Apart& rest = keys.Rest();
        if (name == rest.deletor) return;
        rest.deletor = std::move(name);
        rest.deletorKey.reset();
    }
};

/// Whether the order compares the files' whole names, and so their keys.
constexpr bool ComparesNames(SalvageSortKey key) {
    return key == SalvageSortKey::kFileName || key == SalvageSortKey::kFileSize ||
           key == SalvageSortKey::kDeletor;
}

/// Negative when `a` comes first. Each key ends with the time of deletion, the latest first.
QX_API int CompareDeletedFiles(const DeletedFileFacts& a, const DeletedFileFacts& b,
                               SalvageSortKey key);

/// A number that orders the files as CompareDeletedFiles does wherever two files' numbers differ,
/// once MakeSortKeys has made their keys: most comparisons of a sort then read only these, from
/// one place, and only files whose numbers are the same are compared in full.
QX_API std::uint64_t OrderLead(const DeletedFileFacts& file, SalvageSortKey key);

/// Whether files whose leads are the same compare equal, the lead holding all that the order
/// compares: their comparison need not look at the files.
constexpr bool LeadDecides(SalvageSortKey key) {
    return key == SalvageSortKey::kDeletionDate;
}

/// Makes the sort keys that the order compares, before a sort, once for each text: the names of
/// deletors and the extensions repeat from file to file. Where the order compares those first, it
/// also numbers each file's among those of all the files given, for their leads.
QX_API void MakeSortKeys(std::span<DeletedFileFacts* const> files, SalvageSortKey key);

/// The gaps of the sort: 1, 4, 13, 40 and so on, each three times the last and one.
QX_API std::size_t StartGap(std::size_t count);

/// Sorts in place with those gaps. `onGap` is asked after each gap, and stops the sort when it
/// answers false; the list stays partly sorted then.
template <typename T, typename Less>
void ShellSort(std::span<T> items, Less less, const std::function<bool()>& onGap = {}) {
    for (std::size_t gap = StartGap(items.size()); gap > 0; gap /= 3) {
        for (std::size_t next = gap; next < items.size(); ++next) {
            for (std::size_t at = next; at >= gap && less(items[at], items[at - gap]); at -= gap) {
                std::swap(items[at], items[at - gap]);
            }
        }
        if (onGap && !onGap()) return;
    }
}

/// Sorts in the order that ShellSort gives, where `compare` answers as CompareDeletedFiles does.
/// Where no two items compare equal, every sort gives that one order, and a faster sort serves;
/// only where some do does the Shell sort run, from the order that the items had, as it alone
/// gives those the order that they have always had. `onGap` is asked as ShellSort asks it.
template <typename T, typename Compare>
void SortAsShellSort(std::span<T> items, Compare compare, const std::function<bool()>& onGap = {}) {
    const auto less = [&compare](const T& a, const T& b) { return compare(a, b) < 0; };
    std::vector<T> before(items.begin(), items.end());
    std::ranges::sort(items, less);
    const auto same = [&compare](const T& a, const T& b) { return compare(a, b) == 0; };
    if (std::ranges::adjacent_find(items, same) == items.end()) return;
    std::ranges::copy(before, items.begin());
    ShellSort(items, less, onGap);
}

/// Puts the item at `from[i]` at i, moving each item once; `at(i)` is the place of the i-th.
/// `from` is an order of all the items.
template <typename At>
void Permute(std::vector<std::size_t> from, At&& at) {
    for (std::size_t start = 0; start < from.size(); ++start) {
        if (from[start] == start) continue;
        // Along the cycle that starts here, each place takes the item that belongs in it.
        std::remove_reference_t<decltype(at(start))> first = std::move(at(start));
        std::size_t place = start;
        for (std::size_t next = from[place]; next != start; next = from[place]) {
            at(place) = std::move(at(next));
            from[place] = place;
            place = next;
        }
        at(place) = std::move(first);
        from[place] = place;
    }
}

}  // namespace qxpagesc
