#pragma once

#include <string>

#include "platform/system/export.h"

/// How dates and times are written, as WIN.INI or else the user's locale has it at this moment.
struct QX_API NInternational {
    enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

    NInternational();

    std::string amText;
    std::string pmText;
    std::string dateSeparator;
    std::string timeSeparator;
    DateOrder dateOrder;
    bool twelveHours;
    bool hourLeadingZero;
    bool fourDigitYear;
    bool monthLeadingZero;
    bool dayLeadingZero;
};
