/*
 * Draws the week's half hours as cells and turns mouse and keyboard input into changes of the
 * caller's map. A mouse press or the Shift key starts a drag, moves stretch its band, and its end
 * fills the rectangle between the two corners. Mouse and keyboard share the one drag, so neither
 * can start while the other's is running. Each marked cell goes through Mark, which stores the
 * value, tells the page and redraws the cell at once. The band is drawn by inverting pixels, so
 * each drawing must be matched by a second one before the drag changes or ends.
 */
#include "pagectl/time_grid/time_grid.h"

#include <algorithm>

#include "pagectl/time_grid/time_grid_page.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"
#include "resources/pagectl/time_grid.h"

namespace {

/// The cell's index along one side, a point on a line counting for the cell before it.
int CellAlong(int offset, int size) {
    // With cells 10 pixels wide, offset 10 still gives cell 0 and offset 11 gives cell 1.
    return offset <= 0 ? 0 : (offset - 1) / size;
}

constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{128, 128, 128};
/// How far a grid that may not be changed fades its cells toward the dialog's face.
constexpr int kDisabledFade = 60;

}  // namespace

// The two corners are put in order for each axis by itself: a drag from day 3, half hour 20 to day
// 1, half hour 30 gives day 1, half hour 20 here. This need not be a cell that the user pointed
// at.
TimeCell NTimeGrid::Drag::First() const {
    return {std::min(start.day, end.day), std::min(start.halfHour, end.halfHour)};
}

TimeCell NTimeGrid::Drag::Last() const {
    return {std::max(start.day, end.day), std::max(start.halfHour, end.halfHour)};
}

NTimeGrid::NTimeGrid(NTimeGridDialog* page, std::span<std::uint8_t> map)
    : TButton(page, time_grid::kGrid), map(map), saved(map.begin(), map.end()), page(*page) {
    OnMessage(WM_LBUTTONDOWN, &NTimeGrid::WMLButtonDown);
    // Windows sends this instead of the second press of a quick pair, which would otherwise start
    // no drag.
    OnMessage(WM_LBUTTONDBLCLK, &NTimeGrid::WMLButtonDown);
    OnMessage(WM_MOUSEMOVE, &NTimeGrid::WMMouseMove);
    OnMessage(WM_LBUTTONUP, &NTimeGrid::WMLButtonUp);
    OnMessage(WM_KEYDOWN, &NTimeGrid::WMKeyDown);
    OnMessage(WM_KEYUP, &NTimeGrid::WMKeyUp);
    OnMessage(WM_CHAR, &NTimeGrid::WMChar);
    OnMessage(WM_SETFOCUS, &NTimeGrid::WMSetFocus);
    OnMessage(WM_KILLFOCUS, &NTimeGrid::WMKillFocus);
    OnMessage(WM_CANCELMODE, &NTimeGrid::CancelDrag);
    // Without this answer the dialog would take the arrow keys for moving the focus between its
    // controls.
    OnMessage(WM_GETDLGCODE,
              [](TMessage& message) { message.result = DLGC_WANTARROWS | DLGC_WANTCHARS; });
}

void NTimeGrid::SetTimeMap(std::span<std::uint8_t> newMap) {
    map = newMap;
    // The copy is taken whenever the map is replaced, so Reset always finds both of the same
    // length.
    saved.assign(map.begin(), map.end());
    Invalidate();
}

void NTimeGrid::Reset() {
    std::ranges::copy(saved, map.begin());
    Invalidate();
}

Size NTimeGrid::CellSize() const {
    // Whole pixels only: a client width of 485 gives cells of 10 and leaves 5 pixels unused at the
    // right. At least 1 keeps the divisions in NearestCell from dividing by zero and the line
    // loops in Paint moving on.
    const Rect client = GetClientRect(Handle());
    return {std::max(1, client.Width() / TimeCell::kPerDay),
            std::max(1, client.Height() / TimeCell::kDays)};
}

Rect NTimeGrid::CellRect(TimeCell cell) const {
    const Size size = CellSize();
    return Rect::At({cell.halfHour * size.width, cell.day * size.height}, size);
}

bool NTimeGrid::IsOnGrid(Point point) const {
    const Size cell = CellSize();
    // The closing lines count as well: with cells 10 wide, x = 480 is still on the grid and falls
    // into the last column.
    return point.x >= 0 && point.y >= 0 && point.x <= cell.width * TimeCell::kPerDay &&
           point.y <= cell.height * TimeCell::kDays;
}

TimeCell NTimeGrid::NearestCell(Point point) const {
    const Size cell = CellSize();
    return {std::clamp(CellAlong(point.y, cell.height), 0, TimeCell::kDays - 1),
            std::clamp(CellAlong(point.x, cell.width), 0, TimeCell::kPerDay - 1)};
}

Color NTimeGrid::GetBrushColor(int value) const {
    // An hour that may be used is white, one that may not a grey that the band shows on.
    return value != 0 ? kWhite : kGrey;
}

Color NTimeGrid::CellColor(const DeviceContext& dc, TimeCell cell) const {
    const Color color = GetBrushColor(GetMode(cell));
    // Still telling the values apart, but no longer looking as if they could be marked.
    return IsEnabled() ? color : Blend(color, dc.SysColor(COLOR_BTNFACE), kDisabledFade);
}

void NTimeGrid::UpdateBitmap(TimeCell cell, int value) {
    // One byte for each cell, as GetMode reads it. A derived grid that packs its map differently
    // has to override both.
    map[cell.Index()] = static_cast<std::uint8_t>(value);
}

void NTimeGrid::WMPaint(TMessage& message) {
    TWindow::WMPaint(message);
}

void NTimeGrid::Paint(PaintContext& dc) {
    const Size cell = CellSize();
    const Rect grid{0, 0, cell.width * TimeCell::kPerDay, cell.height * TimeCell::kDays};
    const bool enabled = IsEnabled();
    dc.FillRect(GetClientRect(Handle()), dc.SysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    // The cells first and the lines over them: at a scale that is not whole, a line covers less of
    // the device than a pixel of the window.
    for (int day = 0; day < TimeCell::kDays; ++day) {
        for (int halfHour = 0; halfHour < TimeCell::kPerDay; ++halfHour) {
            const TimeCell at{day, halfHour};
            dc.FillRect(CellRect(at), CellColor(dc, at));
        }
    }
    const Color line = LineColor(dc);
    // The right edge is included, since 48 columns need 49 lines.
    for (int x = grid.left; x <= grid.right; x += cell.width) {
        dc.Line({x, grid.top}, {x, grid.bottom + 1}, line);
    }
    for (int y = grid.top; y <= grid.bottom; y += cell.height) {
        dc.Line({grid.left, y}, {grid.right + 1, y}, line);
    }
    // Painting has wiped the band away, so it is drawn again; otherwise the next DrawBand, meant
    // to remove it, would leave it showing.
    if (drag) DrawBand(dc);
}

Color NTimeGrid::LineColor(const DeviceContext& dc) const {
    return dc.SysColor(IsEnabled() ? COLOR_WINDOWFRAME : COLOR_GRAYTEXT);
}

void NTimeGrid::DrawBand(DeviceContext& dc) const {
    // There must be a drag. The ends may lie in any order, and the far edges are one past the last
    // pixel: from (12, 8) to (5, 20) gives 5, 8, 13, 21.
    const Rect band{std::min(drag->from.x, drag->to.x), std::min(drag->from.y, drag->to.y),
                    std::max(drag->from.x, drag->to.x) + 1, std::max(drag->from.y, drag->to.y) + 1};
    // Each pixel once, or a corner would be drawn away again.
    dc.InvertRect({band.left, band.top, band.right, band.top + 1});
    if (band.Height() == 1) return;
    dc.InvertRect({band.left, band.bottom - 1, band.right, band.bottom});
    if (band.Height() == 2) return;
    dc.InvertRect({band.left, band.top + 1, band.left + 1, band.bottom - 1});
    if (band.Width() > 1)
        dc.InvertRect({band.right - 1, band.top + 1, band.right, band.bottom - 1});
}

Point NTimeGrid::MiddleOf(TimeCell cell) const {
    return CellRect(cell).Center();
}

void NTimeGrid::WMLButtonDown(TMessage& message) {
    Focus();
    const Point point = PointOf(message.lParam);
    // A press beside the grid would reach cells past the week's last.
    if (!IsEnabled() || drag || !IsOnGrid(point)) return;
    // With the capture, the release of the button arrives here even when the pointer has left the
    // window.
    SetCapture(Handle());
    DragStart(NearestCell(point), point, true);
}

void NTimeGrid::WMMouseMove(TMessage& message) {
    const Point point = PointOf(message.lParam);
    if (!IsOnGrid(point)) return;
    TimeCell cell = NearestCell(point);
    if (drag && drag->byMouse) cell = DragMove(cell, point);
    page.PointAt(cell);
}

void NTimeGrid::WMLButtonUp(TMessage& message) {
    if (!drag || !drag->byMouse) return;
    ReleaseCapture();
    const Point point = PointOf(message.lParam);
    // Letting go beside the grid gives the drag up without marking anything.
    if (!IsOnGrid(point)) return CancelDrag();
    // The last position is taken into the drag before it ends. The cell is kept in a local because
    // DragEnd clears the drag.
    const TimeCell end = DragMove(NearestCell(point), point);
    DragEnd();
    MoveCaret(end);
}

void NTimeGrid::WMKeyDown(TMessage& message) {
    const auto key = static_cast<VirtualKey>(message.wParam);
    if (key == VK_SHIFT) {
        // The band begins a little before the middle, so that it shows from the first key on.
        if (!drag) DragStart(caret, MiddleOf(caret) - Point{2, 2}, false);
        return;
    }
    // While one-per-row mode drags, the column stays.
    const bool keepColumn = onePerRow && drag;
    TimeCell to = caret;
    switch (key) {
    case VK_PRIOR: to.day = 0; break;
    case VK_NEXT: to.day = TimeCell::kDays - 1; break;
    case VK_UP: to.day = std::max(0, to.day - 1); break;
    case VK_DOWN: to.day = std::min(TimeCell::kDays - 1, to.day + 1); break;
    case VK_HOME: to.halfHour = keepColumn ? to.halfHour : 0; break;
    case VK_END: to.halfHour = keepColumn ? to.halfHour : TimeCell::kPerDay - 1; break;
    case VK_LEFT: to.halfHour = keepColumn ? to.halfHour : std::max(0, to.halfHour - 1); break;
    case VK_RIGHT:
        to.halfHour = keepColumn ? to.halfHour : std::min(TimeCell::kPerDay - 1, to.halfHour + 1);
        break;
    default: return DefWndProc(message);
    }
    MoveCaret(to);
    if (drag) DragMove(to, MiddleOf(to));
    page.PointAt(to);
}

void NTimeGrid::WMKeyUp(TMessage& message) {
    // Only the keyboard's own drag ends with Shift; one made with the mouse goes on until the
    // button is released.
    if (message.wParam == VK_SHIFT && drag && !drag->byMouse) return DragEnd();
    DefWndProc(message);
}

void NTimeGrid::WMChar(TMessage& message) {
    if (message.wParam != U' ') return;
    // The low word counts the key presses joined in this message, so a count of 3 marks three
    // cells in a row.
    const int repeats = std::max<int>(1, LoWord(message.lParam));
    for (int i = 0; i < repeats; ++i) {
        if (onePerRow) ClearDay(caret.day);
        Mark(caret, GetNewValue(caret));
        TimeCell next = caret;
        // After 23:30 the caret goes on to the next day's first cell, but after Saturday's last it
        // returns to Saturday's first.
        if (++next.halfHour == TimeCell::kPerDay) {
            next.halfHour = 0;
            next.day = std::min(next.day + 1, TimeCell::kDays - 1);
        }
        MoveCaret(next);
    }
    page.PointAt(caret);
}

void NTimeGrid::WMSetFocus() {
    // Windows has one caret for all windows of a thread, so it is made when the focus comes and
    // destroyed when it goes.
    CreateCaret(Handle(), CellSize());
    MoveCaret(caret);
    ShowCaret(Handle());
}

void NTimeGrid::WMKillFocus() {
    // The release of Shift would go to another window, so the drag is dropped here, unmarked.
    CancelDrag();
    HideCaret(Handle());
    DestroyCaret();
}

void NTimeGrid::DragStart(TimeCell cell, Point point, bool byMouse) {
    drag = Drag{cell, cell, point, point, byMouse};
    const Size size = CellSize();
    const Point corner = ClientToScreen(Handle(), {0, 0});
    Rect area = Rect::At(corner, {size.width * TimeCell::kPerDay, size.height * TimeCell::kDays});
    if (onePerRow) {
        // In one-per-row mode the pointer is held in the column. With cells 10 wide, column 3
        // allows 31 to 39, since 30 lies on the line and counts for column 2.
        area.left = corner.x + cell.halfHour * size.width + 1;
        area.right = area.left + size.width - 1;
    }
    ClipCursor(area);
    DeviceContext dc(Handle());
    DrawBand(dc);
}

TimeCell NTimeGrid::DragMove(TimeCell cell, Point point) {
    if (onePerRow) cell.halfHour = drag->start.halfHour;
    DeviceContext dc(Handle());
    // The first drawing takes the old band away and must come before the end moves; the second
    // shows the new one.
    DrawBand(dc);
    drag->end = cell;
    drag->to = point;
    DrawBand(dc);
    return cell;
}

void NTimeGrid::DragEnd() {
    // CancelDrag clears the drag, so a copy is kept. The band has to go before the cells are
    // filled, or inverting it afterwards would leave traces on them.
    const Drag ended = *drag;
    CancelDrag();
    Fill(ended.First(), ended.Last());
}

void NTimeGrid::CancelDrag() {
    if (!drag) return;
    {
        DeviceContext dc(Handle());
        // The band is removed while the drag still holds its corners.
        DrawBand(dc);
    }
    drag.reset();
    ClipCursor({});
    if (GetCapture() == Handle()) ReleaseCapture();
}

void NTimeGrid::Fill(TimeCell first, TimeCell last) {
    // The value is chosen once, from the upper left cell before anything changes, so a mixed area
    // becomes uniform: if that cell holds 0, all of it is turned on.
    const int value = GetNewValue(first);
    for (int day = first.day; day <= last.day; ++day) {
        if (onePerRow) {
            ClearDay(day);
            Mark({day, first.halfHour}, value);
            continue;
        }
        for (int halfHour = first.halfHour; halfHour <= last.halfHour; ++halfHour) {
            Mark({day, halfHour}, value);
        }
    }
}

void NTimeGrid::ClearDay(int day) {
    for (int halfHour = 0; halfHour < TimeCell::kPerDay; ++halfHour) {
        if (GetMode({day, halfHour}) != kNoValue) Mark({day, halfHour}, kNoValue);
    }
}

void NTimeGrid::Mark(TimeCell cell, int value) {
    // Stored first, because CellColor reads the value back through GetMode.
    UpdateBitmap(cell, value);
    page.GridChanged();
    const Rect area = CellRect(cell);
    DeviceContext dc(Handle());
    dc.FillRect(area, CellColor(dc, cell));
    const Color line = LineColor(dc);
    // The cell begins with the lines on its left and top, which go over it again.
    dc.Line(area.TopLeft(), {area.right + 1, area.top}, line);
    dc.Line(area.TopLeft(), {area.left, area.bottom + 1}, line);
}

void NTimeGrid::MoveCaret(TimeCell cell) {
    caret = cell;
    const Rect area = CellRect(cell);
    SetCaretPos(area.TopLeft());
}
