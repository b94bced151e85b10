/*
 * Keeps the program's single caret and blinks it with a timer. Nothing is drawn here: a change
 * asks the window's surface to present the caret's area, and LitCaret answers what the caret
 * covers at that moment. A caret begins hidden, so CreateCaret must be followed by ShowCaret
 * before it is seen.
 */
#include "platform/windows/core/caret.h"

#include <QApplication>
#include <QTimer>

#include "platform/windows/core/window.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

struct Caret {
    HWND window = 0;
    QRect area;
    // Counts as hidden once from the start; after one more HideCaret it stands at 2 and takes two
    // ShowCaret calls.
    int hidings = 1;
    bool lit = true;
    std::unique_ptr<QTimer> blinker;
};
Caret caret;
int beeps = 0;

void Redraw() {
    if (Window* window = Window::Find(caret.window)) window->GetSurface().Present(caret.area);
}

/// Lights the caret, so that it is seen at once after each change.
void RestartBlinking() {
    caret.lit = true;
    Redraw();
    if (!caret.blinker) return;
    // The flash time spans light and dark together: 1000 ms gives phases of 500. At zero or below
    // the caret stays lit.
    const int phase = QApplication::cursorFlashTime() / 2;
    if (caret.hidings == 0 && phase > 0) {
        caret.blinker->start(phase);
    } else {
        caret.blinker->stop();
    }
}

}  // namespace

QRect LitCaret(HWND window) {
    return window == caret.window && caret.hidings == 0 && caret.lit ? caret.area : QRect();
}

}  // namespace windows

using namespace windows;

void CreateCaret(HWND window, Size size) {
    if (!IsWindow(window)) return;
    DestroyCaret();
    caret.window = window;
    caret.area.setSize(ToQt(size).expandedTo({1, 1}));
    caret.blinker = std::make_unique<QTimer>();
    caret.blinker->callOnTimeout([] {
        caret.lit = !caret.lit;
        Redraw();
    });
}

void DestroyCaret() {
    // Must come before the reset, which forgets the window and the area.
    Redraw();
    caret = {};
}

void SetCaretPos(Point point) {
    Redraw();
    caret.area.moveTo(ToQt(point));
    RestartBlinking();
}

Point GetCaretPos() {
    return FromQt(caret.area.topLeft());
}

void ShowCaret(HWND window) {
    if (window != caret.window || caret.hidings == 0) return;
    --caret.hidings;
    RestartBlinking();
}

void HideCaret(HWND window) {
    if (window != caret.window) return;
    ++caret.hidings;
    RestartBlinking();
}

void MessageBeep() {
    ++beeps;
    if (qApp) QApplication::beep();
}

int BeepCount() {
    return beeps;
}
