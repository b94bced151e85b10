#pragma once

#include <deque>
#include <functional>

#include <QAccessible>

#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"

namespace windows {

/// A control whose widget does the work when it is given the user's input.
class Control : public Window {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    /// Hands input to the widget. A press first brings the focus here, and is dropped if the
    /// window that loses the focus takes it back.
    void Replay(unsigned message, WPARAM wParam, LPARAM lParam);
    /// Has the widget do something, and afterwards runs what its signals have deferred.
    void Operate(const std::function<void()>& operation);
    /// The keyboard's menu key and Shift+F10 alike open an edit's own menu at its caret. False
    /// for any other key, which is left to the caller.
    bool OpenedEditMenu(unsigned message, WPARAM key, QWidget& field);
    /// For a widget's signal: runs the action once the widget has finished what it is doing, since
    /// whoever is notified may change or destroy it.
    void Defer(std::function<void()> action);

private:
    void RunDeferred();

    std::deque<std::function<void()>> deferred;
    bool operating = false;
};

// Messages that controls post to themselves.
inline constexpr unsigned kRunDeferred = 0x01F0;
inline constexpr unsigned kOpenList = 0x01F1;

bool IsKeyOrMouseMessage(unsigned message);
/// False if the window is gone or does not have the focus afterwards.
bool TakeFocus(const Window& window);
/// ODS_FOCUS and ODS_DISABLED, as they apply to the window.
unsigned OwnerDrawState(const Window& window);
/// The text of a message; null counts as empty.
std::string_view TextOf(LPARAM lParam);
/// With a single LF for each line break, be that CR LF, LF CR or LF.
QString WithPlainBreaks(std::string_view text);

/// What a screen reader is told of a control that answers WM_TELLROWS, and of a radio button,
/// whose widgets the toolkit would tell as a bare area and as a check box. Installed by
/// InstallAccessibleControls.
QAccessibleInterface* TellRows(const QString& className, QObject* object);
QAccessibleInterface* TellRadioButton(const QString& className, QObject* object);
/// Puts them before the toolkit's own, which it installs with each application.
void InstallAccessibleControls();

}  // namespace windows
