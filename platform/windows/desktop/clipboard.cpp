/*
 * Moves text to and from the desktop's clipboard, converting between the program's strings and the
 * toolkit's.
 */
#include "platform/windows/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/windows/core/convert.h"

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(windows::ToQt(text));
}

std::string GetClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
