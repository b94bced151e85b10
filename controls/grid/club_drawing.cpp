// Where the grid's rows and columns lie, and how they are painted.

#include <algorithm>

#include "controls/grid/club.h"
#include "controls/grid/club_trace.h"
#include "platform/classes/scroller.h"

using qxgadget::Trace;

namespace {

constexpr int kLeading = 4;
constexpr int kTitleLeading = 2;
constexpr int kLinePercent = 15;

}  // namespace

void NClub::SetFont(Font newFont) {
    font = newFont;
    DeviceContext dc;
    dc.SetFont(font);
    lineHeight = dc.GetTextMetrics().height + kLeading;
}

int NClub::CalcTitleHeight() const {
    const bool titled =
        std::ranges::any_of(columns, [](auto& column) { return column.title != ""; });
    return titled ? lineHeight + kTitleLeading : 0;
}

int NClub::TopRow() const {
    return Scroller()->Position().y;
}

int NClub::FirstColumn() const {
    return Scroller()->Position().x;
}

int NClub::LastVisibleRow() const {
    int room = GetClientRect(Handle()).bottom - CalcTitleHeight();
    int row = TopRow();
    while (row < CountRows() && (room -= RowHeight(row)) >= 0) ++row;
    return std::max(row - 1, TopRow());
}

int NClub::TopRowEndingWith(int row) const {
    int room = GetClientRect(Handle()).bottom - CalcTitleHeight() - RowHeight(row);
    while (row > 0 && (room -= RowHeight(row - 1)) >= 0) --row;
    return row;
}

std::optional<Rect> NClub::GetRowRect(int row) const {
    if (!IsRow(row) || row < TopRow()) return std::nullopt;
    const Rect client = GetClientRect(Handle());
    int top = CalcTitleHeight();
    for (int above = TopRow(); above < row && top < client.bottom; ++above) top += RowHeight(above);
    if (top >= client.bottom) return std::nullopt;
    return Rect{0, top, client.right, top + RowHeight(row)};
}

std::optional<Rect> NClub::GetTitleRect(int position) const {
    if (position < FirstColumn() || position >= columnsInUse) return std::nullopt;
    int left = 0;
    for (int before = FirstColumn(); before < position; ++before) left += WidthAt(before);
    return Rect{left, 0, left + WidthAt(position), CalcTitleHeight()};
}

int NClub::LastFirstColumn() const {
    int room = GetClientRect(Handle()).right;
    int column = columnsInUse;
    while (column > 0 && (room -= WidthAt(column - 1)) >= 0) --column;
    return std::clamp(column, 0, std::max(columnsInUse - 1, 0));
}

// Scrolling ends where the last row and the last column have come into view, so a grid whose
// rows and columns fit shows no scroll bar.
void NClub::SetScrollRange() {
    const int lastTopRow = CountRows() > 0 ? TopRowEndingWith(CountRows() - 1) : 0;
    Scroller()->SetRange({LastFirstColumn(), lastTopRow});
    Scroller()->SetPageSize({1, LastVisibleRow() - TopRow() + 1});
}

void NClub::ScrollTo(int position, int row) {
    SetScrollRange();
    Scroller()->ScrollTo({position, row});
}

void NClub::ScrollRowTo(int row) {
    ScrollTo(FirstColumn(), row);
}

void NClub::Resize(const Rect& bounds) {
    MoveWindow(Handle(), bounds);
}

void NClub::EnableUpdate() {
    updating = true;
    Redraw();
}

void NClub::Redraw() const {
    if (updating) Invalidate();
}

void NClub::RedrawRow(int row) const {
    if (!updating) return;
    if (const auto area = GetRowRect(row)) InvalidateRect(Handle(), area);
}

void NClub::WMPaint(TMessage& message) {
    // This may scroll, or bring a scroll bar that changes the client area.
    SetScrollRange();
    TWindow::WMPaint(message);
}

void NClub::Paint(PaintContext& dc) {
    Trace("PAINT");
    dc.SetFont(font);
    const Rect client = GetClientRect(Handle());
    Rect area{0, 0, client.right, CalcTitleHeight()};
    for (int row = TopRow(); row < CountRows() && area.bottom < dc.Area().bottom; ++row) {
        area.top = area.bottom;
        area.bottom += RowHeight(row);
        if (area.bottom > dc.Area().top) PaintRow(dc, rows[row], area);
    }
    PaintColumns(dc, client);

    cursor.Draw(&dc);
    if (drag && drag->from.zone == Zone::kBorder) {
        const int x = GetTitleRect(drag->from.position).value_or(Rect{}).left + DraggedWidth() - 1;
        dc.Line({x, 0}, {x, client.bottom}, dc.SysColor(COLOR_WINDOWTEXT));
    }
}

void NClub::PaintRow(DeviceContext& dc, const NClubRow& row, const Rect& area) const {
    if (row.selected) dc.FillRect(area, dc.SysColor(COLOR_HIGHLIGHT));
    Rect cell{0, area.top, 0, area.bottom};
    for (int position = FirstColumn(); IsColumn(position) && cell.right < area.right; ++position) {
        cell.left = cell.right;
        cell.right += WidthAt(position);
        const int column = order[position];
        if (!row.cells.empty()) {
            row.cells[column].Paint(dc, cell, row.selected);
        } else if (cellText) {
            NClubCell::PaintText(dc, cellText(row.data, column), cell, row.selected);
        }
    }
}

void NClub::PaintColumns(DeviceContext& dc, const Rect& client) const {
    const Color line =
        Blend(dc.SysColor(COLOR_WINDOW), dc.SysColor(COLOR_WINDOWTEXT), kLinePercent);
    Rect title{0, 0, 0, CalcTitleHeight()};
    for (int position = FirstColumn(); position < columnsInUse; ++position) {
        title.left = title.right;
        title.right += WidthAt(position);
        if (!title.IsEmpty()) columns[order[position]].DrawTitle(dc, title);
        if (attr.style & CLUB_TITLELINESONLY) continue;
        dc.Line({title.right - 1, title.bottom}, {title.right - 1, client.bottom}, line);
    }
    const Rect rest{title.right, 0, client.right + 1, title.bottom};
    if (!rest.IsEmpty()) dc.DrawHeaderFace(rest, {});
}
