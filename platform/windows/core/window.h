#pragma once

// What stands behind a window handle. Private to the window layer and the test driver.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/windows/core/convert.h"
#include "platform/windows/core/surface.h"
#include "platform/windows/window.h"

/// How the desktop should know a dialog: a window of its owner, kept above it, that has a close
/// button only.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

class QMenuBar;
class QScrollBar;

namespace windows {

/// What a message box shows in place of a hyphen that joins two parts of a word.
inline constexpr QChar kNonBreakingHyphen{0x2011};
/// What a message box puts between the letters of a word too wide for its lines, so that the word
/// may be broken anywhere rather than cut off at the box's edge.
inline constexpr QChar kLineBreakChance{0x200B};

/// The text that a message box was given, from the text that it shows.
QX_API QString MessageText(QString shown);

/// How wide a window must be for its title bar to show the caption whole, in the font of its
/// inside.
QX_API int CaptionRoom(const QString& caption, const QFont& font);

/// A destroyed window loses its handle at once, but the object and its widgets stay until every
/// call that might be using them has returned. So after sending a message, `this` is still valid:
/// ask IsAlive() before going on. Whatever outlives a call keeps the handle, not a pointer.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null for a stale handle.
    static Window* Find(HWND handle);
    /// The nearest window that the widget is part of. Null within a popup or a toolkit dialog.
    static Window* Of(const QWidget* widget);
    template <typename Kind>
    static Kind* FindAs(HWND handle) {
        return dynamic_cast<Kind*>(Find(handle));
    }
    /// Oldest first.
    static std::vector<HWND> All();

    /// `window` is of the class's standard kind. Answers 0 when it refused.
    static HWND Create(std::unique_ptr<Window> window, const WindowClass& windowClass,
                       const WindowParams& params);
    void Destroy();

    HWND Handle() const { return handle; }
    bool IsAlive() const { return life != Life::kGone; }
    bool IsBeingDestroyed() const { return life != Life::kAlive; }
    /// Grows with every window made.
    std::uint64_t Serial() const { return serial; }
    const WindowClass& Class() const { return windowClass; }
    HINSTANCE Instance() const { return instance; }
    int Id() const { return id; }
    WindowStyle Style() const { return style; }
    bool HasStyle(WindowStyle bits) const { return (style & bits) != 0; }
    void SetStyle(WindowStyle newStyle);
    void Show(ShowCommand command);
    void Enable(bool enable);
    /// As given at creation, or as WM_SETTEXT last reached this class's procedure.
    const std::string& Text() const { return text; }

    /// Null for a top-level window.
    Window* Parent() const { return parent; }
    /// Of a top-level window; may be 0.
    HWND Owner() const { return owner; }
    Window& Root();
    /// In the order of their making.
    const std::vector<HWND>& Children() const { return children; }
    /// Whether `other` is this window or lies inside it.
    bool Contains(const Window* other) const;
    /// A top-level window or an MDI child.
    bool IsFramed() const { return !parent || widget != content; }

    /// The whole window, with the frame of an MDI child. That of a top-level window which is not a
    /// dialog is a QMainWindow.
    QWidget* Widget() const { return widget; }
    /// What CreateWidget made.
    QWidget* Content() const { return content; }
    /// The client area: the origin of its points, and the parent of its children's widgets. Mouse
    /// events at or inside it become messages; those on the rest of Widget() are left to Qt.
    virtual QWidget* Client() const { return content; }
    /// Gets Qt's focus while the window has ours, and the keys that are replayed.
    virtual QWidget* FocusWidget() const { return content; }
    /// What device contexts draw on. It is seen where a Canvas shows it.
    Surface& GetSurface() { return surface; }

    /// With all its ancestors.
    bool IsShown() const;
    /// Enabled with all its ancestors, and not behind a modal window.
    bool AcceptsInput() const;

    /// Through the subclass procedures.
    LRESULT Send(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
    /// Sends the parent WM_COMMAND with this window's id and the code.
    LRESULT NotifyParent(int code);
    WindowProc Subclass(WindowProc front);
    /// What DefWindowProc does. This one replays no input: see ReplayInput.
    virtual LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam);

    /// Gives the widget the Qt event that a key, character, mouse or wheel message stands for,
    /// whether the user caused it or the program sent or rewrote it; ignores other messages.
    /// Printable characters, Backspace and Enter act on WM_CHAR, all other keys on WM_KEYDOWN.
    /// Never moves the focus: call SetFocus before replaying a press.
    void ReplayInput(unsigned message, WPARAM wParam, LPARAM lParam);

    /// Lays the widgets out now, even while hidden, and sends WM_MOVE and WM_SIZE for what changed.
    void SyncGeometry();
    /// Sends WM_MOVE and WM_SIZE for what Qt has changed.
    void ReportGeometry();
    /// Once the window manager has put its frame round a top-level window, places the frame as it
    /// was asked to be before its size was known, and wholly on the screen.
    void SettleFrame(int triesLeft = kFrameTries);
    static constexpr int kFrameTries = 50;
    /// Where the frame should lie, asked for before the window manager had framed the window:
    /// the frame's corner, and the frame's size or else the inside's.
    struct Unframed {
        QRect bounds;
        bool isFrameSize = false;
    };
    std::optional<Unframed> unframed;
    /// A child's place when it was last neither maximized nor minimized, to go back to: the
    /// toolkit tells that of top-level windows only.
    QRect normalBounds;
    /// Minimized from maximized, it is restored maximized.
    bool restoresMaximized = false;

    /// The bar that the scroll calls work on, or null. See ReportingScrollBar.
    virtual QScrollBar* ScrollBar(ScrollBarKind) { return nullptr; }
    /// The control shows less of its text than there is: it is shortened or cut off.
    virtual bool CutsItsText() const { return false; }
    /// What a label calls the control that follows it, as a screen reader tells that control;
    /// nothing for any window that is not a label.
    virtual std::optional<QString> NameForNext() const { return std::nullopt; }
    /// The control's name is its own text, as a button's is, and no label names it.
    virtual bool NamesItself() const { return false; }
    /// Tells the control after this label the name that the label gives it.
    void NameNextControl() const;
    /// Asked by ShowScrollBar, and by SetScrollRange for a window's own bar.
    virtual void ShowScrollBar(ScrollBarKind bar, bool show);
    /// The user pressed a mouse button in this direct child, or the focus is about to enter it.
    virtual void ChildEngaged(Window& /*child*/) {}
    /// The desktop is about to frame this window's top-level window, which the frame may make
    /// smaller than it was.
    virtual void FrameSettling() {}

    std::map<std::string, LPARAM> properties;
    /// Of a framed window or a dialog: where inside it the focus last was.
    HWND savedFocus = 0;

protected:
    /// Called once, before any message, when handle, style, id, text and family are known.
    /// `parentWidget` is null for a top-level window. Bounds, visibility and enabling are applied
    /// afterwards. The window owns the result.
    virtual QWidget* CreateWidget(QWidget* parentWidget) = 0;
    /// Lets an MDI client put a frame around a new child's content. Answers the child's Widget().
    virtual QWidget* FrameChild(Window& /*child*/, QWidget* childContent) { return childContent; }
    /// After WM_NCDESTROY, with the child's widget hidden but not yet deleted.
    virtual void ChildDestroyed(Window& /*child*/) {}
    virtual void StyleChanged(WindowStyle /*old*/) {}

private:
    enum class Life { kAlive, kDying, kGone };

    void BuildWidgets(const Rect& bounds);
    bool Announce(const WindowParams& params);
    void DestroyOwnedWindows();
    void Dismantle();
    void ShowTitle();
    void Hide();
    void ReplayMouse(unsigned message, WPARAM wParam, Point point);
    void AbandonReplayedPress();

    HWND handle = 0;
    Life life = Life::kAlive;
    std::uint64_t serial = 0;
    WindowClass windowClass;
    /// Shared with the calls in progress, which a new subclass must not disturb.
    std::shared_ptr<const WindowProc> procedure;
    HINSTANCE instance = 0;
    int id = 0;
    WindowStyle style = 0;
    std::string text;
    Font font = Font::kNormal;
    Window* parent = nullptr;
    HWND owner = 0;
    std::vector<HWND> children;
    QPointer<QWidget> widget;
    QPointer<QWidget> content;
    /// Got a replayed press and awaits the release.
    QPointer<QWidget> pressed;
    Surface surface{*this};

    /// What WM_MOVE and WM_SIZE last said; nothing is said before WM_CREATE has been answered.
    struct Reported {
        Point corner;
        Size size{-1, -1};
        WPARAM state = SIZE_RESTORED;
    };
    std::optional<Reported> reported;
    bool layingOut = false;
};

using WindowFactory = std::unique_ptr<Window> (*)();
void RegisterStandardClass(const char* name, WindowFactory factory);

/// Define one at namespace scope: `const StandardClass<EditWindow> kEdit{kEditClass};`
template <typename Kind>
struct StandardClass {
    explicit StandardClass(const char* name) {
        RegisterStandardClass(name,
                              []() -> std::unique_ptr<Window> { return std::make_unique<Kind>(); });
    }
};

/// While it lives, no window that existed before it is deleted. Every message is sent inside one.
class CallScope {
public:
    CallScope();
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    std::uint64_t outer;
};

/// Deletes the destroyed windows that no call can be using.
void DeleteDestroyedWindows();

/// Null for a stale handle.
QX_API QWidget* WidgetOf(HWND window);
QX_API QWidget* ClientWidgetOf(HWND window);
/// The statics and buttons on the screen that show less of their texts than there is.
QX_API std::vector<HWND> ControlsCuttingTheirTexts();
/// 0 for a widget that is no part of a window.
QX_API HWND HandleOf(const QWidget* widget);
/// Whether the user can reach it: see Window::AcceptsInput.
QX_API bool AcceptsInput(HWND window);

}  // namespace windows
