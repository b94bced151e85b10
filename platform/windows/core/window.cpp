// The life and the state of a window.

#include "platform/windows/core/window.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include <QApplication>
#include <QWindow>

#include "platform/windows/core/focus.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/core/placement.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

// 0 lies outside the range, so NewHandle and Create can answer it for failure.
constexpr HWND kFirstHandle = 0x100;
constexpr HWND kLastHandle = std::numeric_limits<HWND>::max() - 1;

// Owns each window from Create until Dismantle moves it to `destroyed`. Find looks here alone, so
// a handle stops resolving at that moment, while the object may live on for calls still running on
// it.
std::unordered_map<HWND, std::unique_ptr<Window>> living;
// Keyed by the outer widget, the frame where there is one. The pointers own nothing, so Dismantle
// has to erase the entry before the window can be deleted.
std::unordered_map<const QWidget*, Window*> byWidget;
/// Children before their parents.
std::vector<std::unique_ptr<Window>> destroyed;
// Starts at the end of the range, so that the first handle given out wraps round to kFirstHandle.
HWND lastHandle = kLastHandle;
// Grows by one with each window and is not reused, unlike handles. All sorts by it to get the
// order of creation, and CallScope measures a window's age by it.
std::uint64_t nextSerial = 0;
/// Windows with a lower serial may be in use by a call that has not returned.
std::uint64_t firstDeletable = 0;

/// Goes round all numbers before it takes one again, so that a stale handle stays stale for long.
HWND NewHandle() {
    // The range holds kLastHandle - kFirstHandle + 1 numbers, so a larger size than the difference
    // means that all are taken, and the search below would never end.
    if (living.size() > kLastHandle - kFirstHandle) return 0;
    do {
        lastHandle = lastHandle == kLastHandle ? kFirstHandle : lastHandle + 1;
    } while (living.contains(lastHandle));
    return lastHandle;
}

/// Qt's focus only ever follows ours.
void RefuseToolkitFocus(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        // An inner widget that is a window of its own is left as it is, with all that it holds.
        if (inner && !inner->isWindow()) RefuseToolkitFocus(*inner);
    }
}

void SetUpTopLevel(QWidget& widget, const Window& window) {
    // The window type chosen here matters again later: KeepAboveOwner does nothing for a widget
    // that is not a Qt::Dialog.
    const bool isDialog = window.Owner() || window.Class().base == kDialogClass;
    const Qt::WindowFlags framed = isDialog ? kDialogFlags : Qt::Window;
    // Without a caption the window has no title or buttons to hint at: the toolkit would take a
    // close button's hint for a frame and give the window a title bar after all.
    widget.setWindowFlags(window.HasStyle(WS_CAPTION)
                              ? framed
                              : (framed & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    // Qt sets this once the user moves the focus by keyboard, and styles may draw no focus frame
    // before. Set from the start, the frame can show at once.
    widget.setAttribute(Qt::WA_KeyboardFocusChange);
}

void SetIcon(QWidget& widget, const Bitmap& picture) {
    // The desktop shows a window's icon at sizes of its own; a child's shows in its title, which
    // wants no larger picture than the first at or above the screen's scale.
    const QIcon icon =
        widget.isWindow() ? ToQIcon(picture) : ToQIcon(picture, widget.devicePixelRatioF());
    widget.setWindowIcon(icon);
    // The first top-level icon becomes the program's, which Qt gives to windows without one. Later
    // icons leave it alone.
    if (widget.isWindow() && QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
}

/// Not by a Qt parent, which would also share its enabling and its end.
void KeepAboveOwner(const Window& window) {
    if (window.Widget()->windowType() != Qt::Dialog) return;
    Window* owner = Window::Find(window.Owner());
    // An owner that is hidden, disabled or blocked by a modal window is no use to stand above, so
    // DialogParent is asked instead.
    const bool hasOwnerInFront = owner && owner->Root().IsShown() && owner->Root().AcceptsInput();
    const QWidget* below = hasOwnerInFront ? owner->Root().Widget() : DialogParent();
    if (!below) return;
    // Makes the native window, without which windowHandle() would be null on the next line.
    window.Widget()->winId();
    window.Widget()->windowHandle()->setTransientParent(below->windowHandle());
}

void ShowWidget(const Window& window, ShowCommand command) {
    QWidget& widget = *window.Widget();
    switch (command) {
    case SW_SHOWMAXIMIZED: return widget.showMaximized();
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: return widget.showMinimized();
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // The toolkit leaves an icon of an MDI child that it is asked to maximize in its plain
        // state.
        if (widget.isMinimized() && window.restoresMaximized) {
            widget.showNormal();
            return widget.showMaximized();
        }
        // A window in its plain state falls through and is merely made visible.
        if (widget.isMinimized() || widget.isMaximized()) return widget.showNormal();
        [[fallthrough]];
    default: return widget.setVisible(true);
    }
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    // Takes along whatever widgets Qt still keeps inside this one.
    delete widget.data();
}

Window* Window::Find(HWND handle) {
    const auto found = living.find(handle);
    return found == living.end() ? nullptr : found->second.get();
}

Window* Window::Of(const QWidget* widget) {
    // Climbs to the nearest widget that belongs to a window, but not past a top-level one: a
    // popup's Qt parent may lie in another window, which does not contain it.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto found = byWidget.find(widget); found != byWidget.end()) return found->second;
    }
    return nullptr;
}

std::vector<HWND> Window::All() {
    std::vector<std::pair<std::uint64_t, HWND>> bySerial;
    for (const auto& [handle, window] : living) bySerial.emplace_back(window->serial, handle);
    std::ranges::sort(bySerial);
    std::vector<HWND> handles;
    for (const auto& entry : bySerial) handles.push_back(entry.second);
    return handles;
}

HWND Window::Create(std::unique_ptr<Window> made, const WindowClass& windowClass,
                    const WindowParams& params) {
    Window* above = Find(params.parent);
    // Whatever is made in an MDI client is a child even without WS_CHILD, unless it asks for
    // WS_POPUP. The style gets WS_CHILD below to match.
    const bool isChild =
        (params.style & WS_CHILD) ||
        (above && above->windowClass.base == kMdiClientClass && !(params.style & WS_POPUP));
    if (isChild && (!above || above->IsBeingDestroyed())) return 0;
    const HWND handle = NewHandle();
    if (!handle) return 0;

    Window& window = *made;
    window.handle = handle;
    window.serial = nextSerial++;
    window.windowClass = windowClass;
    window.procedure = std::make_shared<const WindowProc>(
        windowClass.procedure ? windowClass.procedure : DefWindowProc);
    window.instance = params.instance;
    window.id = params.id;
    // WS_VISIBLE is held back, so that Show at the end still finds a change to make and sends
    // WM_SHOWWINDOW.
    window.style = (params.style | (isChild ? WS_CHILD : 0)) & ~WS_VISIBLE;
    window.text = params.text;
    window.parent = isChild ? above : nullptr;
    window.owner = above && !isChild ? params.parent : 0;
    // Empties `made`. The reference `window` stays good, since the object itself does not move.
    living.emplace(handle, std::move(made));

    // Opened after the serial is taken, so that it covers the new window too: with serial 7,
    // nextSerial is 8, and 7 < 8 keeps the object until this returns, even if a handler destroys
    // it.
    const CallScope scope;
    window.BuildWidgets(params.bounds);
    if (!window.Announce(params)) {
        window.Destroy();
        return 0;
    }
    if (params.style & WS_VISIBLE) window.Show(SW_SHOW);
    // A handler may have destroyed the window while it was being shown.
    return window.IsAlive() ? handle : 0;
}

void Window::BuildWidgets(const Rect& bounds) {
    // `content` is the client area and `widget` the outermost part. They differ only if the
    // parent's FrameChild puts something round the content.
    widget = content = CreateWidget(parent ? parent->Client() : nullptr);
    RefuseToolkitFocus(*content);
    if (parent) {
        widget = parent->FrameChild(*this, content);
        parent->children.push_back(handle);
        if (parent->children.size() > 1) {
            // The new window is last among the children, so the one before it, perhaps a label,
            // can now name it.
            if (const Window* before = Find(parent->children.end()[-2])) before->NameNextControl();
        }
    } else {
        SetUpTopLevel(*widget, *this);
    }
    byWidget[widget] = this;
    // Hidden explicitly, or Qt would show a child along with its parent.
    widget->hide();
    if (!IsFramed()) widget->setEnabled(!HasStyle(WS_DISABLED));
    if (IsFramed() && windowClass.icon) SetIcon(*widget, windowClass.icon);
    ShowTitle();
    PlaceNewWindow(*this, bounds);
}

void Window::NameNextControl() const {
    const std::optional<QString> name = NameForNext();
    if (!parent || !name) return;
    const auto after = std::ranges::find(parent->children, handle);
    if (after == parent->children.end() || after + 1 == parent->children.end()) return;
    const Window* next = Find(after[1]);
    // A control that names itself keeps its own name.
    if (!next || next->NamesItself() || !next->content) return;
    // The label's text, and not the next control that takes the focus: the field after a label
    // may be disabled. Told of the control and of what inside it takes the focus.
    next->content->setAccessibleName(*name);
    if (QWidget* focused = next->FocusWidget(); focused && focused != next->content) {
        focused->setAccessibleName(*name);
    }
}

bool Window::Announce(const WindowParams& params) {
    // The handle is passed on before the first message, whose handler may already need it. A 0
    // from WM_NCCREATE or a -1 from WM_CREATE refuses the window, and Create then destroys it.
    if (params.attach) params.attach(handle);
    if (!Send(WM_NCCREATE, 0, ToParam(&params))) return false;
    if (Send(WM_CREATE, 0, ToParam(&params)) == -1 || !IsAlive()) return false;
    reported.emplace();
    SyncGeometry();
    // While this window lives its parent does too, as Dismantle ends the children first.
    if (parent && IsAlive()) parent->Send(WM_PARENTNOTIFY, WM_CREATE, MakeLong(handle, id));
    return IsAlive();
}

void Window::Destroy() {
    if (IsBeingDestroyed()) return;
    const CallScope scope;
    // Set before anything is sent, so that a handler calling Destroy again returns at once.
    // Messages still arrive in this state, and stop with kGone.
    life = Life::kDying;
    if (parent && !parent->IsBeingDestroyed()) {
        parent->Send(WM_PARENTNOTIFY, WM_DESTROY, MakeLong(handle, id));
    }
    DestroyOwnedWindows();
    // Inside a parent that is being destroyed there is no need: the window at the top of that
    // destruction has hidden itself already.
    if (!parent || !parent->IsBeingDestroyed()) Hide();
    Send(WM_DESTROY);
    // Goes through a copy, because each child strikes itself off `children` in Dismantle.
    // WM_DESTROY thus runs from the parent down, and WM_NCDESTROY from the innermost child up.
    for (const HWND child : std::vector(children)) DestroyWindow(child);
    // What is left had begun its own end, and brought about this one's.
    while (!children.empty()) Find(children.back())->Dismantle();
    Dismantle();
}

void Window::DestroyOwnedWindows() {
    // Gathered first, since destroying a window takes it out of `living` during the walk.
    std::vector<HWND> owned;
    for (const auto& [other, window] : living) {
        if (window->owner == handle) owned.push_back(other);
    }
    for (const HWND other : owned) DestroyWindow(other);
}

void Window::Dismantle() {
    if (!IsAlive()) return;
    while (!children.empty()) Find(children.back())->Dismantle();
    Send(WM_NCDESTROY);
    // The handler of WM_NCDESTROY may have brought about the rest of this already.
    if (!IsAlive()) return;
    // Done while the handle still resolves and the window can still be sent messages.
    if (GetFocus() == handle) SetFocus(0);
    life = Life::kGone;
    procedure.reset();
    byWidget.erase(widget);
    ForgetMessages(handle);
    // Moves the object without deleting it, so the members used below remain valid.
    // DeleteDestroyedWindows frees it later.
    destroyed.push_back(std::move(living.extract(handle).mapped()));
    if (parent) {
        std::erase(parent->children, handle);
        parent->ChildDestroyed(*this);
    }
    WakeLoop();
}

void Window::SetStyle(WindowStyle newStyle) {
    constexpr WindowStyle kState = WS_CHILD | WS_VISIBLE | WS_DISABLED;
    // Whether the window is a child, visible or disabled stays as it was: with WS_VISIBLE |
    // WS_BORDER before and WS_DISABLED asked for, WS_VISIBLE alone results. StyleChanged is given
    // the old style.
    StyleChanged(std::exchange(style, (newStyle & ~kState) | (style & kState)));
}

void Window::Show(ShowCommand command) {
    const CallScope scope;
    const bool show = command != SW_HIDE;
    const bool changes = show != HasStyle(WS_VISIBLE);
    if (changes) Send(WM_SHOWWINDOW, show);
    if (!show && changes && IsAlive()) Hide();
    if (!show || IsBeingDestroyed()) return;

    // These two styles stand for a state to be shown in and overrule the command, the minimized
    // one last. They are cleared below, so they count for one showing.
    if (HasStyle(WS_MAXIMIZE)) command = SW_SHOWMAXIMIZED;
    if (HasStyle(WS_MINIMIZE)) command = SW_SHOWMINIMIZED;
    const bool activates =
        command != SW_SHOWNOACTIVATE && command != SW_MINIMIZE && command != SW_SHOWMINIMIZED;
    if (changes && !parent) {
        KeepAboveOwner(*this);
        // Qt reads this as the widget is shown, so it has to be set before ShowWidget.
        widget->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
    }
    style = (style | WS_VISIBLE) & ~(WS_MAXIMIZE | WS_MINIMIZE);
    ShowWidget(*this, IsFramed() ? command : SW_SHOW);
    SyncGeometry();
    if (changes && !parent) SettleFrame();
    if (changes) InvalidateRect(handle);
    if (!IsAlive() || !IsFramed()) return;
    if (parent) {
        if (activates) parent->ChildEngaged(*this);
    } else if (activates) {
        Activate(*this);
    } else if (GetActiveWindow()) {
        // Not when none is: this window would be the one found to be made active.
        RepairActivation();
    }
}

void Window::Hide() {
    style &= ~WS_VISIBLE;
    // First, or Qt would choose a new focus widget by itself.
    Withdraw(*this);
    // If the window was shown again during Withdraw, it stays on the screen.
    if (!HasStyle(WS_VISIBLE)) widget->hide();
}

void Window::Enable(bool enable) {
    // The two are equal exactly when there is something to change: enabling a disabled window, or
    // disabling an enabled one.
    if (enable != HasStyle(WS_DISABLED)) return;
    const CallScope scope;
    style ^= WS_DISABLED;
    // A disabled window gives up the mouse, and a disabled child also the focus held anywhere
    // inside it.
    if (!enable && GetCapture() == handle) ReleaseCapture();
    if (!enable && parent && Contains(Find(GetFocus()))) SetFocus(0);
    if (!IsFramed()) widget->setEnabled(!HasStyle(WS_DISABLED));
    Send(WM_ENABLE, enable);
    if (enable && !parent && !GetActiveWindow()) RepairActivation();
}

void Window::ShowTitle() {
    if (IsFramed()) widget->setWindowTitle(ToQt(text));
}

Window& Window::Root() {
    return parent ? parent->Root() : *this;
}

bool Window::Contains(const Window* other) const {
    while (other && other != this) other = other->parent;
    return other != nullptr;
}

bool Window::IsShown() const {
    return IsAlive() && HasStyle(WS_VISIBLE) && (!parent || parent->IsShown());
}

bool Window::AcceptsInput() const {
    if (!IsAlive() || HasStyle(WS_DISABLED)) return false;
    // Modality is asked about at the top-level window, so a child is blocked together with its
    // root.
    return parent ? parent->AcceptsInput() : !ModalScope::Blocks(handle);
}

LRESULT Window::Send(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!IsAlive()) return 0;
    const CallScope scope;
    // Holds the procedure for the length of the call: the handler may subclass or destroy the
    // window, which replaces or resets the member. The scope does the same for the window itself.
    const auto current = procedure;
    return (*current)(handle, message, wParam, lParam);
}

LRESULT Window::NotifyParent(int code) {
    if (!parent || !IsAlive()) return 0;
    // The id travels alone in wParam, while the handle and the code share lParam.
    return parent->Send(WM_COMMAND, id, MakeLong(handle, code));
}

WindowProc Window::Subclass(WindowProc front) {
    // Returns a copy of the former procedure for `front` to pass messages on to. The window must
    // not be gone, as Dismantle leaves no procedure to copy.
    return *std::exchange(procedure, std::make_shared<const WindowProc>(std::move(front)));
}

// Spares every window made so far. With nextSerial at 5, windows 0 to 4 are kept; one made inside
// gets 5 and can be deleted before this scope ends, once no inner scope covers it. Scopes must end
// in the reverse of their order.
CallScope::CallScope() : outer(std::exchange(firstDeletable, nextSerial)) {}

CallScope::~CallScope() {
    firstDeletable = outer;
}

void DeleteDestroyedWindows() {
    // Takes the whole list first, so that windows still in use can be put back, in the same order,
    // without disturbing the loop.
    for (auto& window : std::exchange(destroyed, {})) {
        if (window->Serial() < firstDeletable) {
            destroyed.push_back(std::move(window));
        } else {
            window.reset();
        }
    }
}

QWidget* WidgetOf(HWND handle) {
    const Window* window = Window::Find(handle);
    return window ? window->Widget() : nullptr;
}

QWidget* ClientWidgetOf(HWND handle) {
    const Window* window = Window::Find(handle);
    return window ? window->Client() : nullptr;
}

std::vector<HWND> ControlsCuttingTheirTexts() {
    std::vector<HWND> found = Window::All();
    std::erase_if(found, [](HWND handle) {
        // Find cannot be null here: the handles have just come from the living windows.
        return !IsWindowVisible(handle) || !Window::Find(handle)->CutsItsText();
    });
    return found;
}

HWND HandleOf(const QWidget* widget) {
    const Window* window = Window::Of(widget);
    return window ? window->Handle() : 0;
}

bool AcceptsInput(HWND handle) {
    const Window* window = Window::Find(handle);
    return window && window->AcceptsInput();
}

}  // namespace windows
