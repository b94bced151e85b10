/*
 * Turns keys, mouse and the scroll timer into moves of the caret and changes of the selection. A
 * key is first offered to the owner, then becomes a target row for GoTo, which settles whether
 * only the caret moves or Pick changes the selection. A press of the mouse picks a row and starts
 * tracking; moves and timer ticks extend the selection through DragSelection, and the release ends
 * tracking and tells the owner once for the whole drag. Owners may destroy the list when they are
 * notified, so IsAlive is asked before going on.
 */
#include "platform/system/text.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/controls/list_box.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"

namespace windows {
namespace {

/// Out of the way of a subclass's own timers.
constexpr int kAutoScrollTimer = 0x7FFF;
constexpr int kAutoScrollMilliseconds = 50;

}  // namespace

std::optional<LRESULT> ListBoxWindow::HandleInput(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        view->Refresh();
        NotifyParent(LBN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        EndTracking();
        view->Refresh();
        NotifyParent(LBN_KILLFOCUS);
        break;
    case WM_KEYDOWN:
        // A key that the owner has dealt with ends here with 0 and does not reach the base class.
        if (!OfferKey(WM_VKEYTOITEM, wParam)) break;
        PressKey(wParam);
        return std::nullopt;  // Some keys mean something to every window.
    case WM_CHAR:
        if (OfferKey(WM_CHARTOITEM, wParam)) Type(static_cast<char32_t>(wParam));
        break;
    case WM_LBUTTONDOWN: PressMouse(PointOf(lParam), wParam); break;
    case WM_LBUTTONDBLCLK: DoubleClick(PointOf(lParam), wParam); break;
    case WM_MOUSEMOVE:
        if (tracking && (wParam & MK_LBUTTON)) MoveMouse(PointOf(lParam));
        break;
    case WM_LBUTTONUP:
        // Without a press on a row there is nothing to end, as after a press below the last entry
        // or a double click.
        if (!tracking) break;
        EndTracking();
        Notify(LBN_SELCHANGE);
        break;
    case WM_CANCELMODE: EndTracking(); break;
    case WM_TIMER:
        // Sent to the list itself, so that a subclass sees each step of the scrolling too.
        if (wParam == kAutoScrollTimer) Send(WM_AUTOSCROLL);
        break;
    case WM_AUTOSCROLL: DragSelection(); break;
    default: return std::nullopt;
    }
    return 0;
}

bool ListBoxWindow::OfferKey(unsigned message, WPARAM key) {
    if (!HasStyle(LBS_WANTKEYBOARDINPUT)) return true;
    const LRESULT answer = AskOwner(message, key, MakeLong(Handle(), Caret()));
    if (!IsAlive()) return false;
    // An answer of zero or more names a row to go to in place of what the key would do. Only
    // kListKeyDefault lets the key work as usual.
    if (answer >= 0) GoTo(static_cast<int>(answer), false, false);
    return answer == kListKeyDefault;
}

void ListBoxWindow::PressKey(WPARAM key) {
    if (entries.Count() == 0) return;
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool control = IsKeyDown(VK_CONTROL);
    if (const std::optional<int> target = TargetOf(key)) {
        // Steps past either end stop there: from row 95 of 100, a page of 10 aims at 105 and
        // arrives at 99.
        GoTo(std::clamp(*target, 0, entries.Count() - 1), shift, control);
    } else if (key == VK_SPACE && Caret() != LB_ERR) {
        Pick(Caret(), shift, control);
        Notify(LBN_SELCHANGE);
    } else if (!view->HasColumns() && (key == VK_LEFT || key == VK_RIGHT)) {
        Send(WM_HSCROLL, key == VK_LEFT ? SB_LINEUP : SB_LINEDOWN);
    }
}

std::optional<int> ListBoxWindow::TargetOf(WPARAM key) const {
    const int rows = view->RowsInView();
    // One row less than fits, so that one stays in view from page to page: with 10 rows, Page Down
    // goes from 3 to 12. At least 1, or the key would do nothing in a very low list.
    const int page = std::max(1, rows - 1);
    // With nothing selected, the first step selects the entry that the caret is on.
    const bool staysPut = entries.SelectedCount() == 0 && !Toggles() && !IsKeyDown(VK_CONTROL);
    const int step = staysPut ? 0 : 1;
    switch (key) {
    case VK_UP: return Caret() - step;
    case VK_DOWN: return Caret() + step;
    case VK_PRIOR: return Caret() - page;
    case VK_NEXT: return Caret() + page;
    case VK_HOME: return 0;
    case VK_END: return entries.Count() - 1;
    }
    if (!view->HasColumns() || (key != VK_LEFT && key != VK_RIGHT)) return std::nullopt;
    // Moves by a whole column. With 8 rows in each, Left goes from 11 to 3, but from 3 it would
    // reach -5 and so stays.
    const int beside = Caret() + (key == VK_LEFT ? -rows : rows);
    return beside < 0 ? Caret() : beside;
}

void ListBoxWindow::Type(char32_t character) {
    if (character <= ' ') return;
    // The search starts behind this row, so typing the same letter again finds the next match.
    // With nothing selected, -1 lets the first row match too.
    const int after = entries.SelectedCount() > 0 || Toggles() ? Caret() : -1;
    const LRESULT found = Send(LB_FINDSTRING, after, ToParam(ToUtf8(character).c_str()));
    // If nothing was found, the index is LB_ERR and GoTo ignores it.
    GoTo(static_cast<int>(found), false, false);
}

void ListBoxWindow::GoTo(int index, bool shift, bool control) {
    if (!entries.Has(index)) return;
    if (Toggles() || (SelectsMany() && control && !shift)) return SetCaret(index);
    // Worked out before Pick, which changes all that is compared here. Going to the row that is
    // already the only one selected thus notifies nobody.
    const bool changes =
        index != Caret() || !entries.IsSelected(index) || (!shift && entries.SelectedCount() > 1);
    Pick(index, shift, control);
    if (changes) Notify(LBN_SELCHANGE);
}

// Toggles one entry, selects from the anchor, or selects one alone. A range leaves the anchor
// where it is: with the anchor on 2, Shift to 5 selects 2 to 5, and Shift to 3 after that leaves 2
// to 3. With Ctrl as well, what was selected before stays.
void ListBoxWindow::Pick(int index, bool shift, bool control) {
    if (Toggles() || (SelectsMany() && control && !shift)) {
        entries.Select(index, !entries.IsSelected(index));
        anchor = index;
    } else if (SelectsMany() && shift && entries.Has(anchor)) {
        if (!control) entries.SelectNone();
        entries.SelectRange(anchor, index, true);
    } else {
        SelectOnly(index);
    }
    SetCaret(index);
}

void ListBoxWindow::PressMouse(Point point, WPARAM keys) {
    if (!TakeFocus(*this)) return;
    const int index = view->IndexAt(point);
    if (!entries.Has(index)) return;
    // Lets moves and the release arrive here even when the pointer has left the list.
    SetCapture(Handle());
    tracking = {point, (keys & MK_CONTROL) != 0};
    // Scrolling a half-hidden row into view would put another one under the pointer.
    const int top = view->Top();
    Pick(index, keys & MK_SHIFT, keys & MK_CONTROL);
    view->SetTop(top);
}

void ListBoxWindow::DoubleClick(Point point, WPARAM keys) {
    const int index = view->IndexAt(point);
    if (!entries.Has(index) || !TakeFocus(*this)) return;
    // The first click has usually selected the entry already, and then only the double click is
    // reported.
    if (!entries.IsSelected(index)) {
        Pick(index, keys & MK_SHIFT, keys & MK_CONTROL);
        Notify(LBN_SELCHANGE);
    }
    Notify(LBN_DBLCLK);
}

void ListBoxWindow::MoveMouse(Point point) {
    const bool wasInside = GetClientRect(Handle()).Contains(tracking->point);
    tracking->point = point;
    if (GetClientRect(Handle()).Contains(point)) {
        KillTimer(Handle(), kAutoScrollTimer);
        // Starts the timer only on the way out; setting it at each move outside would put off its
        // next tick again and again. The old point has to be compared before it is replaced.
        DragSelection();
    } else if (wasInside) {
        SetTimer(Handle(), kAutoScrollTimer, kAutoScrollMilliseconds);
    }
}

void ListBoxWindow::DragSelection() {
    // An empty list has to be ruled out before the clamp, whose upper bound would be -1.
    if (!tracking || entries.Count() == 0) return;
    const int index = std::clamp(view->IndexAt(tracking->point), 0, entries.Count() - 1);
    if (index == Caret()) return;
    if (Toggles()) return SetCaret(index);
    if (!SelectsMany() || !tracking->control || !entries.Has(anchor)) {
        // As if Shift were held: selects from the anchor in a list that allows several, and just
        // this row in one that does not.
        return Pick(index, true, false);
    }
    // A drag with Ctrl gives the rows it covers the state of the anchor. With the anchor on 2
    // selected and the caret on 6, going back to 4 first deselects 2 to 6 and then selects 2 to 4,
    // so that rows left behind are undone.
    const bool selects = entries.IsSelected(anchor);
    entries.SelectRange(anchor, Caret(), !selects);
    entries.SelectRange(anchor, index, selects);
    SetCaret(index);
}

void ListBoxWindow::EndTracking() {
    // Cleared first, so that a second call while this one runs returns at once.
    if (!std::exchange(tracking, std::nullopt)) return;
    KillTimer(Handle(), kAutoScrollTimer);
    if (GetCapture() == Handle()) ReleaseCapture();
}

// LBS_NOTIFY governs these codes only; the changes of focus go to the parent without it.
void ListBoxWindow::Notify(int code) {
    if (IsAlive() && HasStyle(LBS_NOTIFY)) NotifyParent(code);
}

}  // namespace windows
