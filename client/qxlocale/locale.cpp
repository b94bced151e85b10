#include "client/qxlocale/locale.h"

#include <algorithm>
#include <array>
#include <langinfo.h>
#include <locale.h>
#include <optional>

#include "platform/system/format.h"
#include "platform/system/international.h"
#include "platform/system/scope_guard.h"
#include "platform/system/text.h"

namespace {

constexpr std::size_t kDigitsInGroup = 3;
constexpr std::size_t kLongestTimeText = 512;

/// The fields of a date's pattern and their conversions; the longer of two stands first.
constexpr std::pair<std::string_view, std::string_view> kDateFields[] = {
    {"yyyy", "%Y"}, {"yy", "%y"},  {"MMMM", "%B"}, {"MMM", "%b"}, {"MM", "%m"}, {"M", "%-m"},
    {"dddd", "%A"}, {"ddd", "%a"}, {"dd", "%d"},   {"d", "%-d"},  {"%", "%%"},  {"'", ""},
};

/// The same forms as the date and time controls show.
struct WorkstationLocale {
    WorkstationLocale();

    const std::string& DateFormat() const { return dateFormat; }
    const std::string& TimeFormat(const std::tm& time) const {
        constexpr int kNoon = 12;
        return timeFormats[time.tm_hour < kNoon ? 0 : 1];
    }

    InternationalSettings settings;
    LocaleConventions conventions;

private:
    std::string MakeDateFormat() const;
    std::string MakeTimeFormat(bool morning) const;

    // Made once, as the settings are read once: a list formats many dates.
    std::string dateFormat = MakeDateFormat();
    std::array<std::string, 2> timeFormats{MakeTimeFormat(true), MakeTimeFormat(false)};
};

WorkstationLocale::WorkstationLocale()
    : conventions{.thousandsSeparator = ",",
                  .timeSeparator = settings.GetString("sTime"),
                  .twentyFourHourClock = settings.GetInt("iTime") == 1} {
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TELEPHONE_MASK, "", nullptr);
    if (!locale) return;
    const ScopeGuard free([&] { freelocale(locale); });
    // The "C" locale belongs to no country and groups no digits.
    const auto country = ParseInteger(nl_langinfo_l(_NL_TELEPHONE_INT_PREFIX, locale));
    if (!country) return;
    conventions.countryId = static_cast<int>(*country);
    conventions.thousandsSeparator = nl_langinfo_l(THOUSEP, locale);
}

std::string WorkstationLocale::MakeDateFormat() const {
    const std::string pattern = settings.GetString("sShortDate");
    std::string format;
    for (std::string_view rest = pattern; !rest.empty();) {
        const auto field = std::ranges::find_if(
            kDateFields, [&](const auto& row) { return rest.starts_with(row.first); });
        const bool isField = field != std::end(kDateFields);
        format += isField ? field->second : rest.substr(0, 1);
        rest.remove_prefix(isField ? field->first.size() : 1);
    }
    return format;
}

std::string WorkstationLocale::MakeTimeFormat(bool morning) const {
    const std::string& separator = conventions.timeSeparator;
    const std::string format =
        Format("%%%s%s%s%%M%s%%S", settings.GetInt("iTLZero") ? "" : "-",
               conventions.twentyFourHourClock ? "H" : "I", separator, separator);
    if (conventions.twentyFourHourClock) return format;
    return format + " " + settings.GetString(morning ? "s1159" : "s2359");
}

std::optional<WorkstationLocale>& Chosen() {
    static std::optional<WorkstationLocale> locale;
    return locale;
}

WorkstationLocale& Selected() {
    if (!Chosen()) Chosen().emplace();
    return *Chosen();
}

std::string WithLocalForms(std::string_view format, const std::tm& time) {
    const WorkstationLocale& locale = Selected();
    std::string result;
    while (!format.empty()) {
        const std::string_view next = format.substr(0, format.front() == '%' ? 2 : 1);
        if (next == "%x") {
            result += locale.DateFormat();
        } else if (next == "%X") {
            result += locale.TimeFormat(time);
        } else if (next == "%c") {
            result += locale.DateFormat() + " " + locale.TimeFormat(time);
        } else {
            result += next;
        }
        format.remove_prefix(next.size());
    }
    return result;
}

}  // namespace

void QXLSetLocale() {
    Chosen().emplace();
}

LocaleConventions QXLLocaleConv() {
    return Selected().conventions;
}

int QXInitUnicodeTables(int countryId, int codePage) {
    return countryId > 0 && codePage == kUtf8CodePage ? 0 : -1;
}

std::string QXStrNum(std::uint64_t value) {
    std::string text = std::to_string(value);
    for (std::size_t end = text.size(); end > kDigitsInGroup;) {
        end -= kDigitsInGroup;
        text.insert(end, Selected().conventions.thousandsSeparator);
    }
    return text;
}

std::string QXLStrftime(std::string_view format, const std::tm& time) {
    std::array<char, kLongestTimeText> text;
    const std::string local = WithLocalForms(format, time);
    return {text.data(), std::strftime(text.data(), text.size(), local.c_str(), &time)};
}
