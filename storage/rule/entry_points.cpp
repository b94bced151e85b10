// Tools > Migration Settings: when the files of a storage volume migrate to its media.

#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/model.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"
#include "storage/rule/decider_dialog.h"

using namespace vktr;

namespace {

// Loaded in LibMain and released in SHUTDOWN. The menu item and the dialog take their texts from
// it, so INITSNAPIN has to run between the two.
NStorageModule resources;

}  // namespace

QX_ENTRY bool LibMain(HINSTANCE) {
    return resources.Load();
}

QX_ENTRY void HDECIDERMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                      unsigned& flags) {
    EnableForOne(console, flags, class_types::kVolume);
}

QX_ENTRY void HDECIDERMENUACTION(TessarkConsoleWindow& console) {
    // An empty or multiple selection ends here without a message, which leaves the kNotAVolume
    // message below to a single object that yields no volume model.
    if (console.GetSelectedVis().size() != 1) return;
    NModel* model = OnlySelected(console, class_types::kVolume);
    std::optional<StorageTarget> target = model ? TargetOf(*model) : std::nullopt;
    if (!target) {
        VKTRERROR(console.Handle(), model ? str::kFailed : str::kNotAVolume);
        return;
    }
    const std::optional<storage::ServiceInfo> info = CheckStorageVolume(console.Handle(), *target);
    if (!info) return;
    if (info->decides != storage::kDecidesMigration) {
        VKTRERROR(0, str::kNoDecider);
        return;
    }
    // Just a negative result is reported here. When SetupWindow fails, it tells the user itself
    // and ends with IDCANCEL, which is positive, so no second message follows.
    if (NModelDeciderDlg(&console, resources, std::move(*target)).Execute() < 0) {
        VKTRERROR(console.Handle(), str::kFailed);
    }
}

QX_ENTRY void INITSNAPIN() {
    RegisterStorageItem(resources, "HDecider",
                        {.id = str::kDeciderItem,
                         .action = HDECIDERMENUACTION,
                         .actionValid = HDECIDERMENUACTIONVALID,
                         .beforeId = cmd::kAfterEdit},
                        str::kDeciderHint, help::kDecider);
}

QX_ENTRY void SHUTDOWN() {
    resources.Unload();
    JWRSHUTDOWN();
}
