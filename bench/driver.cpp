// The benchmark's driver, loaded by the real console as a snap-in through QXSHELL.INI. Whenever
// the console has nothing left to do, and so has painted what the last keys changed, it takes the
// time and sends the next keys, as a user would type them. Each figure goes to standard output.
//
// BENCH_USERS names the number of users in Bulk.Acme; BENCH_T0 is the time of the launch.
// BENCH_SCRIPT chooses what else is measured, on what bench_network added: "files", "salvage",
// "copy", "queue", "partitions" or "layout"; "start" measures the start alone; without it, the
// users. On what bench_large_network added: "group", "addmembers", "joiner", "wide",
// "widedetails", "lost", "queue", "printserver", "media" and "deep".

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "measure.h"
#include "platform/resources/styles.h"
#include "platform/system/export.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

/// The keys of one step, and the name of its figure; a step without a name is not measured. Its
/// action, if it has one, comes before the keys.
struct Step {
    std::string figure;
    std::vector<Stroke> strokes;
    std::function<void()> action;
};

Stroke Character(char character) {
    const QChar upper = QChar(character).toUpper();
    if (character == ' ') return {Qt::Key_Space, Qt::NoModifier, " "};
    return {static_cast<Qt::Key>(upper.unicode()), Qt::NoModifier, QString(QChar(character))};
}

std::vector<Stroke> Text(std::string_view text) {
    std::vector<Stroke> strokes;
    for (const char character : text) strokes.push_back(Character(character));
    return strokes;
}

std::vector<Stroke> Join(std::initializer_list<std::vector<Stroke>> parts) {
    std::vector<Stroke> strokes;
    for (const auto& part : parts) strokes.insert(strokes.end(), part.begin(), part.end());
    return strokes;
}

int Users() {
    const char* users = std::getenv("BENCH_USERS");
    return users ? std::atoi(users) : 0;
}

/// The tree opens at Acme, and a typed find selects Bulk: its users follow it once it is expanded.
std::vector<Step> Script() {
    const Stroke down{Qt::Key_Down};
    std::vector<Step> steps{
        {"", Text("Bulk")},
        {"", {{Qt::Key_Escape}}},
        {"expand", {{Qt::Key_Plus, Qt::KeypadModifier, "+"}}},
        {"page_down", {{Qt::Key_PageDown}}},
        {"end", {{Qt::Key_End}}},
        {"", {{Qt::Key_Home}}},
    };
    char last[16];
    std::snprintf(last, sizeof last, "User%06d", Users());
    for (const char* character = last; *character; ++character) {
        steps.push_back({"find", {Character(*character)}});
    }
    steps.push_back({"", {{Qt::Key_Escape}, {Qt::Key_Home}}});
    steps.push_back({"peak", {}});
    steps.push_back({"", Text("Bulk")});
    steps.push_back({"", {{Qt::Key_Escape}}});
    steps.push_back({"", {down}});
    steps.push_back({"details", {{Qt::Key_Return}}});
    steps.push_back({"", {Character('A')}});
    steps.push_back({"save", {{Qt::Key_Return}}});
    steps.push_back({"", Join({{{Qt::Key_Home}}, Text("Bulk")})});
    steps.push_back({"", {{Qt::Key_Escape}}});
    steps.push_back({"", {{Qt::Key_O, Qt::AltModifier}, Character('h')}});
    steps.push_back({"", Join({{{Qt::Key_S, Qt::AltModifier}}, Text("User")})});
    steps.push_back({"", Join({{{Qt::Key_P, Qt::AltModifier}}, Text("Last")})});
    steps.push_back({"", Join({{{Qt::Key_Tab}, {Qt::Key_Tab}}, Text("User*")})});
    steps.push_back({"search", {{Qt::Key_Return}}});
    return steps;
}

/// The visible control of the class, within the active window, that holds an item with `text`,
/// and the item's index.
std::optional<std::pair<HWND, int>> ControlHolding(const char* type, std::string_view text) {
    const bool list = std::string_view(type) == kListBoxClass;
    std::vector<HWND> windows{GetActiveWindow()};
    for (std::size_t at = 0; at < windows.size(); ++at) {
        for (const HWND child : GetChildWindows(windows[at])) {
            if (IsWindowVisible(child)) windows.push_back(child);
        }
        if (!EqualsIgnoringCase(GetClassName(windows[at]), type)) continue;
        const auto count =
            static_cast<int>(SendMessage(windows[at], list ? LB_GETCOUNT : CB_GETCOUNT));
        for (int item = 0; item < count; ++item) {
            std::string found;
            SendMessage(windows[at], list ? LB_GETTEXT : CB_GETLBTEXT, item, ToParam(&found));
            if (found.find(text) != std::string::npos) return std::pair{windows[at], item};
        }
    }
    return std::nullopt;
}

/// Clicks, or with `twice` double-clicks, the item of a list that holds `text`, as the mouse would.
std::function<void()> Click(std::string text, bool twice = false) {
    return [text, twice] {
        const auto found = ControlHolding(kListBoxClass, text);
        if (!found) return;
        Rect row;
        SendMessage(found->first, LB_GETITEMRECT, found->second, ToParam(&row));
        QWidget* list = windows::ClientWidgetOf(found->first);
        const QPoint at(row.left + 4, row.Center().y);
        twice ? QTest::mouseDClick(list, Qt::LeftButton, {}, at)
              : QTest::mouseClick(list, Qt::LeftButton, {}, at);
    };
}

/// Moves the focus to the drop-down list that holds `text`.
std::function<void()> Focus(std::string text) {
    return [text] {
        if (const auto found = ControlHolding(kComboBoxClass, text)) SetFocus(found->first);
    };
}

/// Fires the refresh timer of the page that holds the active window's grid (of the class "Club"),
/// as its period would.
std::function<void()> RefreshTimer() {
    return [] {
        std::vector<HWND> windows{GetActiveWindow()};
        for (std::size_t at = 0; at < windows.size(); ++at) {
            if (EqualsIgnoringCase(GetClassName(windows[at]), "Club")) {
                SendMessage(GetParent(windows[at]), WM_TIMER);
                return;
            }
            for (const HWND child : GetChildWindows(windows[at])) {
                if (IsWindowVisible(child)) windows.push_back(child);
            }
        }
    };
}

std::string_view Chosen() {
    const char* script = std::getenv("BENCH_SCRIPT");
    return script ? script : "";
}

/// Down a level into the row that a typed find of `name` selects.
std::vector<Step> Open(std::string_view name, std::string figure = "") {
    return {{"", Text(name)},
            {"", {{Qt::Key_Escape}}},
            {std::move(figure), {{Qt::Key_Plus, Qt::KeypadModifier, "+"}}}};
}

/// The details of the object that a typed find selects.
std::vector<Step> Details(std::string_view name, std::string figure = "") {
    return {{"", Text(name)}, {"", {{Qt::Key_Escape}}}, {std::move(figure), {{Qt::Key_Return}}}};
}

/// Salvage of the directory that a typed find selects, listed.
std::vector<Step> Salvage(std::string_view name, std::string figure) {
    return {{"", Text(name)},
            {"", {{Qt::Key_Escape}}},
            {"", {{Qt::Key_T, Qt::AltModifier}}},
            {"", {Character('v')}},
            {std::move(figure), {{Qt::Key_Return}}}};
}

/// The figures of the files, queues and partitions, each on its own run of the console.
std::vector<Step> ScriptOf(std::string_view script) {
    std::vector<Step> steps = Open("MAIN_DATA");
    const auto append = [&](std::vector<Step> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    };
    if (script == "files") {
        append(Open("BENCH"));
        append(Open("MANY", "files_expand"));
    } else if (script == "salvage") {
        append(Open("BENCH"));
        append(Salvage("GONE", "salvage_list"));
        append({{"", {}, Focus("Sort by File Name")}, {"salvage_sort", {{Qt::Key_Home}}}});
        for (int key = 1; key < 5; ++key) append({{"salvage_sort", {{Qt::Key_Down}}}});
        append({{"", {{Qt::Key_Escape}}}});
    } else if (script == "copy") {
        append(Open("BENCH"));
        for (const char* source : {"BIG", "TREE"}) {
            append({{"", Text(source)},
                    {"", {{Qt::Key_Escape}}},
                    {"mark", {}},
                    {"", {{Qt::Key_F8}}},
                    {"", {{Qt::Key_C, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier}}},
                    {"", Text("LAB/MEDIA:")},
                    {std::string("copy_") + source, {{Qt::Key_Return}}},
                    {"growth", {}},
                    {"", {{Qt::Key_Escape}}}});
        }
    } else if (script == "queue") {
        steps = Open("Services");
        append(Details("Laser Queue"));
        append({{"queue_jobs", {}, Click("Job List")},
                {"queue_refresh", {}, RefreshTimer()},
                {"", {{Qt::Key_Escape}}}});
    } else if (script == "layout") {
        steps = Details("Layout");
        append({{"print_layout", {}, Click("Print Layout")}, {"", {{Qt::Key_Escape}}}});
    } else if (script == "group") {
        steps = Details("Big", "group_details");
        append({{"group_members", {}, Click("Members")}, {"", {{Qt::Key_Escape}}}});
    } else if (script == "addmembers") {
        steps = Details("Big");
        append({{"", {}, Click("Members")},
                {"select_open", {{Qt::Key_A, Qt::AltModifier}}},
                {"select_bulk", {}, Click("Bulk", true)},
                {"", {{Qt::Key_N, Qt::AltModifier}}},
                {"", Text("User011*")},
                {"select_filter", {{Qt::Key_Return}}},
                {"", {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_Home}}},
                {"select_all", {{Qt::Key_End, Qt::ShiftModifier}}},
                {"members_added", {{Qt::Key_Return}}}});
    } else if (script == "printserver") {
        steps = Open("Spool");
        append(Details("Wide", "ps_details"));
        append({{"ps_assignments", {}, Click("Assignments")},
                {"ps_layout", {}, Click("Print Layout")},
                {"", {{Qt::Key_Escape}}}});
    } else if (script == "media") {
        steps = Open("Engineering");
        append(Open("VAULT_OPTICAL"));
        append(Open("DRAWINGS", "media_expand"));
        append({{"", {{Qt::Key_T, Qt::AltModifier}, Character('s')}},
                {"media_unload", {Character('u')}},
                {"", {{Qt::Key_Escape}}}});
    } else if (script == "deep") {
        steps = {};
        char name[8];
        for (int depth = 1; depth <= 20; ++depth) {
            std::snprintf(name, sizeof name, "D%02d", depth);
            append(Open(name, "deep_expand"));
        }
    } else if (script == "joiner") {
        steps = Details("Joiner", "joiner_details");
        append({{"joiner_groups", {}, Click("Group Membership")},
                {"joiner_rights_page", {}, Click("Rights to Files")},
                {"joiner_find", {{Qt::Key_N, Qt::AltModifier}}},
                {"joiner_found", {{Qt::Key_Return}}},
                {"", {{Qt::Key_Escape}}}});
    } else if (script == "wide") {
        append(Open("WIDE", "wide_expand"));
        append({{"wide_end", {{Qt::Key_End}}},
                {"wide_select_all", {{Qt::Key_Home, Qt::ShiftModifier}}},
                {"wide_home", {{Qt::Key_Home}}}});
    } else if (script == "widedetails") {
        append(Details("WIDE", "wide_details"));
        append({{"wide_trustees", {}, Click("Trustees of this Directory")},
                {"wide_facts", {}, Click("Facts")},
                {"", {{Qt::Key_Escape}}}});
    } else if (script == "lost") {
        append(Salvage("LOST", "lost_list"));
        append({{"", {{Qt::Key_Escape}}}});
    } else if (script == "partitions") {
        steps = {{"", {{Qt::Key_T, Qt::AltModifier}}},
                 {"", {Character('p')}},
                 {"", {}, Click("Parts")},
                 {"replica_grid", {{Qt::Key_R, Qt::AltModifier}}},
                 {"", {{Qt::Key_Escape}}},
                 {"partition_list", {}, Click("Parts", true)},
                 {"", {{Qt::Key_Escape}}}};
    }
    return steps;
}

std::vector<Step> Steps() {
    if (Chosen().empty()) return Script();
    if (Chosen() == "start") return {};
    return ScriptOf(Chosen());
}

QWidget* Topmost() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return windows::WidgetOf(GetActiveWindow());
}

bool BrowserShown() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QMdiSubWindow* child : top->findChildren<QMdiSubWindow*>()) {
            if (child->isVisible()) return true;
        }
    }
    return false;
}

class Driver {
public:
    void Idle() {
        if (waiting) return;
        if (!started) return Start();
        if (sent) {
            StopAtMessage();
            Finish();
        }
        if (next == steps.size()) {
            SetIdleHandler(nullptr);
            PostQuitMessage(0);
            return;
        }
        Begin(steps[next]);
    }

private:
    void Start() {
        if (!BrowserShown()) return;
        bench::Report("start", bench::SinceLaunch());
        bench::Report("memory", bench::MemoryMiB("VmRSS"));
        started = true;
        if (QWidget* top = Topmost()) top->activateWindow();
    }

    void Begin(const Step& step) {
        waiting = true;
        QTimer::singleShot(0, [this, &step] {
            watch = bench::Stopwatch();
            if (step.action) step.action();
            for (const Stroke& stroke : step.strokes) Send(stroke);
            waiting = false;
            sent = true;
        });
    }

    /// A message box runs a loop of its own, which runs dry as the box waits for its answer: the
    /// step is then not done but stopped, a copy part way through, and its time says nothing.
    static void StopAtMessage() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible()) continue;
            std::fprintf(stderr, "The console stopped at a message: %s\n",
                         box->text().toLocal8Bit().constData());
            // Not through the console's own loops, which would go on with what the box stopped.
            std::_Exit(1);
        }
    }

    void Finish() {
        sent = false;
        const Step& step = steps[next++];
        if (step.figure == "peak") return bench::Report("peak", bench::MemoryMiB("VmHWM"));
        if (step.figure == "mark") {
            mark = bench::MemoryMiB("VmRSS");
            return;
        }
        if (step.figure == "growth") {
            return bench::Report("copy_growth", bench::MemoryMiB("VmHWM") - mark);
        }
        if (!step.figure.empty()) bench::Report(step.figure, watch.Milliseconds());
        Picture(step.figure.empty() ? "step" : step.figure);
    }

    /// With BENCH_PICTURES, what the step left on the screen, to see that it did what it says.
    void Picture(const std::string& figure) const {
        const char* folder = std::getenv("BENCH_PICTURES");
        QWidget* top = Topmost();
        if (!folder || !top) return;
        const QString name = QString("%1/%2-%3.png").arg(folder).arg(next).arg(figure.c_str());
        top->window()->grab().save(name);
    }

    static void Send(const Stroke& stroke) {
        for (const bool down : {true, false}) {
            QWidget* top = Topmost();
            if (!top || !top->windowHandle()) return;
            QTest::simulateEvent(top->windowHandle(), down, stroke.key, stroke.modifiers,
                                 stroke.text, false);
        }
    }

    std::vector<Step> steps = Steps();
    double mark = 0;
    std::size_t next = 0;
    bool started = false;
    bool waiting = false;
    bool sent = false;
    bench::Stopwatch watch;
};

std::optional<Driver> driver;

}  // namespace

QX_ENTRY void STARTUP() {
    driver.emplace();
    SetIdleHandler([] { driver->Idle(); });
}
