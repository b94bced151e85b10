#include "framework/about_dialog.h"

#include "client/qxcalls/version.h"
#include "client/qxnet/names.h"
#include "framework/resources.h"
#include "framework/version.h"
#include "platform/system/machine.h"
#include "resources/framework/console.h"

using namespace about_dialog;

namespace qxframe {
namespace {

constexpr std::string_view kEllipsis = "...";

void ShowVersion(const TDialog& dialog) {
    const auto [major, minor, revision] = kConsoleVersion;
    dialog.SetItemText(
        kVersion, Format(dialog.ItemText(kVersion), Format("%u.%u.%u", major, minor, revision)));
}

std::string UserName() {
    const DsContext context;
    std::string name;
    const bool known = QXDSSetContext(context, ContextKey::kNameContext, "[Root]") == kSuccess &&
                       ChangeContextFlags(context, kContextTypelessNames) == kSuccess &&
                       QXDSWhoAmI(context, name) == kSuccess;
    return known ? name : ResourceString(str::kUnknown);
}

std::string RequesterVersion() {
    ClientVersion version;
    if (QXGetRequesterVersion(version) != kSuccess) return "0.0.0";
    return Format("%u.%02u.%u", version.major, version.minor, version.revision);
}

/// As much of the text as fits into the width; at least one character.
std::string_view FittingPart(std::string_view text, int width, const DeviceContext& screen) {
    while (CharacterCount(text) > 1 && screen.TextExtent(text).width > width) {
        text = text.substr(0, PreviousCharacter(text, text.size()));
    }
    return text;
}

/// Breaks a full name after its dots so that it fits the room, and cuts it if it still does not.
std::string FitName(std::string_view name, Size room) {
    const DeviceContext screen;
    std::string fitted;
    for (int lines = room.height / screen.GetTextMetrics().height;; --lines) {
        std::string_view line = FittingPart(name, room.width, screen);
        if (line == name) return fitted.append(line);
        if (lines <= 1) {
            const int width = room.width - screen.TextExtent(kEllipsis).width;
            return fitted.append(FittingPart(line, width, screen)).append(kEllipsis);
        }
        if (const std::size_t dot = line.rfind('.'); dot != line.npos)
            line = line.substr(0, dot + 1);
        fitted.append(line).append("\n");
        name.remove_prefix(line.size());
    }
}

}  // namespace

AboutDialog::AboutDialog(TWindowsObject* parent, std::string_view treeName)
    : NDialog(parent, kTemplate),
      treeName(treeName.substr(0, treeName.find_last_not_of('_') + 1)) {}

void AboutDialog::SetupWindow() {
    NDialog::SetupWindow();
    ShowVersion(*this);
    ShowNetwork();
    ShowWorkstation();
}

void AboutDialog::ShowNetwork() const {
    SetItemText(kUser, FitName(UserName(), GetClientRect(Item(kUser)).Extent()));
    SetItemText(kTree, treeName);
    SetItemText(kRequesterVersion, RequesterVersion());
}

void AboutDialog::ShowWorkstation() const {
    const MachineFacts machine = ReadMachineFacts();
    SetItemText(kMode,
                ResourceString(machine.enhancedMode ? str::kEnhancedMode : str::kStandardMode));
    SetItemText(kCoprocessor,
                ResourceString(machine.hasCoprocessor ? str::kPresent : str::kNotPresent));
    SetItemText(kMemory, Format("%lu %s", machine.freeKilobytes, ItemText(kMemory)));
    SetItemText(kResources, Format("%u%s", machine.freeResourcesPercent, ItemText(kResources)));
    SetItemText(kSystemVersion, Format("%d.%d", machine.systemMajor, machine.systemMinor));
}

Banner::Banner() : NDialog(nullptr, kBannerTemplate) {
    if (!TDialog::Create()) return;
    ShowVersion(*this);
    CenterWindow(Handle());
    Show(SW_SHOWNOACTIVATE);
    // No loop runs yet that would let the toolkit bring the window to the screen.
    PeekMessage({Handle(), WM_PAINT, WM_PAINT});
    UpdateWindow(Handle());
}

}  // namespace qxframe
