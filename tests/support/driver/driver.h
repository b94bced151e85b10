#pragma once

#include "tests/support/driver/desktop.h"

/// The user's actions, each answering the driver, so that a test reads as a sequence:
///
///   ui.Start([&] { result = dialog.Execute(); }).Fill("Name", "Ann").Click("OK");
///
/// A driver with further actions names itself as `Self`.
template <typename Self>
class BasicDriver : public Desktop {
public:
    // clang-format off

    /// Runs code on the program's side. Whatever may open a modal window has to be run this way.
    Self& Start(std::function<void()> task) { Desktop::Start(std::move(task)); return This(); }

    /// Keys with blanks between them: "Down Down Ctrl+PgDown Alt+N F1 Enter Esc Num+".
    Self& Press(std::string_view keys) { Desktop::Press(keys); return This(); }
    Self& PressAhead(std::string_view keys) { Desktop::PressAhead(keys); return This(); }
    Self& Hold(std::string_view key) { Key(key, true); return This(); }
    Self& Release(std::string_view key) { Key(key, false); return This(); }
    /// The repeats of a held key, as the desktop sends them: each a release and a press.
    Self& Repeat(std::string_view key, int times) { Desktop::Repeat(key, times); return This(); }
    Self& Type(std::string_view text) { Desktop::Type(text); return This(); }
    /// Clicks into a field and types over all of its text.
    Self& Fill(const Target& field, std::string_view text) { Desktop::Fill(field, text); return This(); }

    /// Also a button of the toolkit's own file and print dialogs, by its text.
    Self& Click(const Target& target) { Desktop::Click(target, {}, {}, 1); return This(); }
    Self& Click(const Target& target, Point at, Mouse mouse = {}) { Desktop::Click(target, at, mouse, 1); return This(); }
    Self& DoubleClick(const Target& target, Point at) { Desktop::Click(target, at, {}, 2); return This(); }
    Self& TripleClick(const Target& target, Point at) { Desktop::Click(target, at, {}, 3); return This(); }
    Self& MouseDown(const Target& target, Point at, Mouse mouse = {}) { MouseButton(target, at, mouse, true); return This(); }
    Self& MouseMove(const Target& target, Point to, Mouse mouse = {}) { MoveMouse(target, to, mouse); return This(); }
    Self& MouseUp(const Target& target, Point at, Mouse mouse = {}) { MouseButton(target, at, mouse, false); return This(); }
    /// Up is positive.
    Self& Wheel(const Target& target, int notches) { Desktop::Wheel(target, notches); return This(); }

    /// Clicks the entry of a list or combo box that has this text, or else the first that holds it.
    Self& Choose(const Target& list, std::string_view item, Mouse mouse = {}) { Desktop::Choose(list, item, mouse, 1); return This(); }
    Self& Open(const Target& list, std::string_view item) { Desktop::Choose(list, item, {}, 2); return This(); }

    /// Clicks through the menus, from the open popup or else the bar: Menu("Object", "Create...").
    Self& Menu(auto... path) { Desktop::Menu({path...}); return This(); }
    /// Moves the pointer onto an item of the open popup, greyed or not, without choosing it.
    Self& Highlight(std::string_view item) { Desktop::Highlight(item); return This(); }
    /// Expects a message box, or the error dialog, whose text holds `expected`, and clicks one of
    /// its buttons.
    Self& Answer(std::string_view expected, std::string_view button = "OK") { Desktop::Answer(expected, button); return This(); }

    /// Lets timers run.
    Self& Wait(int milliseconds) { Desktop::Wait(milliseconds); return This(); }
    Self& WaitUntil(const std::function<bool()>& condition) { Desktop::WaitUntil(condition); return This(); }
    /// Of the topmost window.
    Self& Screenshot(std::string_view name) { Desktop::Screenshot(name); return This(); }

    // clang-format on

private:
    Self& This() { return static_cast<Self&>(*this); }
};

class Driver final : public BasicDriver<Driver> {};
