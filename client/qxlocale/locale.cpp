#include "client/qxlocale/locale.h"

#include <array>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <type_traits>

#include "platform/system/text.h"

namespace {

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;

constexpr std::size_t kDigitsInGroup = 3;
constexpr std::size_t kLongestTimeText = 512;

Locale OpenLocale(const std::string& name) {
    return {newlocale(LC_ALL_MASK, name.c_str(), nullptr), &freelocale};
}

Locale& SelectedLocale() {
    static Locale locale = OpenLocale("C");
    return locale;
}

std::string_view Item(nl_item item) {
    return nl_langinfo_l(item, SelectedLocale().get());
}

/// The plain C locale belongs to no country and groups no digits, which no user wants to read.
bool IsNeutral(int category) {
    const std::string_view name = Item(_NL_LOCALE_NAME(category));
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::string ThousandsSeparator() {
    return std::string(IsNeutral(LC_NUMERIC) ? "," : Item(THOUSEP));
}

}  // namespace

bool QXLSetLocale(std::string_view name) {
    Locale locale = OpenLocale(std::string(name));
    if (!locale) return false;
    SelectedLocale() = std::move(locale);
    return true;
}

LocaleConventions QXLLocaleConv() {
    constexpr std::tm kOneInTheAfternoon{.tm_hour = 13};
    const std::string time = QXLStrftime("%X", kOneInTheAfternoon);
    return {
        .countryId = static_cast<int>(ParseInteger(Item(_NL_TELEPHONE_INT_PREFIX)).value_or(1)),
        .thousandsSeparator = ThousandsSeparator(),
        .timeSeparator = time.find(".00") == std::string::npos ? ":" : ".",
        .twentyFourHourClock = time.find("13") != std::string::npos,
    };
}

int QXInitUnicodeTables(int countryId, int codePage) {
    return countryId > 0 && codePage == kUtf8CodePage ? 0 : -1;
}

std::string QXStrNum(std::uint64_t value) {
    const std::string separator = ThousandsSeparator();
    std::string text = std::to_string(value);
    for (std::size_t end = text.size(); end > kDigitsInGroup;) {
        end -= kDigitsInGroup;
        text.insert(end, separator);
    }
    return text;
}

std::string QXLStrftime(std::string_view format, const std::tm& time) {
    // Callers fill in the date and the time only, but "%c" names the day of the week too.
    std::tm complete = time;
    timegm(&complete);
    complete.tm_isdst = time.tm_isdst;
    complete.tm_gmtoff = time.tm_gmtoff;
    complete.tm_zone = time.tm_zone;

    std::array<char, kLongestTimeText> text;
    return {text.data(), strftime_l(text.data(), text.size(), std::string(format).c_str(),
                                    &complete, SelectedLocale().get())};
}
