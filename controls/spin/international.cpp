#include "controls/spin/international.h"

#include "platform/system/international.h"

NInternational::NInternational() {
    const InternationalSettings settings;
    amText = settings.GetString("s1159");
    pmText = settings.GetString("s2359");
    // Without two different texts, the twelve-hour clock could not tell its halves apart.
    if (amText == pmText) {
        amText = "AM";
        pmText = "PM";
    }
    dateSeparator = settings.GetString("sDate", "/");
    timeSeparator = settings.GetString("sTime", ":");
    dateOrder = static_cast<DateOrder>(settings.GetInt("iDate"));
    twelveHours = settings.GetInt("iTime") == 0;
    hourLeadingZero = settings.GetInt("iTLZero") == 1;

    const std::string pattern = settings.GetString("sShortDate");
    const auto has = [&](std::string_view part) { return pattern.find(part) != pattern.npos; };
    fourDigitYear = has("yyyy");
    monthLeadingZero = has("MM");
    dayLeadingZero = has("dd");
}
