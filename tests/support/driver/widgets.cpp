/*
 * Translates between what a test writes and what the toolkit understands: key names and characters
 * become key strokes, captions become plain text to compare. The rest looks for the window that
 * the user would be facing. ToolkitDialog is the basis there: OpenMessageBox narrows its result,
 * OpenFatalDialog gives way to it and Topmost ranks it between a popup and the active window.
 */
#include "tests/support/driver/widgets.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QKeySequence>

#include "platform/resources/layout.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "resources/framework/fatal_message.h"

namespace driver {

KeyStroke ParseKey(std::string_view name) {
    static const std::map<std::string_view, KeyStroke> kSpecial{
        {"Enter", {Qt::Key_Return, {}, "\r"}},
        {"Tab", {Qt::Key_Tab, {}, "\t"}},
        {"Esc", {Qt::Key_Escape, {}, "\x1b"}},
        {"Space", {Qt::Key_Space, {}, " "}},
        {"Backspace", {Qt::Key_Backspace, {}, "\b"}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Num+", {Qt::Key_Plus, Qt::KeypadModifier, "+"}},
        {"Num-", {Qt::Key_Minus, Qt::KeypadModifier, "-"}},
        {"Shift", {Qt::Key_Shift}},
        {"Ctrl", {Qt::Key_Control}},
        {"Alt", {Qt::Key_Alt}},
    };
    // Looked up before the split at "+", so that "Num+" stays one key and "Shift+Tab" becomes
    // Backtab, also within "Ctrl+Shift+Tab".
    if (const auto special = kSpecial.find(name); special != kSpecial.end()) return special->second;

    // Splits at the first "+" and recurses on the rest. A "+" in front is the key itself, so
    // "Ctrl++" is Ctrl with "+".
    if (const auto plus = name.find('+'); plus != name.npos && plus > 0) {
        KeyStroke stroke = ParseKey(name.substr(plus + 1));
        stroke.modifiers |= ModifierOf(ParseKey(name.substr(0, plus)).key);
        if (stroke.key >= Qt::Key_A && stroke.key <= Qt::Key_Z) {
            if (stroke.modifiers & Qt::ShiftModifier) stroke.text = stroke.text.toUpper();
            // Ctrl with a letter types a control character: for "Ctrl+A", 0x41 - 0x40 gives 1. It
            // comes after the upper-casing because it replaces the text whatever Shift did.
            if (stroke.modifiers & Qt::ControlModifier) stroke.text = QChar(stroke.key - '@');
        }
        return stroke;
    }
    const QString text = QString::fromUtf8(name.data(), name.size());
    const QKeySequence sequence(text);
    return {sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key(),
            {},
            text.size() == 1 ? text.toLower() : QString()};
}

KeyStroke KeyFor(char32_t character) {
    if (character == '\n') return ParseKey("Enter");
    if (character == '\t') return ParseKey("Tab");
    // Letter keys have the code of the capital, so "a" and "A" share Key_A and differ in Shift and
    // text. Other characters, such as "!", get no Shift.
    return {static_cast<Qt::Key>(QChar::toUpper(character)),
            QChar::isUpper(character) ? Qt::ShiftModifier : Qt::NoModifier,
            QString::fromUcs4(&character, 1)};
}

Qt::KeyboardModifier ModifierOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

std::string PlainText(std::string_view text) {
    // "&Name :" loses its colon, then the blank before it, and ends as "Name".
    text = Trim(text.substr(0, text.find('\t')));
    if (text.ends_with(':')) text.remove_suffix(1);
    return WithoutMnemonic(Trim(text));
}

QDialog* ToolkitDialog() {
    QDialog* newest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible()) continue;
        // A dialog that its handle leads back to belongs to the window layer and is not the
        // toolkit's own.
        if (windows::WidgetOf(windows::HandleOf(dialog)) == dialog) continue;
        if (dialog == QApplication::activeModalWidget()) return dialog;
        if (!newest || dialog->isActiveWindow()) newest = dialog;
    }
    // A dialog that is not modal counts only while the active window takes no input; a modal one
    // has been returned above.
    return windows::AcceptsInput(GetActiveWindow()) ? nullptr : newest;
}

QMessageBox* OpenMessageBox() {
    return qobject_cast<QMessageBox*>(ToolkitDialog());
}

HWND OpenFatalDialog() {
    using namespace fatal_message;
    if (ToolkitDialog()) return 0;
    const HWND active = GetActiveWindow();
    std::vector<int> ids;
    for (const HWND child : GetChildWindows(active)) {
        if (const int id = GetDlgCtrlID(child); id != kNoId) ids.push_back(id);
    }
    // The comparison below depends on order, so the constants listed there have to ascend too.
    std::ranges::sort(ids);
    // Its bare template, as a test of templates shows it, tells of nothing.
    const bool tells = !GetDlgItemText(active, kHeading).empty();
    return ids == std::vector{kHeading, kText, kCode, kDismiss} && tells ? active : 0;
}

QWidget* Topmost() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* dialog = ToolkitDialog()) return dialog;
    return windows::WidgetOf(GetActiveWindow());
}

QAbstractButton* ButtonWithText(const QWidget& parent, std::string_view text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        // The text must match exactly and come without "&" or a final colon.
        if (button->isVisible() && PlainText(button->text().toStdString()) == text) return button;
    }
    return nullptr;
}

}  // namespace driver
