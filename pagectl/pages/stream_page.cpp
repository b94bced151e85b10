#include "pagectl/pages/stream_page.h"

#include "resources/pagectl/fields.h"
#include "schema/lists/stream_list.h"

void StreamEdit::SetupWindow() {
    QXEdit::SetupWindow();
    const std::optional<std::string> text = list.Get();
    if (text) Load(*text);
    // An object without the stream may be given one; a stream that could not be read is kept.
    const bool absent = list.IsEmpty() && list.CanRead();
    if ((!text && !absent) || !list.CanModify()) SetReadOnly();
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
