#include "pagectl/pages/stream_page.h"

#include "resources/pagectl/fields.h"
#include "schema/lists/stream_list.h"

void StreamEdit::SetupWindow() {
    QXEdit::SetupWindow();
    // An object without a stream can be given one; a stream that could not be read, or that the
    // user may not read, stays as it is.
    const std::optional<std::string> text =
        list.IsEmpty() && list.CanRead() ? std::string() : list.Get();
    if (text) Load(*text);
    if (!text || !list.CanModify()) SetReadOnly();
}

bool StreamEdit::CanClose() {
    if (!isChanged() || IsReadOnly()) return true;
    const std::string text = Text();
    if (text.empty()) {
        list.DeleteStream();
    } else {
        list.Set(text);
    }
    return true;
}

StreamDialog::StreamDialog(TWindowsObject* window, ResourceName name, StreamList& list)
    : MpewDialog(window, std::move(name)), edit(this, stream_page::kText, list) {}
