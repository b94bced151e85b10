#include "dircore/select/launch_flat_browser.h"

#include "dircore/model_ds.h"
#include "dircore/select/outside_browsing.h"
#include "dircore/select/select_object.h"
#include "platform/classes/window_object.h"
#include "platform/system/text.h"

using namespace qxdirkit;

namespace {

QXARESULT Report(const NFlatBrowserXfer& chosen, QXABROWSEPROC callback, std::intptr_t data) {
    std::vector<QXASelectedObject> records(chosen.names.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool fits = StoreFieldText(records[i].type, NModelDS::kBaseType) &&
                          StoreFieldText(records[i].className, chosen.classes[i]) &&
                          StoreFieldText(records[i].name, chosen.names[i]);
        if (!fits) return QXA_ERR_BAD_NAME;
    }

    callback(data, QXA_SELECTED_COUNT, std::ssize(records), 0);
    for (std::intptr_t index = 0; index < std::ssize(records); ++index) {
        callback(data, QXA_SELECTED_OBJECT, index, ToParam(&records[index]));
    }
    return QXA_SUCCESS;
}

}  // namespace

QXARESULT QXALAUNCHDSFLATBROWSER(uint16_t parent, intptr_t data, const char* context,
                                 const char* objectsLabel, const char* contextLabel,
                                 const char* selectionLabel, uint32_t flags,
                                 QXABROWSEPROC callback) {
    const HWND window{parent};
    if (window && !IsWindow(window)) return QXA_ERR_NO_DIALOG;

    SelectOptions options{.context = TextOrEmpty(context),
                          .showRoot = (flags & QXA_BROWSE_ROOT) != 0,
                          .showPublic = (flags & QXA_BROWSE_PUBLIC) != 0,
                          .selectionLabel = TextOrEmpty(selectionLabel),
                          .objectsLabel = TextOrEmpty(objectsLabel),
                          .navigationLabel = TextOrEmpty(contextLabel)};
    if (callback) options.classes = AskForClasses(callback, data);

    const NFlatBrowserXfer chosen =
        SelectObjects(OwnerOf(window), std::move(options), !(flags & QXA_BROWSE_SINGLE));
    if (!callback || chosen.names.empty()) return QXA_SUCCESS;
    return Report(chosen, callback, data);
}
