/*
 * Plays the user of a program that runs in the same thread, on a fiber of its own. An action of
 * the test becomes a task in Qt's event queue; State::Run resumes the fiber until it has taken the
 * task and gone idle, and the idle handler then suspends it, so that control returns to the test
 * even from within a modal loop. Most actions first make sure that no message box is in the way,
 * then find their control, send the input and end in Settle, which also checks for cut texts.
 * Failures that make going on pointless are thrown by Fail, the others are only recorded.
 */
#include "tests/support/driver/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>
#include <type_traits>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

#include "platform/classes/application.h"
#include "platform/system/time.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "platform/windows/help.h"
#include "platform/windows/input.h"
#include "resources/framework/fatal_message.h"
#include "tests/support/driver/fiber.h"
#include "tests/support/driver/widgets.h"

using namespace driver;

namespace {

// In milliseconds, as GetTickCount counts them; so is the interval below.
constexpr int kPatience = 20'000;
constexpr int kPollInterval = 10;
// The wheel's usual unit: a notch of 15 degrees, in eighths of a degree.
constexpr int kWheelNotch = 120;
// Pixels from a control's edge to a point that still hits its check mark, drop-down arrow or first
// characters.
constexpr int kInsideIndicator = 8;
/// Any code of a key as a keyboard sends it: the toolkit's own events have none.
constexpr quint32 kKeyboardScanCode = 36;

/// A point of a top-level window, which may close before the gesture is over.
struct Spot {
    Spot(const QWidget& widget, QPoint point)
        : window(widget.window()->windowHandle()), global(widget.mapToGlobal(point)) {}

    // Becomes null when the window is destroyed, which a press may cause before its release is
    // sent. The global point is computed beforehand, so it needs no widget later.
    QPointer<QWindow> window;
    QPoint global;
};

std::string Describe(const Target& target) {
    if (const auto* text = std::get_if<std::string>(&target.value)) return '"' + *text + '"';
    if (const int* id = std::get_if<int>(&target.value)) return "id " + std::to_string(*id);
    return "window " + std::to_string(std::get<HWND>(target.value));
}

bool IsOfClass(HWND window, std::string_view name) {
    return EqualsIgnoringCase(GetClassName(window), name);
}

bool IsLabel(HWND window) {
    // A group box belongs to the button class, so only the kind bits of its style tell it from a
    // button that can be clicked.
    return IsOfClass(window, kStaticClass) ||
           (IsOfClass(window, kButtonClass) && (GetWindowStyle(window) & BS_KIND) == BS_GROUPBOX);
}

/// Those of a page come before those of the window around it.
void CollectVisible(HWND parent, std::vector<HWND>& found) {
    // Children with several children of their own are entered first, then this level is added,
    // then the children of those that have just one. A page P with A and B beside a button OK
    // gives A, B, P, OK. TryFind takes the first match, so this order decides between equal texts
    // and ids.
    std::vector<HWND> children = GetChildWindows(parent);
    std::erase_if(children, [](HWND child) { return !IsWindowVisible(child); });
    for (const HWND child : children) {
        if (GetChildWindows(child).size() > 1) CollectVisible(child, found);
    }
    found.insert(found.end(), children.begin(), children.end());
    for (const HWND child : children) {
        if (GetChildWindows(child).size() == 1) CollectVisible(child, found);
    }
}

Spot SpotOf(HWND window, Point point) {
    return {*windows::ClientWidgetOf(window), QPoint(point.x, point.y)};
}

// A template, since the menu bar and a popup menu are different widgets that both offer
// `actions()`.
template <typename Menu>
QAction* ActionWithText(const Menu& menu, std::string_view text) {
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && PlainText(action->text().toStdString()) == text) return action;
    }
    return nullptr;
}

}  // namespace

/// On a real display Qt connects to the session bus, and never frees all that this took.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// What the test and the program's fiber share. Only one of them runs at a time, so nothing here is
// locked.
struct Desktop::State {
    /// The loop of a program that has none of its own, or whose own has ended.
    void Serve() {
        // The fiber's main loop. Without a message the program has quit; the loop then hands
        // control back to the test and, once resumed, lets Qt deliver the timers that carry the
        // next task.
        while (!stopping) {
            if (std::optional<MSG> message = GetMessage()) {
                ProcessMessage(*message);
            } else if (!stopping) {
                program.Suspend();
                QCoreApplication::processEvents();
            }
        }
    }

    /// Runs the task on the program's side, and returns when that has nothing left to do.
    void Run(std::function<void()> task) {
        // Tells that the task has started, not that it has returned: a task that opens a modal
        // window stays inside it while Run goes back to the test. The flag lives on this stack
        // frame, so it is set before the task runs.
        bool begun = false;
        // Its own timer for each task, since a task may still be running when the next one begins.
        QTimer::singleShot(0, [&begun, task = std::move(task)] {
            begun = true;
            task();
            // WM_NULL asks for nothing; it gives the message loop one more message to take after
            // the task.
            PostMessage(GetActiveWindow(), WM_NULL);
        });
        while (!begun && !program.HasEnded()) program.Resume();
    }

    void SendKey(const KeyStroke& stroke, bool down, bool repeats = false) {
        // The modifiers are copied now, but the window is looked up when the task runs, so the
        // stroke goes to whatever is on top by then.
        Run([stroke, down, repeats, modifiers = stroke.modifiers | held] {
            QWidget* top = Topmost();
            if (!top) return;
            QTest::simulateEvent(top->windowHandle(), down, stroke.key, modifiers, stroke.text,
                                 repeats);
        });
    }

    /// Each key goes down and up again before the program takes any of them.
    void SendKeys(std::vector<KeyStroke> strokes) {
        // One task for the whole sequence, with the window looked up once: a window that an early
        // key opens does not get the later ones.
        Run([strokes = std::move(strokes), held = held] {
            QWidget* top = Topmost();
            if (!top) return;
            for (const KeyStroke& stroke : strokes) {
                for (const bool down : {true, false}) {
                    QTest::simulateEvent(top->windowHandle(), down, stroke.key,
                                         stroke.modifiers | held, stroke.text, false);
                }
            }
        });
    }

    void SendMouse(QTest::MouseAction action, const Spot& spot, Mouse mouse) {
        Qt::KeyboardModifiers modifiers = held;
        // Shift and Ctrl count if either this gesture asks for them or Key holds them down.
        modifiers.setFlag(Qt::ShiftModifier, mouse.shift || (held & Qt::ShiftModifier));
        modifiers.setFlag(Qt::ControlModifier, mouse.control || (held & Qt::ControlModifier));
        const Qt::MouseButton button = mouse.right ? Qt::RightButton : Qt::LeftButton;
        Run([=, this] {
            // Time stands nearly still within a gesture, so that two clicks make a double click.
            if (action == QTest::MousePress) buttons |= button;
            // The set is updated before the event is sent, as Qt expects: the buttons of a press
            // include the pressed one, those of a release no longer do.
            if (action == QTest::MouseRelease) buttons &= ~button;
            // If the window has closed since the gesture began, the focused window gets the event,
            // at the same point of the screen.
            QWindow* window = spot.window ? spot.window.data() : QGuiApplication::focusWindow();
            if (!window) return;
            const auto type = action == QTest::MousePress     ? QEvent::MouseButtonPress
                              : action == QTest::MouseRelease ? QEvent::MouseButtonRelease
                                                              : QEvent::MouseMove;
            qt_handleMouseEvent(window, window->mapFromGlobal(spot.global), spot.global, buttons,
                                action == QTest::MouseMove ? Qt::NoButton : button, type, modifiers,
                                ++clock);
        });
    }

    void BeginGesture(const Spot& spot, Mouse mouse) {
        // Jumps beyond the double-click interval, so that this press does not pair with the one of
        // an earlier gesture. With an interval of 400 ms the clock goes from 0 to 800, the move
        // comes at 801, and two clicks press at 802 and 804.
        clock += 2 * QApplication::doubleClickInterval();
        SendMouse(QTest::MouseMove, spot, mouse);
    }

    void ClickAt(const Spot& spot, Mouse mouse = {}, int count = 1) {
        BeginGesture(spot, mouse);
        for (int i = 0; i < count; ++i) {
            SendMouse(QTest::MousePress, spot, mouse);
            SendMouse(QTest::MouseRelease, spot, mouse);
        }
    }

    // Qt goes on using `argc` and `argv` after the start, so they are members, and they stand
    // before `windowSystem`, which is initialized from them. Seven letters and the closing zero
    // fill the array.
    char name[8] = "tessark";
    char* argv[2] = {name, nullptr};
    int argc = 1;
    WindowSystem windowSystem{argc, argv};
    // Declared after the window system, hence destroyed before it.
    Fiber program{[this] { Serve(); }};
    // The modifiers that Key has pressed and not yet released; they are added to later keys and
    // mouse events.
    Qt::KeyboardModifiers held;
    Qt::MouseButtons buttons;
    // The time stamp of the last mouse event in milliseconds, independent of real time.
    int clock = 0;
    // Once set, Serve leaves its loop and the idle handler no longer suspends the fiber.
    bool stopping = false;
    /// The texts already reported as cut, each once.
    std::set<std::string> cut;
};

/// A label or a button that the program has given a text too long for it fails the test, at
/// whatever time and by whichever code the text was set.
void Desktop::ExpectTextsWhole() {
    for (const HWND control : windows::ControlsCuttingTheirTexts()) {
        // Climbs to the top-level window, whose title tells the reader of the failure where the
        // control is.
        HWND top = control;
        while (GetWindowStyle(top) & WS_CHILD) top = GetParent(top);
        const std::string text = GetWindowText(control);
        const std::string where = GetWindowText(top);
        // The key joins handle and text: the same text on the same control is reported once, a new
        // text on it again.
        if (!state->cut.insert(std::to_string(control) + '\n' + text).second) continue;
        ADD_FAILURE() << '"' << text << "\" does not fit its control in \"" << where << '"';
    }
}

Desktop::Desktop() {
    const char* platform = std::getenv("TESSARK_TEST_PLATFORM");
    // These variables must be set before State creates the window system. The platform is
    // overwritten, with TESSARK_TEST_PLATFORM as the way to choose another; the other two keep a
    // value that is already set.
    setenv("QT_QPA_PLATFORM", platform ? platform : "offscreen:configfile=" TESSARK_SCREEN, 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    setenv("FONTCONFIG_FILE", TESSARK_FONTS, 0);
    state = std::make_unique<State>();
    SetIdleHandler([this] {
        // Called when a message loop has nothing left to do. If the test's own side is waiting in
        // one, nobody could ever answer the window, so the failure is recorded and a quit message
        // ends that loop.
        if (!state->program.IsRunning()) {
            ADD_FAILURE() << "A modal window was opened outside Start: "
                          << BoxText().value_or(Title());
            PostQuitMessage(0);
        } else if (!state->stopping) {
            // The usual case: the program waits for the user, and control goes back to the Resume
            // that the test is in.
            state->program.Suspend();
        }
    });
}

Desktop::~Desktop() {
    Stop();
    // The handler captures `this`, so it must not outlive the desktop.
    SetIdleHandler(nullptr);
}

void Desktop::Stop() {
    // Makes a second call harmless, such as the destructor's after a fixture has already stopped
    // the desktop.
    if (state->stopping) return;
    // A box left open is reported only if the test has not failed yet, since it may be a mere
    // consequence of the failure.
    if (const auto text = BoxText(); text && !testing::Test::HasFailure()) {
        ADD_FAILURE() << "Unexpected message box: " << *text;
    }
    // Set before the fiber resumes, as the idle handler would otherwise suspend it again and
    // again. The quit message ends the message loop, and the empty timer gives Qt an event to wake
    // up for.
    state->stopping = true;
    PostQuitMessage(0);
    QTimer::singleShot(0, [] {});
    while (!state->program.HasEnded()) state->program.Resume();
}

void Desktop::Fail(const std::string& reason) const {
    // The exception leaves the test's step at once; a caller may also catch it to try something
    // else.
    throw std::runtime_error(reason + " (in \"" + Title() + "\")");
}

void Desktop::Settle() {
    // An empty task is enough: Run comes back only when the program has taken it and gone idle.
    state->Run([] {});
    ExpectTextsWhole();
}

/// A box's text is whole when every value of its format was given: no conversion is left as it
/// stands, no text came as a null pointer, and no name in quotes is empty.
void Desktop::ExpectFilled(const std::string& text) const {
    // Finds "%s", "%5ld" or the numbered "%1%d". A blank is not among the accepted flags, so "100%
    // sure" passes. Static, so that the pattern is compiled once.
    static const std::regex unfilled(
        R"(%(\d+%)?[-+#0]*\d*(\.\d+)?(hh|h|ll|l)?[sdiuxXcp]|\(null\)|"")");
    if (std::smatch found; std::regex_search(text, found, unfilled)) {
        ADD_FAILURE() << "The message box shows " << found.str() << " unfilled: " << text;
    }
}

void Desktop::ExpectNoBox() const {
    if (const auto text = BoxText()) Fail("Unexpected message box: " + *text);
}

HWND Desktop::ActiveWindow() const {
    return GetActiveWindow();
}

std::string Desktop::Title() const {
    // A dialog of the toolkit itself takes precedence over the active window.
    const QDialog* dialog = ToolkitDialog();
    return dialog ? dialog->windowTitle().toStdString() : GetWindowText(ActiveWindow());
}

HWND Desktop::TryFind(const Target& target) const {
    // A handle is taken as it is, even if its window is hidden or lies outside the active one; ids
    // and texts are searched among the visible controls of the active window.
    if (const HWND* window = std::get_if<HWND>(&target.value))
        return IsWindow(*window) ? *window : 0;
    std::vector<HWND> controls;
    CollectVisible(ActiveWindow(), controls);
    if (const int* id = std::get_if<int>(&target.value)) {
        const auto found = std::ranges::find(controls, *id, GetDlgCtrlID);
        return found == controls.end() ? 0 : *found;
    }
    const auto named = [&](HWND control) {
        return PlainText(GetWindowText(control)) == std::get<std::string>(target.value);
    };
    // A button of that text wins over a label of the same text.
    for (const HWND control : controls) {
        if (IsOfClass(control, kButtonClass) && !IsLabel(control) && named(control)) return control;
    }
    const auto label =
        std::ranges::find_if(controls, [&](HWND c) { return IsLabel(c) && named(c); });
    if (label == controls.end()) return 0;
    // A label stands for the field it names: the next control that is no label, or a label with an
    // id of its own, such as one that shows a value. With nothing behind it, the label itself is
    // the answer.
    const auto field = std::find_if(label + 1, controls.end(), [](HWND control) {
        return !IsLabel(control) || GetDlgCtrlID(control) != kNoId;
    });
    return field == controls.end() ? *label : *field;
}

HWND Desktop::Find(const Target& target) const {
    const HWND window = TryFind(target);
    // Checked first, because an unexpected box is the likelier reason for a missing control and
    // its text says more.
    if (!window) ExpectNoBox();
    if (!window) Fail("There is no control " + Describe(target));
    return window;
}

std::string Desktop::Text(const Target& target) const {
    return GetWindowText(Find(target));
}

bool Desktop::IsEnabled(const Target& target) const {
    return IsWindowEnabled(Find(target));
}

bool Desktop::IsChecked(const Target& target) const {
    // The third state of a check box, 2, does not count as checked.
    return SendMessage(Find(target), BM_GETCHECK) == 1;
}

bool Desktop::HasFocus(const Target& target) const {
    const HWND window = Find(target);
    // The focus may be in a part of the control, as in the edit field of a combo box.
    return GetFocus() == window || IsChild(window, GetFocus());
}

std::vector<std::string> Desktop::Items(const Target& target) const {
    const HWND list = Find(target);
    // A window that does not know the message may answer with a negative error, which would become
    // a huge size if it were not raised to 0.
    std::vector<std::string> items(std::max<LRESULT>(SendMessage(list, LB_GETCOUNT), 0));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SendMessage(list, LB_GETTEXT, i, ToParam(&items[i]));
    }
    return items;
}

std::optional<std::string> Desktop::BoxText() const {
    // Looks for the toolkit's message box first and then for the fatal error dialog, whose two
    // texts are joined as "heading: text".
    if (const QMessageBox* box = OpenMessageBox()) {
        return windows::MessageText(box->text()).toStdString();
    }
    if (const HWND fatal = OpenFatalDialog()) {
        return GetDlgItemText(fatal, fatal_message::kHeading) + ": " +
               GetDlgItemText(fatal, fatal_message::kText);
    }
    return std::nullopt;
}

unsigned Desktop::BoxIcon() const {
    const QMessageBox* box = OpenMessageBox();
    if (!box) Fail("No message box is open");
    // Where the desktop has no pictures, the box draws its own and names the sign by its text.
    switch (box->icon()) {
    case QMessageBox::Critical: return MB_ICONSTOP;
    case QMessageBox::Question: return MB_ICONQUESTION;
    case QMessageBox::Warning: return MB_ICONEXCLAMATION;
    case QMessageBox::Information: return MB_ICONINFORMATION;
    // A box without that property gives 0.
    default: return box->property("sign").toUInt();
    }
}

std::vector<std::string> Desktop::BoxButtons() const {
    std::vector<std::string> texts;
    const QMessageBox* box = OpenMessageBox();
    // The fatal error dialog is no QMessageBox, so it gives an empty list too.
    if (!box) return texts;
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) texts.push_back(PlainText(button->text().toStdString()));
    }
    return texts;
}

std::vector<std::string> Desktop::MenuItems() const {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) Fail("No menu is open");
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        std::string text = PlainText(action->text().toStdString());
        // The star goes on before the brackets: a checked and grayed item "Sort" reads "(*Sort)".
        if (action->isChecked()) text = '*' + text;
        if (!action->isEnabled()) text = '(' + text + ')';
        items.push_back(action->isSeparator() ? "-" : text);
    }
    return items;
}

int Desktop::TakeHelp() {
    const std::optional<HelpLocation> shown = ShownHelp();
    if (!shown) Fail("No help is shown");
    if (!HasHelpTopic(shown->file, shown->context)) {
        Fail("There is no help topic " + std::to_string(shown->context));
    }
    // Closed once it is checked, so that the next call does not answer the same help again.
    Start([&] { CloseHelp(shown->file); });
    return shown->context;
}

Rect Desktop::MenuArea() const {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) Fail("No menu is open");
    const QRect area = menu->geometry();
    return Rect::At({area.x(), area.y()}, {area.width(), area.height()});
}

Color Desktop::PixelAt(const Target& target, Point point) const {
    QWidget* client = windows::ClientWidgetOf(Find(target));
    // The grab is made from the top-level window, so the point is first mapped from the client
    // area into it. Only one pixel is painted.
    const QPoint inWindow = client->mapTo(client->window(), QPoint(point.x, point.y));
    const QRgb pixel = client->window()->grab({inWindow, QSize(1, 1)}).toImage().pixel(0, 0);
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

std::vector<Color> Desktop::LineAt(const Target& target, int y) const {
    QWidget* client = windows::ClientWidgetOf(Find(target));
    const QPoint inWindow = client->mapTo(client->window(), QPoint(0, y));
    // One pixel high and as wide as the client area, which is cheaper than a call of PixelAt for
    // each x.
    const QImage line = client->window()->grab({inWindow, QSize(client->width(), 1)}).toImage();
    std::vector<Color> pixels;
    for (int x = 0; x < line.width(); ++x) {
        const QRgb pixel = line.pixel(x, 0);
        pixels.push_back({static_cast<std::uint8_t>(qRed(pixel)),
                          static_cast<std::uint8_t>(qGreen(pixel)),
                          static_cast<std::uint8_t>(qBlue(pixel))});
    }
    return pixels;
}

std::vector<std::uint32_t> Desktop::Picture(const Target& target) const {
    // Takes the whole widget, not only its client area as PixelAt does.
    QWidget* widget = windows::WidgetOf(Find(target));
    const QImage image = widget->window()
                             ->grab({widget->mapTo(widget->window(), QPoint()), widget->size()})
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 keeps a pixel in exactly 32 bits, which is what allows this cast. The rows follow
        // one another from the top.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        pixels.insert(pixels.end(), row, row + image.width());
    }
    return pixels;
}

void Desktop::Start(std::function<void()> task) {
    // Anything that may open a modal window has to go through here: the task runs on the fiber,
    // which can be suspended while that window waits.
    ExpectNoBox();
    state->Run(std::move(task));
    Settle();
}

void Desktop::Press(std::string_view keys) {
    for (const std::string_view name : Split(keys, ' ')) {
        const KeyStroke stroke = ParseKey(name);
        if (stroke.key == Qt::Key_unknown) Fail("There is no key " + std::string(name));
        // These three keys can answer a message box, so an open one is accepted and its text
        // checked. Before another key a box is an error. This is asked anew for each key, since
        // the one before may have opened a box.
        if (name != "Enter" && name != "Esc" && name != "Space") {
            ExpectNoBox();
        } else if (const auto text = BoxText()) {
            ExpectFilled(*text);
        }
        // Down and up are separate tasks: the program reacts to the press before the release
        // arrives.
        state->SendKey(stroke, true);
        state->SendKey(stroke, false);
    }
    Settle();
}

void Desktop::PressAhead(std::string_view keys) {
    std::vector<KeyStroke> strokes;
    for (const std::string_view name : Split(keys, ' ')) {
        // The names are all parsed before anything is sent, so an unknown key leaves the program
        // untouched.
        strokes.push_back(ParseKey(name));
        if (strokes.back().key == Qt::Key_unknown) Fail("There is no key " + std::string(name));
    }
    ExpectNoBox();
    state->SendKeys(std::move(strokes));
    Settle();
}

void Desktop::Key(std::string_view key, bool down) {
    const KeyStroke stroke = ParseKey(key);
    // Changed before the stroke is sent: the press of a modifier already carries it, and its
    // release no longer takes it from `held`.
    state->held.setFlag(ModifierOf(stroke.key), down);
    state->SendKey(stroke, down);
}

void Desktop::Repeat(std::string_view key, int times) {
    const KeyStroke stroke = ParseKey(key);
    static std::uint64_t moment = 0;
    for (int time = 0; time < times; ++time) {
        // The toolkit may miss that the first release and press are a repeat, not the key let go.
        const bool told = time > 0;
        // The release and the press of a pair share a time stamp, and no two pairs have the same
        // one, even across calls. Three times give three pairs, of which the first is not marked
        // as a repeat.
        ++moment;
        state->Run([stroke, told, at = moment, held = state->held] {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                // Looked up for each event, as the one before may have moved the focus or closed
                // the window.
                QWidget* focus = QApplication::focusWidget();
                if (!focus) return;
                QKeyEvent event(type, stroke.key, stroke.modifiers | held, kKeyboardScanCode, 0, 0,
                                stroke.text, told);
                event.setTimestamp(at);
                QApplication::sendEvent(focus, &event);
            }
        });
    }
    Settle();
}

void Desktop::Type(std::string_view text) {
    // Steps by whole characters, since one may take several bytes but is a single stroke.
    for (std::size_t i = 0; i < text.size(); i = NextCharacter(text, i)) {
        ExpectNoBox();
        const KeyStroke stroke = KeyFor(CharacterAt(text, i));
        state->SendKey(stroke, true);
        state->SendKey(stroke, false);
    }
    Settle();
}

void Desktop::Fill(const Target& target, std::string_view text) {
    // Clicks near the upper left corner instead of the middle that Click would choose.
    Click(target, Point{kInsideIndicator, kInsideIndicator}, {}, 1);
    // Typing replaces the selected text. An empty text types nothing, so Backspace has to delete
    // the selection.
    Press(text.empty() ? "Ctrl+A Backspace" : "Ctrl+A");
    Type(text);
}

void Desktop::Click(const Target& target, std::optional<Point> point, Mouse mouse, int count) {
    ExpectNoBox();
    const auto* text = std::get_if<std::string>(&target.value);
    // Toolkit dialogs are not searched by TryFind's window handles; their buttons are found by
    // text alone, and `point`, `mouse` and `count` have no effect on them.
    if (const QDialog* dialog = ToolkitDialog(); dialog && text) {
        const QAbstractButton* button = ButtonWithText(*dialog, *text);
        if (!button) Fail("There is no button " + Describe(target));
        state->ClickAt({*button, QPoint(kInsideIndicator, button->height() / 2)});
        return Settle();
    }
    const HWND window = Find(target);
    // Only a target given by its text is checked; one given by id or handle can be clicked while
    // disabled.
    if (text && !windows::AcceptsInput(window)) Fail(Describe(target) + " is disabled");
    Point middle = GetClientRect(window).Center();
    // A check box can be much wider than its text, so the click goes to its left end: 200 pixels
    // wide, it is hit at x = 8 and not at 100.
    if (IsOfClass(window, kButtonClass)) middle.x = std::min(middle.x, kInsideIndicator);
    state->ClickAt(SpotOf(window, point.value_or(middle)), mouse, count);
    Settle();
}

void Desktop::MouseButton(const Target& target, Point point, Mouse mouse, bool down) {
    const Spot spot = SpotOf(Find(target), point);
    // Only the press begins a gesture. The release belongs to the one under way, so the clock must
    // not jump and a box is not refused.
    if (down) {
        ExpectNoBox();
        state->BeginGesture(spot, mouse);
    }
    state->SendMouse(down ? QTest::MousePress : QTest::MouseRelease, spot, mouse);
    Settle();
}

void Desktop::MoveMouse(const Target& target, Point point, Mouse mouse) {
    // Without BeginGesture, so that a drag remains one gesture with its buttons down.
    state->SendMouse(QTest::MouseMove, SpotOf(Find(target), point), mouse);
    Settle();
}

void Desktop::Wheel(const Target& target, int notches) {
    const HWND window = Find(target);
    const Spot spot = SpotOf(window, GetClientRect(window).Center());
    Start([spot, notches] {
        // Two notches make an angle of 240; a positive number turns the wheel away from the user.
        QWheelEvent event(spot.window->mapFromGlobal(spot.global), spot.global, {},
                          {0, notches * kWheelNotch}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Marks the event as one from the window system. It goes to the QWindow, and Qt itself
        // finds the widget under the point.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(spot.window, &event);
    });
}

void Desktop::Choose(const Target& target, std::string_view item, Mouse mouse, int count) {
    ExpectNoBox();
    const HWND list = Find(target);
    const std::vector<std::string> items = Items(list);
    // An exact match comes before a partial one: among "Server Manager" and "Server", "Server"
    // picks the second, while "Manager" finds the first.
    auto found = std::ranges::find(items, item);
    if (found == items.end()) {
        found =
            std::ranges::find_if(items, [&](auto& text) { return text.find(item) != text.npos; });
    }
    if (found == items.end()) {
        Fail('"' + std::string(item) + "\" is not among " + testing::PrintToString(items));
    }
    const int index = static_cast<int>(found - items.begin());
    if (IsOfClass(list, kComboBoxClass)) return ChooseFromCombo(list, index);

    Rect row;
    SendMessage(list, LB_GETITEMRECT, index, ToParam(&row));
    // Tests the left end of the row at half its height; if that is out of view, the list scrolls
    // and the rectangle has to be asked for again.
    if (!GetClientRect(list).Contains({row.left, row.Center().y})) {
        Start([=] { SendMessage(list, LB_SETTOPINDEX, index); });
        SendMessage(list, LB_GETITEMRECT, index, ToParam(&row));
    }
    // A row may be wider than the list, so the click goes to the middle of its visible part.
    Click(list, row.Intersection(GetClientRect(list)).Center(), mouse, count);
}

void Desktop::ChooseFromCombo(HWND combo, int index) {
    const QWidget* widget = windows::WidgetOf(combo);
    // Near the right edge, where the arrow that opens the list is.
    state->ClickAt({*widget, QPoint(widget->width() - kInsideIndicator, widget->height() / 2)});
    Settle();
    const QWidget* popup = QApplication::activePopupWidget();
    auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    if (!view) Fail("The combo box did not open");
    // By key, since the list ignores a click that comes right after it has opened.
    Press("Home");
    // From the first item, `index` steps down lead to the wanted one: 3 means Home, three times
    // Down, Enter.
    for (int step = 0; step < index; ++step) Press("Down");
    Press("Enter");
}

void Desktop::Menu(std::initializer_list<std::string_view> path) {
    ExpectNoBox();
    for (const std::string_view text : path) {
        const auto choose = [&](auto* menu) {
            QAction* action = menu ? ActionWithText(*menu, text) : nullptr;
            if (!action) Fail("There is no menu item " + std::string(text));
            if (!action->isEnabled()) Fail("The menu item " + std::string(text) + " is grayed");
            // A menu taller than the screen scrolls: brought into view, as the arrow keys do.
            if constexpr (std::is_same_v<decltype(menu), QMenu*>) {
                // Only a popup menu is scrolled this way; the branch is not compiled for the menu
                // bar.
                if (!menu->rect().contains(menu->actionGeometry(action)))
                    menu->setActiveAction(action);
            }
            state->ClickAt({*menu, menu->actionGeometry(action).center()});
        };
        // An open popup is searched before the menu bar. The first text thus opens a menu of the
        // bar and the next one is looked up in it, and a call can also go on from a menu that is
        // already open.
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            choose(popup);
        } else {
            choose(Topmost() ? Topmost()->findChild<QMenuBar*>() : nullptr);
        }
        Settle();
    }
}

void Desktop::Highlight(std::string_view item) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup) Fail("No menu is open");
    QAction* action = ActionWithText(*popup, item);
    if (!action) Fail("There is no menu item " + std::string(item));
    // Moves the pointer there without a press, so the item is marked but not chosen.
    state->BeginGesture({*popup, popup->actionGeometry(action).center()}, {});
    Settle();
}

void Desktop::Answer(std::string_view expected, std::string_view button) {
    const std::string text = BoxText().value_or("no message box");
    // An empty `expected` accepts whatever the box says.
    if (text.find(expected) == text.npos) {
        Fail("Expected a message with \"" + std::string(expected) + "\", found: " + text);
    }
    ExpectFilled(text);
    if (const QMessageBox* box = OpenMessageBox()) {
        const QAbstractButton* found = ButtonWithText(*box, button);
        if (!found) Fail("The message box has no button " + std::string(button));
        state->ClickAt({*found, found->rect().center()});
    } else {
        // The fatal error dialog consists of ordinary controls, so its button is found like one of
        // any other window.
        const HWND found = TryFind(std::string(button));
        if (!found) Fail("The error dialog has no button " + std::string(button));
        state->ClickAt(SpotOf(found, GetClientRect(found).Center()));
    }
    Settle();
}

void Desktop::WaitUntil(const std::function<bool()>& condition) {
    const std::uint64_t deadline = GetTickCount() + kPatience;
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds returns at once.
        // Otherwise it is tried about every 10 ms for up to 20 seconds.
        if (GetTickCount() > deadline) Fail("What the test waits for does not happen");
        Wait(kPollInterval);
    }
}

void Desktop::Wait(int milliseconds) {
    bool over = false;
    // The program goes on running in the meantime, and the wait ends early if its fiber does.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, [&over] { over = true; });
    while (!over && !state->program.HasEnded()) state->program.Resume();
    Settle();
}

void Desktop::Screenshot(std::string_view name) {
    const char* folder = std::getenv("TESSARK_PICTURES");
    // Takes pictures only where TESSARK_PICTURES names a folder, and does nothing otherwise.
    if (!folder || !Topmost()) return;
    std::filesystem::create_directories(folder);
    state->Run([path = std::filesystem::path(folder) / (std::string(name) + ".png")] {
        Topmost()->grab().save(path.c_str());
    });
}
