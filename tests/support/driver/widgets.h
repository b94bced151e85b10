#pragma once

// What the driver asks of the toolkit's widgets.

#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/windows/window.h"

namespace driver {

struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// From a name such as "Ctrl+PgDown".
KeyStroke ParseKey(std::string_view name);
KeyStroke KeyFor(char32_t character);
Qt::KeyboardModifier ModifierOf(Qt::Key key);

/// A text without its "&", its accelerator and the colon at its end.
std::string PlainText(std::string_view text);

/// The newest message box, file dialog or the like, unless a window has been opened over it.
QDialog* ToolkitDialog();
QMessageBox* OpenMessageBox();
/// The console's dialog of an unexpected failure, when it is the active window; else 0.
HWND OpenFatalDialog();
/// Where keys go: a popup, a toolkit dialog or the active window.
QWidget* Topmost();
QAbstractButton* ButtonWithText(const QWidget& parent, std::string_view text);

}  // namespace driver
