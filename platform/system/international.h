#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/system/export.h"

/// The section [intl] of WIN.INI, as it stands when the object is made. Where the file lacks one
/// of these keys, the user's locale supplies it:
///
///   sShortDate   the date's pattern, such as "dd.MM.yyyy"
///   iDate        0 month-day-year, 1 day-month-year, 2 year-month-day
///   iTime        0 the 12-hour clock, 1 the 24-hour clock
///   iTLZero      1 when hours have a leading zero
///   sDate sTime  the separators
///   s1159 s2359  the designators of morning and afternoon; empty with the 24-hour clock
class QX_API InternationalSettings {
public:
    InternationalSettings();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

private:
    void SetDefault(std::string_view key, std::string_view value);

    /// By their folded keys.
    std::map<std::string, std::string> values;
};
