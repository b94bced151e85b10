/*
 * Keeps the open browsers in the settings and builds them again from there. SaveSettings stores
 * the filter, the class order and one line of state under a browser's number; RestoreBrowsers
 * reads the lines back from number 1 upwards, and ClearSettings removes them all. StateText and
 * TakePlacement have to agree on the order of the ten numbers after the context.
 */
#include "browser/saved_state.h"

#include <algorithm>
#include <array>

#include "browser/browser.h"
#include "dircore/names.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/settings.h"
#include "platform/system/text.h"
#include "resources/browser/browser_strings.h"

namespace {

constexpr std::string_view kSection = "BrowserState";
constexpr std::string_view kPreferenceSections[] = {"BrowserFilter", "BrowserSort"};

std::string StateText(std::string_view context, const WindowPlacement& place) {
    return Format("%s,%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", NameOrRoot(context), place.flags,
                  static_cast<int>(place.show), place.minimized.x, place.minimized.y,
                  place.maximized.x, place.maximized.y, place.normal.left, place.normal.top,
                  place.normal.right, place.normal.bottom);
}

/// Takes up to ten numbers off the end, since the context before them may have commas of its own.
/// None when some are missing, or make no sense, or would leave the browser too small to use.
std::optional<WindowPlacement> TakePlacement(std::string_view& state) {
    std::array<int, 10> field{};
    // Both the array and the text are walked from the end: the text after the last comma goes to
    // field[9], then the text is cut there. After ten rounds only the context is left, commas and
    // all.
    for (auto next = field.rbegin(); next != field.rend(); ++next) {
        const std::size_t comma = state.rfind(',');
        const auto number =
            comma == state.npos ? std::nullopt : ParseInteger(state.substr(comma + 1));
        if (!number) return std::nullopt;
        *next = std::clamp<std::int64_t>(*number, INT16_MIN, INT16_MAX);
        state = state.substr(0, comma);
    }
    // Any other show state becomes the normal one, so a window that was hidden when saved comes
    // back visible.
    const int show = field[1];
    const bool keepsShow = show == SW_SHOWMINIMIZED || show == SW_SHOWMAXIMIZED;
    const WindowPlacement place{.flags = static_cast<unsigned>(field[0]),
                                .show = keepsShow ? static_cast<ShowCommand>(show) : SW_SHOWNORMAL,
                                .minimized = {field[2], field[3]},
                                .maximized = {field[4], field[5]},
                                .normal = {field[6], field[7], field[8], field[9]}};
    // The numbers are already off the state here, so a refused placement still leaves the caller a
    // clean context.
    return IsTooSmallToUse(place.normal) ? std::nullopt : std::optional(place);
}

bool RemoveSavedBrowsers() {
    const Profile settings = ConsoleSettings();
    for (unsigned number = 1; number <= NBrowser::kMostViews; ++number) {
        for (const std::string_view section : kPreferenceSections) {
            if (!settings.RemoveKey(section, BrowserKey(number))) return false;
        }
    }
    return settings.RemoveSection(kSection);
}

}  // namespace

void NBrowser::ClearSettings() {
    // A reference to the console's option: the answer of RetrySaving is stored in it, so a refusal
    // both ends the loop and turns off saving on exit. Each retry begins again at the first
    // number.
    bool& saving = Console().Options().saveSettingsOnExit;
    while (saving && !RemoveSavedBrowsers()) saving = RetrySaving();
}

void NBrowser::SaveSettings(unsigned number) {
    // The state line is written last and only if the two parts before it succeeded, since that
    // line is what makes RestoreBrowsers bring the browser back.
    const bool saved = prefs.filter.SaveToIniFile(number) &&
                       prefs.filter.sortList.SaveToIniFile(number) &&
                       SaveSetting(kSection, BrowserKey(number),
                                   StateText(Context(), GetWindowPlacement(Handle())));
    if (!saved) Console().Options().saveSettingsOnExit = false;
}

bool qxtree::RestoreBrowsers(TessarkConsoleWindow& console) {
    if (const auto lastTree = GetLastDSTree(); lastTree && *lastTree != console.GetDSTreeName()) {
        ShowInformation(str::kOtherTreeThanSaved);
        return false;
    }

    bool restored = false;
    for (unsigned number = 1; number <= NBrowser::kMostViews; ++number) {
        const std::string stored = ConsoleSettings().GetString(kSection, BrowserKey(number));
        // The first number without a line ends the search, so browsers must be saved under numbers
        // without a gap: of 1, 2 and 4, only 1 and 2 would return.
        if (stored.empty()) break;
        // A view into stored, which must therefore outlive the construction below. TakePlacement
        // shortens it to the bare context, so it has to run before SetContext.
        std::string_view context = stored;
        BRWS_PREFS prefs(number);
        prefs.placement = TakePlacement(context);
        prefs.SetContext(std::string(context));
        TWindowsObject::GiveToWindow(
            std::make_unique<NBrowser>(console, context, std::move(prefs)));
        restored = true;
    }
    return restored;
}
