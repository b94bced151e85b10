#include "platform/system/international.h"

#include <algorithm>
#include <memory>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>

#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "platform/system/user_locale.h"

namespace {

constexpr std::string_view kSection = "intl";

std::string Narrow(const icu::UnicodeString& wide) {
    std::string text;
    return wide.toUTF8String(text);
}

std::string PatternOf(std::unique_ptr<icu::DateFormat> format, std::string_view fallback) {
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    icu::UnicodeString pattern;
    return simple ? Narrow(simple->toPattern(pattern)) : std::string(fallback);
}

std::string DatePattern(const icu::Locale& locale) {
    using Format = icu::DateFormat;
    std::string pattern = PatternOf(
        std::unique_ptr<Format>(Format::createDateInstance(Format::kShort, locale)), "M/d/yy");
    // A single "y" means the whole year.
    if (std::ranges::count(pattern, 'y') == 1) pattern.replace(pattern.find('y'), 1, "yyyy");
    return pattern;
}

std::string TimePattern(const icu::Locale& locale) {
    using Format = icu::DateFormat;
    return PatternOf(std::unique_ptr<Format>(Format::createTimeInstance(Format::kShort, locale)),
                     "h:mm a");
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
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    std::int32_t count = 0;
    const icu::UnicodeString* texts = symbols.getAmPmStrings(count);
    if (U_FAILURE(status) || count < 2) return {"AM", "PM"};
    return {Narrow(texts[0]), Narrow(texts[1])};
}

}  // namespace

InternationalSettings::InternationalSettings() {
    const Profile profile("WIN.INI");
    for (const std::string& key : profile.Keys(kSection)) {
        SetDefault(key, profile.GetString(kSection, key));
    }

    const icu::Locale locale = platform_system::UserLocale("LC_TIME");
    SetDefault("sShortDate", DatePattern(locale));
    const std::string date = GetString("sShortDate");
    SetDefault("iDate", DateOrder(date));
    SetDefault("sDate", Separator(date, "/.-"));

    const std::string time = TimePattern(locale);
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
