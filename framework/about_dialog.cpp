#include "framework/about_dialog.h"

#include "client/qxcalls/version.h"
#include "client/qxnet/names.h"
#include "framework/name_layout.h"
#include "framework/resources.h"
#include "framework/version.h"
#include "platform/system/machine.h"
#include "resources/framework/console.h"

using namespace about_dialog;

namespace qxframe {
namespace {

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
    ShowFullName(Item(kUser), UserName());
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
