// Help > Storage Help and Help > About Storage.

#include "framework/console_window.h"
#include "framework/dialog.h"
#include "framework/resources.h"
#include "platform/system/format.h"
#include "platform/system/machine.h"
#include "platform/windows/help.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"
#include "storage/wire/commands.h"

using namespace vktr;

namespace {

constexpr std::string_view kVersion = "1.00";

NStorageModule resources;

class NModelAboutDlg : public NDialog {
public:
    explicit NModelAboutDlg(TWindowsObject* parent)
        : NDialog(parent, dialog::kAbout, &resources.Module()) {
        BindHelp(help::kAbout);
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        const std::string version = ItemText(ctl::kAboutVersion);
        SetItemText(ctl::kAboutVersion,
                    version.find("%s") == std::string::npos ? version : Format(version, kVersion));
        const MachineFacts machine = ReadMachineFacts();
        SetItemText(ctl::kAboutMode,
                    resources.String(machine.enhancedMode ? vktr::str::kModeExtended
                                                          : vktr::str::kModeStandard));
        SetItemText(ctl::kAboutMemory,
                    Format("%lu %s", machine.freeKilobytes, ItemText(ctl::kAboutMemory)));
        SetItemText(ctl::kAboutResources,
                    Format("%u%s", machine.freeResourcesPercent, ItemText(ctl::kAboutResources)));
        SetItemText(ctl::kAboutProcessor,
                    resources.String(machine.hasCoprocessor ? vktr::str::kCoprocessor
                                                            : vktr::str::kNoCoprocessor));
        SetItemText(ctl::kAboutSystem, Format("%d.%d", machine.systemMajor, machine.systemMinor));
    }
};

}  // namespace

QX_ENTRY bool LibMain(HINSTANCE) {
    return resources.Load();
}

QX_ENTRY void HHELPMENUACTION(TessarkConsoleWindow&) {
    const std::filesystem::path file = GETHELPFILENAME(kHelpFile);
    ShowHelp(file.empty() ? std::filesystem::path(kHelpFile) : file);
}

QX_ENTRY void HABOUTMENUACTION(TessarkConsoleWindow& console) {
    NModelAboutDlg(&console).Execute();
}

QX_ENTRY void INITSNAPIN() {
    RegisterStorageItem(resources, "HHelp",
                        {.id = vktr::str::kHelpItem,
                         .action = HHELPMENUACTION,
                         .beforeId = cmd::kGlossary,
                         .parentId = cmd::kHelpMenu},
                        vktr::str::kHelpHint, help::kContents);
    RegisterStorageItem(
        resources, "HAbout",
        {.id = vktr::str::kAboutItem, .action = HABOUTMENUACTION, .parentId = cmd::kHelpMenu},
        vktr::str::kAboutHint, help::kAbout);
}

QX_ENTRY void SHUTDOWN() {
    resources.Unload();
    JWRSHUTDOWN();
}
