#pragma once

#include <string>
#include <string_view>

#include "framework/containers/hash.h"
#include "framework/preferences/sort_list.h"

/// What a browser shows of a container, and in which order.
struct QX_API NBrowserFilterPrefs {
    /// Without a class order, which is enough for listing files.
    NBrowserFilterPrefs() = default;
    /// Hides nothing, and has that browser's class order.
    explicit NBrowserFilterPrefs(unsigned browser) : sortList(browser) {}

    bool IsExcluded(std::string_view className) const { return excludedClasses.LookUp(className); }
    /// False when it is excluded already.
    bool Exclude(std::string_view className);

    // These leave the class order to the sort list.

    /// Without a stored entry the texts become empty and the classes stay. False when the entry
    /// names a class twice.
    bool RestoreFromIniFile(unsigned browser);
    /// False when it could not be written and the user gave up.
    bool SaveToIniFile(unsigned browser) const;

    /// Patterns for the names of directory objects and of files; empty lets all through.
    std::string nameFilter;
    std::string fileFilter;
    NHashedList<std::string> excludedClasses;
    NBrowserSortList sortList;
};
