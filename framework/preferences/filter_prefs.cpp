/*
 * Packs a browser's two filters and its excluded classes into one line of QXSHELL.INI, and unpacks
 * it again. The line is split at commas, so commas inside a filter are escaped, while class names
 * are written as they are.
 */
#include "framework/preferences/filter_prefs.h"

#include "framework/containers/string.h"
#include "framework/settings.h"

// An entry is "name filter_,file filter_,class,class". The underscore keeps an empty filter's
// place.

namespace {

constexpr std::string_view kSection = "BrowserFilter";
constexpr std::size_t kFilterFields = 2;
// Not a backslash, which stored filters already use as part of a name.
constexpr std::string_view kEscapedComma = "%2C";
constexpr std::string_view kEscapedPercent = "%25";

bool StartsWithEscape(std::string_view text) {
    return text.starts_with(kEscapedComma) || text.starts_with(kEscapedPercent);
}

// A percent sign is escaped only where it would read as the start of an escape. So "a,b" becomes
// "a%2Cb_", "50%" becomes "50%_", and a literal "%2C" becomes "%252C_".
std::string ToField(std::string_view filter) {
    std::string field;
    for (; !filter.empty(); filter.remove_prefix(1)) {
        if (filter.front() == ',') {
            field += kEscapedComma;
        } else {
            field += StartsWithEscape(filter) ? kEscapedPercent : filter.substr(0, 1);
        }
    }
    return field + '_';
}

std::string FromField(std::string_view field) {
    // Drops the last character without looking at it, relying on the underscore that ToField puts
    // there.
    field = field.substr(0, PreviousCharacter(field, field.size()));
    std::string filter;
    while (!field.empty()) {
        // For an escaped percent sign the first character is already the decoded one. Both escapes
        // have three bytes, so one length serves for skipping either.
        filter += field.starts_with(kEscapedComma) ? ',' : field.front();
        field.remove_prefix(StartsWithEscape(field) ? kEscapedComma.size() : 1);
    }
    return filter;
}

}  // namespace

bool NBrowserFilterPrefs::Exclude(std::string_view className) {
    return excludedClasses.AddEntry(className, std::string(className));
}

bool NBrowserFilterPrefs::RestoreFromIniFile(unsigned browser) {
    const std::string stored = ConsoleSettings().GetString(kSection, BrowserKey(browser));
    if (stored.empty()) {
        nameFilter.clear();
        fileFilter.clear();
        return true;
    }

    // The fields are views into `stored`, which must outlive them.
    const std::vector<std::string_view> fields = QXLSTRTOK(stored, ",");
    // A filter whose field is missing keeps its former text.
    if (fields.size() > 0) nameFilter = FromField(fields[0]);
    if (fields.size() > 1) fileFilter = FromField(fields[1]);
    // Without this, classes already excluded would count as named twice.
    excludedClasses.Clear();
    for (std::size_t i = kFilterFields; i < fields.size(); ++i) {
        // By now the filters are replaced, and the classes before the repeated one stay excluded.
        if (!Exclude(fields[i])) return false;
    }
    return true;
}

bool NBrowserFilterPrefs::SaveToIniFile(unsigned browser) const {
    // Even with nothing set this gives "_,_", so a saved entry is never empty and restoring it
    // does clear the excluded classes.
    std::string value = ToField(nameFilter) + ',' + ToField(fileFilter);
    for (const std::string& className : excludedClasses) value += ',' + className;
    return SaveSetting(kSection, BrowserKey(browser), value);
}
