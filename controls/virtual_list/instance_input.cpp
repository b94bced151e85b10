#include <utility>

#include "controls/virtual_list/instance.h"
#include "platform/windows/input.h"
#include "platform/windows/mdi.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

namespace qxgadget {
namespace {

constexpr int kSweepTimer = 1;
constexpr int kSweepMilliseconds = 50;
/// A drag starts a row's height from the press, and this much further if it goes sideways.
constexpr int kSidewaysSlack = 5;

}  // namespace

std::optional<LRESULT> VLBInstance::HandleInput(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KILLFOCUS:
        extendMode = false;
        EndPress();
        [[fallthrough]];
    case WM_SETFOCUS:
        view.Invalidate(caret);
        Notify(message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        break;
    case WM_KEYDOWN:
        if (!OfferKey(WM_VKEYTOITEM, wParam)) break;
        PressKey(wParam);
        return std::nullopt;  // Some keys mean something to every window.
    case WM_CHAR:
        // The space bar and the control keys have done their work as keys.
        if (wParam > ' ') OfferKey(WM_CHARTOITEM, wParam);
        break;
    case WM_LBUTTONDOWN: PressMouse(PointOf(lParam), wParam); break;
    case WM_LBUTTONDBLCLK:
        if (wParam & (MK_CONTROL | MK_SHIFT)) {
            PressMouse(PointOf(lParam), wParam);
        } else {
            DoubleClick(PointOf(lParam));
        }
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: PressRightButton(PointOf(lParam)); break;
    case WM_MBUTTONDOWN: SetFocus(box); break;
    case WM_MOUSEMOVE:
        if (press && (wParam & MK_LBUTTON)) MoveMouse(PointOf(lParam));
        break;
    case WM_LBUTTONUP: ReleaseMouse(); break;
    case WM_CANCELMODE: EndPress(); break;
    case WM_TIMER: Sweep(); break;
    default: return std::nullopt;
    }
    return 0;
}

/// Answers whether the box is still to act on the key.
bool VLBInstance::OfferKey(unsigned message, WPARAM key) {
    if (!HasStyle(LBS_WANTKEYBOARDINPUT)) return true;
    const LRESULT answer = TellOwner(message, key, MakeLong(box, page.RowOf(caret).value_or(-1)));
    if (!IsWindow(box)) return false;
    if (answer >= 0) {
        ChooseAndNotify(RevealNeighbour(answer, 0), Pick::kAlone);
        RevealCaretInFrame();
    }
    return answer == kListKeyDefault;
}

void VLBInstance::PressKey(WPARAM key) {
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool control = IsKeyDown(VK_CONTROL);
    if (const std::optional<VLBItem> target = RevealTargetOf(key)) {
        const bool roams = SelectsMany() && !shift && (extendMode || control);
        ChooseAndNotify(*target, roams ? Pick::kCaretOnly : PickFor(shift, control));
        RevealCaretInFrame();
    } else if (key == VK_SPACE) {
        const bool isOnlyOne = selection.Count() == 1 && selection.Contains(caret);
        ChooseAndNotify(RevealNeighbour(caret, 0),
                        isOnlyOne ? Pick::kAlone : PickFor(shift, !shift));
    } else if (key == VK_LEFT || key == VK_RIGHT) {
        view.HScroll(key == VK_LEFT ? SB_LINEUP : SB_LINEDOWN, 0);
    } else if (key == VK_F8 && shift) {
        extendMode = !extendMode;
    } else if (key == VK_APPS || (key == VK_F10 && shift)) {
        OpenLocalMenu();
    }
}

/// The local menu of the keyboard acts on the selection as it is, and opens beside the caret's row,
/// which it leaves in view, also where the box's window lies partly outside the frame's client.
/// wParam names the box, in whose client area the row lies.
void VLBInstance::OpenLocalMenu() {
    const std::optional<int> row = view.Reveal(caret) ? page.RowOf(caret) : std::nullopt;
    if (row) RevealCaretInFrame();
    const int below = row ? view.RectOf(*row).bottom : 0;
    TellOwner(VLB_RButtonDown, box, MakeLong(view.RowHeight(), below));
}

/// Where the box's window lies partly outside the frame's client, the caret that a key moved would
/// otherwise go out of sight there.
void VLBInstance::RevealCaretInFrame() const {
    if (const std::optional<int> row = page.RowOf(caret)) ScrollIntoView(box, view.RectOf(*row));
}

/// None for a key that does not move the caret.
std::optional<VLBItem> VLBInstance::RevealTargetOf(WPARAM key) {
    const auto step = [this](int distance) {
        const VLBItem target = RevealNeighbour(caret, distance);
        return target == kNoItem ? page.ItemAt(0) : target;
    };
    const int rows = std::max(1, page.Lines() - 1);
    switch (key) {
    case VK_UP: return step(-1);
    case VK_DOWN: return step(1);
    case VK_PRIOR: return step(-rows);
    case VK_NEXT: return step(rows);
    case VK_HOME:
    case VK_END: return RevealEnd(key == VK_END);
    default: return std::nullopt;
    }
}

VLBInstance::Pick VLBInstance::PickFor(bool shift, bool control) const {
    if (!SelectsMany()) return Pick::kAlone;
    if (shift) return control ? Pick::kAddedRange : Pick::kRange;
    return control ? Pick::kToggle : Pick::kAlone;
}

void VLBInstance::ChooseAndNotify(VLBItem item, Pick pick) {
    if (item == kNoItem) return;
    Choose(item, pick);
    Notify(LBN_SELCHANGE);
}

void VLBInstance::PressMouse(Point point, WPARAM keys) {
    SetFocus(box);
    const VLBItem item = page.ItemAt(view.RowAt(point));
    if (item == kNoItem || GetFocus() != box) return;

    SetCapture(box);
    press = {.start = point, .current = point, .pick = PickFor(keys & MK_SHIFT, keys & MK_CONTROL)};
    if (!HasStyle(VLBS_DRAGSTART)) {
        SetTimer(box, kSweepTimer, kSweepMilliseconds);
    } else if (selection.Contains(item) && !(keys & MK_SHIFT)) {
        press->heldBack = item;
        return;
    }
    // A half-hidden row stays so: scrolling would put another one under the pointer.
    ChooseAndNotify(item, press->pick);
}

void VLBInstance::PressRightButton(Point point) {
    EndPress();
    BringWindowToTop(owner);
    SetFocus(box);
    ChooseAndNotify(page.ItemAt(view.RowAt(point)), Pick::kAlone);
    TellOwner(VLB_RButtonDown, 0, MakeLong(point.x, point.y));
}

void VLBInstance::DoubleClick(Point point) {
    const VLBItem item = page.ItemAt(view.RowAt(point));
    if (item == kNoItem) return;
    Choose(item, Pick::kAlone);
    TellOwner(VLB_DoubleClick, 0, MakeLong(box, LBN_DBLCLK));
    Notify(LBN_DBLCLK);
}

void VLBInstance::MoveMouse(Point point) {
    press->current = point;
    if (!HasStyle(VLBS_DRAGSTART)) {
        // Beyond the edges, the timer sets the pace.
        if (GetClientRect(box).Contains(point)) Sweep();
        return;
    }
    const Point moved = point - press->start;
    const int reach = view.RowHeight();
    if (std::abs(moved.y) <= reach && std::abs(moved.x) <= reach + kSidewaysSlack) return;
    EndPress();
    TellOwner(VLB_StartDrag);
}

/// Takes the selection to the row under the pointer, or one row towards it.
void VLBInstance::Sweep() {
    if (!press || press->current == press->start || page.Loaded() == 0) return;
    const int row = view.RowAt(press->current);
    const int nearest = std::clamp(row, 0, page.WholeRows() - 1);
    const Pick pick =
        PickFor(true, press->pick == Pick::kToggle || press->pick == Pick::kAddedRange);
    view.Scroll(std::clamp(row - nearest, -1, 1));
    if (const VLBItem item = page.ItemAt(nearest); item != caret) ChooseAndNotify(item, pick);
}

void VLBInstance::ReleaseMouse() {
    const std::optional<Press> ended = press;
    EndPress();
    if (ended && page.RowOf(ended->heldBack)) ChooseAndNotify(ended->heldBack, ended->pick);
}

void VLBInstance::EndPress() {
    if (!std::exchange(press, std::nullopt)) return;
    KillTimer(box, kSweepTimer);
    if (GetCapture() == box) ReleaseCapture();
}

}  // namespace qxgadget
