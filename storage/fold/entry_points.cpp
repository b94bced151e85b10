// Tools > Create Storage Directory and Tools > Delete Storage Directory.

#include "client/qxlocale/locale.h"
#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/model.h"
#include "framework/node.h"
#include "framework/snapins/snapin.h"
#include "storage/fold/directory_dialogs.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"

using namespace vktr;

namespace {

NStorageModule resources;

constexpr SnapinOperation<int, NBrowserAddInit> kAddStorageDirectory{"VisIcon", "Add"};
constexpr SnapinOperation<int, NModelDeleteDlgInit> kDeleteStorageDirectory{"VisIcon", "Add"};

}  // namespace

const NStorageModule& vktr::Resources() {
    return resources;
}

QX_ENTRY bool LibMain(HINSTANCE) {
    return resources.Load();
}

QX_ENTRY int ADDVISICONVKTRDIRECTORY(const NBrowserAddInit& record) {
    return NModelAddDlg::Add(record);
}

QX_ENTRY int DELVISICONVKTRDIRECTORY(const NModelDeleteDlgInit& record) {
    return NModelDeleteDlg::Remove(record);
}

QX_ENTRY void HCREATEMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                     unsigned& flags) {
    EnableForOne(console, flags, class_types::kVolume);
}

QX_ENTRY void HDELETEMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                     unsigned& flags) {
    EnableForOne(console, flags, class_types::kDirectory);
}

QX_ENTRY void HCREATEMENUACTION(TessarkConsoleWindow& console) {
    NModel* model = OnlySelected(console, class_types::kVolume);
    const std::optional<StorageTarget> target = model ? TargetOf(*model) : std::nullopt;
    if (!target) {
        VKTRERROR(console.Handle(), model ? str::kFailed : str::kNotAVolume);
        return;
    }
    if (!CheckStorageVolume(console.Handle(), *target)) return;
    NSnapin::CallSnapinFunc(kAddStorageDirectory,
                            NBrowserAddInit(NModelAddDlg::kClass, *model, nullptr));
}

QX_ENTRY void HDELETEMENUACTION(TessarkConsoleWindow& console) {
    const NSelection selection = console.GetSelectedVis();
    NModel* model = OnlySelected(console, class_types::kDirectory);
    std::optional<StorageTarget> target = model ? TargetOf(*model) : std::nullopt;
    if (!target) {
        VKTRERROR(console.Handle(), str::kFailed);
        return;
    }
    bool root = false;
    if (const ServerResult result = HJWRVERIFYROOT(target->server, target->objectName, root)) {
        ReportRequestFailure(console.Handle(), result);
        return;
    }
    if (!root) {
        VKTRERROR(console.Handle(), str::kNotStorageDirectory);
        return;
    }
    NSnapin::CallSnapinFunc(kDeleteStorageDirectory,
                            NModelDeleteDlgInit(std::move(*target), *model, *selection.front()));
}

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinFuncs({
        {kAddStorageDirectory, NModelAddDlg::kClass, ADDVISICONVKTRDIRECTORY},
        {kDeleteStorageDirectory, NModelDeleteDlgInit::kClass, DELVISICONVKTRDIRECTORY},
    });
    RegisterStorageItem(resources, "HCreate",
                        {.id = str::kCreateItem,
                         .action = HCREATEMENUACTION,
                         .actionValid = HCREATEMENUACTIONVALID,
                         .beforeId = cmd::kAfterEdit},
                        str::kCreateHint, help::kCreate);
    RegisterStorageItem(resources, "HDelete",
                        {.id = str::kDeleteItem,
                         .action = HDELETEMENUACTION,
                         .actionValid = HDELETEMENUACTIONVALID,
                         .beforeId = cmd::kAfterEdit},
                        str::kDeleteHint, help::kDelete);
    QXLSetLocale();
}

QX_ENTRY void SHUTDOWN() {
    resources.Unload();
    JWRSHUTDOWN();
}
