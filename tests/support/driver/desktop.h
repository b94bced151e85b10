#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/windows/window.h"

/// A control of the active window: by its id, by its text or that of the label before it (without
/// "&" and ":"), or any window by its handle.
struct Target {
    Target(int id) : value(id) {}
    Target(HWND window) : value(window) {}
    Target(const char* text) : value(std::string(text)) {}
    Target(std::string text) : value(std::move(text)) {}

    std::variant<int, HWND, std::string> value;
};

/// How a mouse button is used.
struct Mouse {
    bool right = false;
    bool shift = false;
    bool control = false;
};

/// The window system on a screen that nobody sees, with a message loop that runs beside the test.
/// Each action sends real input events and returns when the program waits again, be it in a modal
/// dialog; between actions the test may call the window layer itself. Tests use the actions
/// through Driver, which chains them.
///
/// An action that cannot be carried out ends the test. So does a message box, or the console's
/// dialog of an unexpected failure, that is still open at any action but Answer, Enter, Esc and
/// Space; one that is open when the test ends fails it. With $TESSARK_PICTURES set, Screenshot
/// writes to that folder.
class Desktop {
public:
    Desktop();
    virtual ~Desktop();

    // What is to be seen.

    HWND ActiveWindow() const;
    /// Of the toolkit's own dialog if one is open, else of the active window.
    std::string Title() const;
    /// 0 when there is no such visible control.
    HWND TryFind(const Target& target) const;
    HWND Find(const Target& target) const;
    std::string Text(const Target& target) const;
    bool IsEnabled(const Target& target) const;
    bool IsChecked(const Target& target) const;
    bool HasFocus(const Target& target) const;
    /// Of a list or combo box.
    std::vector<std::string> Items(const Target& target) const;
    /// Of the open message box, or the error dialog's heading and text, if there is one.
    std::optional<std::string> BoxText() const;
    /// The MB_ICON flag of the open message box's sign; 0 if it shows none.
    unsigned BoxIcon() const;
    /// The texts of its buttons, without "&".
    std::vector<std::string> BoxButtons() const;
    /// The items of the open popup: "-" is a separator, "(Text)" is grayed, "*Text" is checked.
    std::vector<std::string> MenuItems() const;
    /// Where the open popup is on the screen.
    Rect MenuArea() const;
    /// As it is on the screen, at a point of the client area.
    Color PixelAt(const Target& target, Point point) const;
    /// As they are on the screen, the pixels of one line across the client area.
    std::vector<Color> LineAt(const Target& target, int y) const;
    /// Every pixel of the window as it is on the screen, row by row: equal pictures look alike.
    std::vector<std::uint32_t> Picture(const Target& target) const;

    /// The context that the help viewer showed, which must have a topic. The viewer is closed.
    int TakeHelp();

    /// Ends every message loop. The destructor does it too.
    void Stop();

protected:
    void Start(std::function<void()> task);
    void Press(std::string_view keys);
    /// Presses the keys all at once, as a hurried user types ahead of what they bring about.
    void PressAhead(std::string_view keys);
    void Key(std::string_view key, bool down);
    void Repeat(std::string_view key, int times);
    void Type(std::string_view text);
    void Fill(const Target& target, std::string_view text);
    void Click(const Target& target, std::optional<Point> point, Mouse mouse, int count);
    void MouseButton(const Target& target, Point point, Mouse mouse, bool down);
    void MoveMouse(const Target& target, Point point, Mouse mouse);
    void Wheel(const Target& target, int notches);
    void Choose(const Target& target, std::string_view item, Mouse mouse, int count);
    void Menu(std::initializer_list<std::string_view> path);
    void Highlight(std::string_view item);
    void Answer(std::string_view expected, std::string_view button);
    void WaitUntil(const std::function<bool()>& condition);
    void Wait(int milliseconds);
    void Screenshot(std::string_view name);

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    struct State;

    void Settle();
    void ExpectNoBox() const;
    void ExpectFilled(const std::string& text) const;
    void ExpectTextsWhole();
    void ChooseFromCombo(HWND combo, int index);

    std::unique_ptr<State> state;
};
