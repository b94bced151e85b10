// The benchmark's driver, loaded by the real console as a snap-in through QXSHELL.INI. Whenever
// the console has nothing left to do, and so has painted what the last keys changed, it takes the
// time and sends the next keys, as a user would type them. Each figure goes to standard output.
//
// BENCH_USERS names the number of users in Bulk.Acme; BENCH_T0 is the time of the launch.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "measure.h"
#include "platform/system/export.h"
#include "platform/windows/core/window.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

/// The keys of one step, and the name of its figure; a step without a name is not measured.
struct Step {
    std::string figure;
    std::vector<Stroke> strokes;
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

QWidget* Topmost() {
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
        if (sent) Finish();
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
            for (const Stroke& stroke : step.strokes) Send(stroke);
            waiting = false;
            sent = true;
        });
    }

    void Finish() {
        sent = false;
        const Step& step = steps[next++];
        if (step.figure == "peak") return bench::Report("peak", bench::MemoryMiB("VmHWM"));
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

    std::vector<Step> steps = Script();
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
