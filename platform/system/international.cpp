#include "platform/system/international.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "platform/system/user_locale.h"

namespace {

constexpr std::string_view kSection = "intl";

struct BundleCloser {
    void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
using Bundle = std::unique_ptr<UResourceBundle, BundleCloser>;

/// A string of the locale's data; of a pair that gives a pattern and its digits, the pattern.
std::string StringOf(const UResourceBundle* item) {
    UErrorCode status = U_ZERO_ERROR;
    Bundle first;
    if (ures_getType(item) == URES_ARRAY) {
        first.reset(ures_getByIndex(item, 0, nullptr, &status));
        item = first.get();
    }
    std::int32_t length = 0;
    const UChar* text = ures_getString(item, &length, &status);
    std::string narrow;
    if (U_SUCCESS(status)) icu::UnicodeString(text, length).toUTF8String(narrow);
    return narrow;
}

std::string StringAt(const UResourceBundle* table, const char* key) {
    UErrorCode status = U_ZERO_ERROR;
    const Bundle item(ures_getByKey(table, key, nullptr, &status));
    return U_SUCCESS(status) ? StringOf(item.get()) : std::string();
}

/// The strings of the array at `path` ("calendar/gregorian/AmPmMarkers") of one locale's own data.
std::optional<std::vector<std::string>> StringsAt(const UResourceBundle* bundle,
                                                  std::string_view path) {
    Bundle held;
    const UResourceBundle* at = bundle;
    for (std::string_view rest = path; !rest.empty();) {
        const std::string key(rest.substr(0, rest.find('/')));
        rest.remove_prefix(std::min(rest.size(), key.size() + 1));
        UErrorCode status = U_ZERO_ERROR;
        Bundle next(ures_getByKey(at, key.c_str(), nullptr, &status));
        if (U_FAILURE(status)) return std::nullopt;
        held = std::move(next);
        at = held.get();
    }
    std::vector<std::string> strings;
    for (std::int32_t index = 0; index < ures_getSize(at); ++index) {
        UErrorCode status = U_ZERO_ERROR;
        const Bundle item(ures_getByIndex(at, index, nullptr, &status));
        strings.push_back(U_SUCCESS(status) ? StringOf(item.get()) : std::string());
    }
    return strings;
}

/// The locale whose data stands for `locale`: the locale itself, another that it is another name
/// for, or the nearest that it inherits from.
std::string ActualLocale(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const Bundle bundle(ures_open(nullptr, locale.getName(), &status));
    const char* actual = ures_getLocaleByType(bundle.get(), ULOC_ACTUAL_LOCALE, &status);
    return U_SUCCESS(status) && actual ? actual : "root";
}

/// The strings at `path` of the locale or of the nearest locale that it inherits them from, up to
/// the root's own if `orRoot`.
std::optional<std::vector<std::string>> Inherited(const icu::Locale& locale, std::string_view path,
                                                  bool orRoot) {
    std::string name = ActualLocale(locale);
    // Each step goes to a parent, and a few reach the root.
    for (int step = 0; step < 16; ++step) {
        if (name == "root" && !orRoot) break;
        UErrorCode status = U_ZERO_ERROR;
        const Bundle bundle(ures_openDirect(nullptr, name.c_str(), &status));
        std::string parent;
        if (U_SUCCESS(status)) {
            if (auto strings = StringsAt(bundle.get(), path)) return strings;
            parent = StringAt(bundle.get(), "%%Parent");
        }
        if (name == "root") break;
        if (parent.empty()) {
            char truncated[ULOC_FULLNAME_CAPACITY];
            status = U_ZERO_ERROR;
            uloc_getParent(name.c_str(), truncated, sizeof truncated, &status);
            parent = U_SUCCESS(status) && *truncated ? truncated : "root";
        }
        name = parent;
    }
    return std::nullopt;
}

/// The Gregorian calendar's strings, the calendar of the console's dates, at the first of `paths`
/// that the locale or its parents give, else the root's at the first: so the root's choice among
/// them stands for a locale that has none. Read from the locale's data itself, where a date format
/// would first build a calendar, a time zone and the number formats, megabytes that nothing else
/// at the start needs.
std::vector<std::string> CalendarStrings(const icu::Locale& locale,
                                         std::initializer_list<std::string_view> paths) {
    constexpr std::string_view kGregorian = "calendar/gregorian/";
    for (const std::string_view path : paths) {
        if (auto strings = Inherited(locale, std::string(kGregorian) + std::string(path), false)) {
            return *strings;
        }
    }
    const std::string first = std::string(kGregorian) + std::string(*paths.begin());
    return Inherited(locale, first, true).value_or(std::vector<std::string>{});
}

/// The short date's pattern and the short time's, in the order of the locale's list of patterns:
/// the times from full to short, then the dates.
constexpr std::size_t kShortTime = 3, kShortDate = 7;

std::string DatePattern(const std::vector<std::string>& patterns) {
    std::string pattern = patterns.size() > kShortDate ? patterns[kShortDate] : "M/d/yy";
    // A single "y" means the whole year.
    if (std::ranges::count(pattern, 'y') == 1) pattern.replace(pattern.find('y'), 1, "yyyy");
    return pattern;
}

/// Whether the data that stands for the locale is another language's, or another region's than
/// the one that the locale names, as for "de_US" or a name unknown to ICU. Its patterns then do
/// not speak for the clock of the locale's region.
bool StandsInForAnother(const icu::Locale& locale) {
    const icu::Locale actual(ActualLocale(locale).c_str());
    const std::string_view region = locale.getCountry();
    return std::string_view(locale.getLanguage()) != actual.getLanguage() ||
           (!region.empty() && region != actual.getCountry());
}

std::string TimePattern(const icu::Locale& locale, const std::vector<std::string>& patterns) {
    if (StandsInForAnother(locale)) {
        // A time format of the locale works the pattern out for the region's own clock. It costs
        // what reading the data spares, but only for such a locale.
        using Format = icu::DateFormat;
        const std::unique_ptr<Format> format(Format::createTimeInstance(Format::kShort, locale));
        if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) {
            icu::UnicodeString pattern;
            std::string text;
            return simple->toPattern(pattern).toUTF8String(text);
        }
    }
    return patterns.size() > kShortTime ? patterns[kShortTime] : "h:mm a";
}

std::string_view DateOrder(std::string_view pattern) {
    if (pattern.find('y') < pattern.find('d')) return "2";
    return pattern.find('d') < pattern.find('M') ? "1" : "0";
}

/// The first of the usual separators that the pattern holds; the very first if it holds none.
std::string_view Separator(std::string_view pattern, std::string_view usual) {
    const std::size_t at = pattern.find_first_of(usual);
    return at == std::string_view::npos ? usual.substr(0, 1) : pattern.substr(at, 1);
}

std::string_view FlagIfAny(std::string_view pattern,
                           std::initializer_list<std::string_view> fields) {
    const auto occurs = [&](std::string_view field) { return pattern.find(field) != pattern.npos; };
    return std::ranges::any_of(fields, occurs) ? "1" : "0";
}

std::pair<std::string, std::string> Designators(const icu::Locale& locale) {
    // Where a locale gives only the abbreviated ones, the root takes those.
    const std::vector<std::string> texts =
        CalendarStrings(locale, {"AmPmMarkers", "AmPmMarkersAbbr"});
    if (texts.size() < 2) return {"AM", "PM"};
    return {texts[0], texts[1]};
}

}  // namespace

InternationalSettings::InternationalSettings() {
    const Profile profile("WIN.INI");
    for (const std::string& key : profile.Keys(kSection)) {
        SetDefault(key, profile.GetString(kSection, key));
    }

    const icu::Locale locale = platform_system::UserLocale("LC_TIME");
    const std::vector<std::string> patterns = CalendarStrings(locale, {"DateTimePatterns"});
    SetDefault("sShortDate", DatePattern(patterns));
    const std::string date = GetString("sShortDate");
    SetDefault("iDate", DateOrder(date));
    SetDefault("sDate", Separator(date, "/.-"));

    const std::string time = TimePattern(locale, patterns);
    SetDefault("iTime", FlagIfAny(time, {"H", "k"}));
    SetDefault("iTLZero", FlagIfAny(time, {"HH", "hh"}));
    SetDefault("sTime", Separator(time, ":."));

    const auto [morning, afternoon] = Designators(locale);
    const bool twelveHours = GetInt("iTime") == 0;
    SetDefault("s1159", twelveHours ? morning : "");
    SetDefault("s2359", twelveHours ? afternoon : "");
}

std::string InternationalSettings::GetString(std::string_view key,
                                             std::string_view fallback) const {
    const auto found = values.find(FoldCase(key));
    return found == values.end() ? std::string(fallback) : found->second;
}

int InternationalSettings::GetInt(std::string_view key, int fallback) const {
    const std::string value = GetString(key);
    return value.empty() ? fallback : static_cast<int>(LeadingInteger(value));
}

void InternationalSettings::SetDefault(std::string_view key, std::string_view value) {
    values.try_emplace(FoldCase(key), value);
}
