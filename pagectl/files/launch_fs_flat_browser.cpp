/*
 * Wraps the file-system browser in a C function that talks to its caller through a callback. The
 * callback is first asked for the classes to offer, then the dialog runs, and after OK Report
 * hands over the count and the objects one by one.
 */
#include "pagectl/files/launch_fs_flat_browser.h"

#include "dircore/select/outside_browsing.h"
#include "pagectl/files/fs_flat_browser.h"
#include "platform/system/text.h"

using namespace qxdirkit;

namespace {

QXARESULT Report(const NFSFlatBrowserXfer& chosen, QXABROWSEPROC callback, std::intptr_t data) {
    // The records are completed before the first callback, so a text that does not fit ends the
    // call without a partial report. They live only until this function returns, so the callback
    // must copy what it wants to keep.
    std::vector<QXASelectedObject> records(chosen.models.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const NModel& model = *chosen.models[i];
        const bool fits = StoreFieldText(records[i].type, model.BaseType()) &&
                          StoreFieldText(records[i].className, model.BaseClass()) &&
                          StoreFieldText(records[i].name, model.ObjectName());
        if (!fits) return QXA_ERR_BAD_NAME;
    }
    callback(data, QXA_SELECTED_COUNT, std::ssize(records), ToParam(chosen.context.c_str()));
    // Two chosen objects give a count of 2, then the indexes 0 and 1.
    for (std::intptr_t index = 0; index < std::ssize(records); ++index) {
        callback(data, QXA_SELECTED_OBJECT, index, ToParam(&records[index]));
    }
    return QXA_SUCCESS;
}

}  // namespace

QXARESULT QXALAUNCHFSFLATBROWSER(uint16_t parent, intptr_t data, const char* context,
                                 const char* path, const char* objectsLabel,
                                 const char* contextLabel, const char* selectionLabel,
                                 uint32_t flags, QXABROWSEPROC callback) {
    const HWND window{parent};
    // A parent of 0 passes and means no window; any other value must be a living window.
    if (window && !IsWindow(window)) return QXA_ERR_NO_DIALOG;

    NFSFlatBrowserXfer chosen{{.context = TextOrEmpty(context)}, TextOrEmpty(path)};
    SelectOptions options{.selectionLabel = TextOrEmpty(selectionLabel),
                          .objectsLabel = TextOrEmpty(objectsLabel),
                          .navigationLabel = TextOrEmpty(contextLabel)};
    if (callback) options.classes = AskForClasses(callback, data);
    const FSBrowseOptions fsOptions{.fileSystem = (flags & QXA_BROWSE_FILE_SYSTEM) != 0,
                                    .anyServer = (flags & QXA_BROWSE_ANY_SERVER) != 0};
    NDlgFSFlatBrowser dialog(OwnerOf(window), chosen, !(flags & QXA_BROWSE_SINGLE), fsOptions,
                             std::move(options));
    // Cancel is also a success: the caller can tell it from OK only because no count is reported.
    if (dialog.Execute() != IDOK || !callback) return QXA_SUCCESS;
    return Report(chosen, callback, data);
}
