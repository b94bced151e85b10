/*
 * Reads stored choices into the state that a browser window starts from and into the scope and
 * confidence of the directory context. A BRWS_PREFS begins at the root with the filter stored
 * under its browser's number, and SetContext then moves it to another top object, changing name
 * and class together.
 */
#include "browser/prefs.h"

#include <algorithm>
#include <span>

#include "dircore/lookup.h"
#include "dircore/model_ds.h"
#include "framework/settings.h"
#include "platform/system/text.h"

namespace {

constexpr std::string_view kSection = "Browser Preferences";

// In the order of their values.
constexpr std::string_view kScopes[] = {"Any", "Country", "Organization", "Local"};
constexpr std::string_view kConfidences[] = {"Low", "Medium", "High"};

/// The first choice stands in for a missing or unknown one. None for a key without a value.
std::optional<std::uint32_t> ReadChoice(std::string_view key,
                                        std::span<const std::string_view> choices) {
    const std::string value = ConsoleSettings().GetString(kSection, key, choices.front());
    if (value.empty()) return std::nullopt;
    const auto found = std::ranges::find_if(
        choices, [&](std::string_view choice) { return EqualsIgnoringCase(choice, value); });
    // The place in the list is the number passed on: for the confidences "high" gives 2, and a
    // word not listed gives 0.
    return found == choices.end() ? 0 : found - choices.begin();
}

}  // namespace

BRWS_PREFS::BRWS_PREFS(unsigned browser) : rootClass(classes::kTop), filter(browser) {
    filter.RestoreFromIniFile(browser);
}

void BRWS_PREFS::SetContext(std::string name) {
    if (IsRootName(name)) name.clear();
    // Must come before the move below, which leaves name without its text.
    rootClass = name.empty() ? std::string(classes::kTop) : ClassOfObjectOrPath(name);
    context = std::move(name);
}

void qxtree::ApplyDirectoryPreferences() {
    if (const auto scope = ReadChoice("Scope", kScopes)) NModelDS::SetContextScope(*scope);
    if (const auto confidence = ReadChoice("Confidence", kConfidences)) {
        NModelDS::SetContextConfidence(*confidence);
    }
}
