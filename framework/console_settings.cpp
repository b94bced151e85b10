#include "framework/console_settings.h"

#include <algorithm>

#include "framework/containers/string.h"
#include "framework/settings.h"
#include "platform/system/format.h"

namespace {

constexpr std::string_view kSection = "Miscellaneous";
constexpr std::string_view kSaveSettingsOnExit = "SaveSettingsOnExit";
constexpr std::string_view kShowHints = "ShowHints";
constexpr std::string_view kConfirmOnDelete = "ConfirmOnDelete";
constexpr std::string_view kDereferenceAliasACL = "DereferenceAliasACL";
constexpr std::string_view kViewsPresent = "ViewsPresent";
constexpr std::string_view kLastDSTree = "LastDSTree";
constexpr std::string_view kConsoleState = "ConsoleState";

constexpr std::size_t kPlacementFields = 10;
constexpr std::size_t kShowField = 1;

bool ReadFlag(std::string_view key) {
    return ConsoleSettings().GetInt(kSection, key, 1) != 0;
}

bool WriteFlag(std::string_view key, bool value) {
    return SaveSetting(kSection, key, value ? "1" : "0");
}

/// Screen positions have 16 bits, which also keeps the sizes of a damaged file from overflowing.
std::vector<int> ReadPlacementFields() {
    const std::string state = ConsoleSettings().GetString(kSection, kConsoleState);
    std::vector<int> fields;
    for (const std::string_view field : QXLSTRTOK(state, ",")) {
        fields.push_back(std::clamp<std::int64_t>(LeadingInteger(field), INT16_MIN, INT16_MAX));
    }
    return fields;
}

WindowPlacement BuiltInPlacement() {
    const Point frame{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {.maximized = Point{} - frame, .normal = screen.Inflated(-frame.x, -frame.y)};
}

/// A maximized window keeps the place that was stored before, to go back to.
std::string PlacementText(const WindowPlacement& current) {
    const bool maximized = current.show == SW_SHOWMAXIMIZED;
    const WindowPlacement place = maximized ? qxframe::GetMainWindowPlacement() : current;
    const int show = maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    return Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", place.flags, show, place.minimized.x,
                  place.minimized.y, place.maximized.x, place.maximized.y, place.normal.left,
                  place.normal.top, place.normal.right, place.normal.bottom);
}

bool WriteState(const ConsoleOptions& options, const qxframe::ConsoleState& state) {
    return (!state.viewsPresent || WriteFlag(kViewsPresent, *state.viewsPresent)) &&
           SaveSetting(kSection, kLastDSTree, state.treeName) &&
           WriteFlag(kDereferenceAliasACL, options.dereferenceAliasACL) &&
           WriteFlag(kShowHints, options.showHints) &&
           WriteFlag(kConfirmOnDelete, options.confirmOnDelete) &&
           SaveSetting(kSection, kConsoleState, PlacementText(state.placement));
}

}  // namespace

std::optional<std::string> GetLastDSTree() {
    return ConsoleSettings().Find(kSection, kLastDSTree);
}

ShowCommand GetInitialShowCommand() {
    const std::vector<int> fields = ReadPlacementFields();
    const bool maximized = fields.size() > kShowField && fields[kShowField] == SW_SHOWMAXIMIZED;
    return maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

namespace qxframe {

ConsoleOptions ReadOptions() {
    return {.saveSettingsOnExit = ReadFlag(kSaveSettingsOnExit),
            .showHints = ReadFlag(kShowHints),
            .confirmOnDelete = ReadFlag(kConfirmOnDelete),
            .dereferenceAliasACL = ReadFlag(kDereferenceAliasACL)};
}

bool WereViewsPresent() {
    return ReadFlag(kViewsPresent);
}

WindowPlacement GetMainWindowPlacement() {
    const std::vector<int> field = ReadPlacementFields();
    if (field.size() < kPlacementFields) return BuiltInPlacement();
    const WindowPlacement stored{.flags = static_cast<unsigned>(field[0]),
                                 .minimized = {field[2], field[3]},
                                 .maximized = {field[4], field[5]},
                                 .normal = {field[6], field[7], field[8], field[9]}};
    return IsTooSmallToUse(stored.normal) ? BuiltInPlacement() : stored;
}

bool WriteSettings(const ConsoleOptions& options, const ConsoleState& state) {
    if (options.saveSettingsOnExit && !WriteState(options, state)) return false;
    return WriteFlag(kSaveSettingsOnExit, options.saveSettingsOnExit);
}

}  // namespace qxframe
