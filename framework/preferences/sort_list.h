#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/common/results.h"
#include "framework/preferences/browser_key.h"
#include "framework/snapins/snapin_init.h"
#include "resources/shared_strings.h"

/// The order in which a browser groups the classes. It does not show a class that is not here.
struct QX_API NBrowserSortList {
    NBrowserSortList() = default;
    /// Restores that browser's.
    explicit NBrowserSortList(unsigned browser);

    /// The stored order, completed by BuildClassList, whose answer this is.
    bool RestoreFromIniFile(unsigned browser);
    /// False when it could not be written and the user gave up; `refusal` is the string that tells
    /// them.
    bool SaveToIniFile(unsigned browser, int refusal = str::kCannotSaveSettings) const;
    /// Appends every class of the schema that is missing, except "Alias" and those without objects.
    /// False when the schema could not be read to its end.
    bool BuildClassList();

    std::vector<std::string> classes;
};

/// A class of which a browser may show objects.
struct BrowsableClass {
    std::string name;
    /// kClassContainer and the like.
    std::uint32_t flags = 0;
};

/// Every class of the schema except the meta classes and "Alias", whose objects are shown under the
/// classes that they stand for. On failure it leaves those that it read.
QX_API DsResult ReadBrowsableClasses(std::vector<BrowsableClass>& found);

/// Sorts records by their names, in the order of the user's language.
QX_API void BROWSERSHELLSORT(std::span<std::unique_ptr<NModelInit>> records);
