// How the grid answers keys, the mouse, its scroll bars and its own messages.

#include "controls/grid/club.h"
#include "controls/grid/club_trace.h"
#include "platform/classes/scroller.h"
#include "platform/windows/input.h"

using qxgadget::Trace;

namespace {

/// How near to a column's border the pointer takes hold of it.
constexpr int kBorderReach = 7;

void ShowGridCursor(const char* name) {
    SetCursor(LoadCursor(GetModuleHandle("QXSHELLR.DLL"), name));
}

}  // namespace

/// Counts in whole rows and columns, and pages by as many of them as fit.
class NClub::NClubScroller : public TScroller {
public:
    explicit NClubScroller(NClub& grid) : TScroller(grid), grid(grid) {}

    void HScroll(WPARAM code, int thumb) override {
        if (code != SB_PAGEUP && code != SB_PAGEDOWN) return TScroller::HScroll(code, thumb);
        ScrollTo({code == SB_PAGEUP ? CalcScrollPageLeft() : CalcScrollPageRight(), Position().y});
    }

    void VScroll(WPARAM code, int thumb) override {
        if (code != SB_PAGEUP && code != SB_PAGEDOWN) return TScroller::VScroll(code, thumb);
        const int top = Position().y;
        const int pageUp = top > 0 ? grid.TopRowEndingWith(top - 1) : 0;
        ScrollTo({Position().x, code == SB_PAGEUP ? pageUp : grid.LastVisibleRow() + 1});
        if (grid.IsMultiSelect()) grid.cursor.Set(Position().y);
    }

private:
    int CalcScrollPageLeft() const {
        int room = GetClientRect(grid.Handle()).right;
        int position = Position().x;
        while (position > 0 && (room -= grid.WidthAt(position - 1)) > 0) --position;
        return std::min(position, Position().x - 1);
    }

    int CalcScrollPageRight() const {
        int room = GetClientRect(grid.Handle()).right;
        int position = Position().x;
        while (position < Range().x && (room -= grid.WidthAt(position)) > 0) ++position;
        return std::max(position, Position().x + 1);
    }

    NClub& grid;
};

void NClub::BindMessages() {
    SetScroller(std::make_unique<NClubScroller>(*this));

    OnMessage(WM_GETDLGCODE, [](TMessage& message) { message.result = DLGC_WANTARROWS; });
    OnMessage(WM_KEYDOWN, &NClub::WMKeyDown);
    OnMessage(WM_LBUTTONDOWN, &NClub::WMLButtonDown);
    OnMessage(WM_MOUSEMOVE, &NClub::WMMouseMove);
    OnMessage(WM_LBUTTONUP, &NClub::WMLButtonUp);
    OnMessage(WM_LBUTTONDBLCLK, &NClub::WMLButtonDblClk);
    OnMessage(WM_CANCELMODE, &NClub::EndDrag);
    OnMessage(WM_SYSCOLORCHANGE, &NClub::Redraw);
    OnMessage(WM_ERASEBKGND, [this](TMessage& message) {
        Trace("ERASE RECT");
        DefWndProc(message);
        cursor.PaintOver();
    });
    OnMessage(WM_SETFOCUS, [this](TMessage& message) {
        Trace("SET FOCUS [%x] <= %x", Handle(), message.wParam);
        cursor.Show();
        Notify(LBN_SETFOCUS);
    });
    OnMessage(WM_KILLFOCUS, [this](TMessage& message) {
        Trace("KILL FOCUS [%x] => %x", Handle(), message.wParam);
        cursor.Hide();
        Notify(LBN_KILLFOCUS);
    });
    OnMessage(WM_SETFONT, [this](TMessage& message) {
        SetFont(static_cast<Font>(message.wParam));
        if (message.lParam) Redraw();
    });

    OnMessage(CLB_DESELECTALL, &NClub::ClearSelects);
    OnMessage(CLB_SETSEL, [this](TMessage& message) {
        const int row = static_cast<int>(message.wParam);
        IsMultiSelect() ? SetSelect(row, true) : SetSelect(row);
    });
    OnMessage(CLB_GETTEXT, &NClub::CLBGetText);
    OnMessage(WM_TELLROWS, [this](TMessage& message) {
        TellRows(*FromParam<RowsTold>(message.lParam));
        message.result = true;
    });
    OnMessage(WM_TELLROW, [this](TMessage& message) {
        message.result = TellRow(*FromParam<RowTold>(message.lParam));
    });
    OnMessage(CLB_GETCOUNT,
              [this](TMessage& message) { message.result = MakeLong(CountRows(), columnsInUse); });
}

void NClub::CLBGetText(TMessage& message) {
    auto& request = *FromParam<ClubTextRequest>(message.lParam);
    if (auto text = FirstString(request.row, request.column)) {
        request.text = std::move(*text);
        message.result = 1;
    }
}

std::optional<std::string> NClub::FirstString(int row, int column) const {
    for (int item = 0; item < CountItems(row, column); ++item) {
        if (auto text = GetString(row, column, item)) return text;
    }
    return std::nullopt;
}

void NClub::TellRows(RowsTold& told) const {
    told.count = CountRows();
    for (int position = 0; position < std::min<int>(columnsInUse, std::ssize(order)); ++position) {
        told.titles.push_back(GetTitle(order[position]).value_or(""));
    }
    told.caret = IsRow(GetFocusRow()) ? GetFocusRow() : -1;
    told.selectsMany = IsMultiSelect();
}

bool NClub::TellRow(RowTold& told) const {
    if (!IsRow(told.index)) return false;
    for (int position = 0; position < std::min<int>(columnsInUse, std::ssize(order)); ++position) {
        told.cells.push_back(FirstString(told.index, order[position]).value_or(""));
    }
    told.selected = IsSelected(told.index);
    told.area = GetRowRect(told.index).value_or(Rect{});
    return true;
}

void NClub::WMKeyDown(TMessage& message) {
    if (rows.empty()) return;
    const int last = CountRows() - 1;
    switch (message.wParam) {
    case VK_SPACE:
        if (IsMultiSelect()) {
            SetSelect(cursor.Get(), !IsSelected(cursor.Get()));
        } else {
            SetSelect(selectedRow);
        }
        break;
    case VK_LEFT: ScrollTo(FirstColumn() - 1, TopRow()); break;
    case VK_RIGHT: ScrollTo(FirstColumn() + 1, TopRow()); break;
    case VK_HOME:
    case VK_END:
        GoTo(message.wParam == VK_HOME ? 0 : last);
        ScrollRowTo(cursor.Get());
        break;
    case VK_UP:
    case VK_PRIOR: MoveUp(message.wParam == VK_PRIOR); break;
    case VK_DOWN:
    case VK_NEXT: MoveDown(message.wParam == VK_NEXT); break;
    }
}

void NClub::MoveUp(bool byPage) {
    const int row = cursor.Get();
    if (!IsMultiSelect() && selectedRow == kNoRow) return GoTo(0);
    if (row == 0) return;
    if (byPage) {
        if (row != LastVisibleRow() || row == TopRow()) ScrollRowTo(TopRowEndingWith(row));
        return GoTo(TopRow());
    }
    if (row <= TopRow() || row > LastVisibleRow()) ScrollRowTo(row - 1);
    GoTo(row - 1);
}

void NClub::MoveDown(bool byPage) {
    const int row = cursor.Get();
    if (!IsMultiSelect() && selectedRow == kNoRow) return GoTo(0);
    if (row == CountRows() - 1) return;
    if (byPage) {
        ScrollRowTo(row);
        return GoTo(LastVisibleRow());
    }
    if (row >= LastVisibleRow() || row < TopRow()) ScrollRowTo(TopRowEndingWith(row + 1));
    GoTo(row + 1);
}

/// The keys move the selection, or with multiple selection only the focus frame.
void NClub::GoTo(int row) {
    if (IsMultiSelect()) {
        cursor.Set(row);
    } else {
        SetSelect(row);
    }
}

void NClub::WMLButtonDown(TMessage& message) {
    Focus();
    const Point point = PointOf(message.lParam);
    const Hit hit = HitTest(point);
    if (hit.zone == Zone::kRows) return ClickRow(point, message.wParam);
    if (hit.zone == Zone::kNothing) return MessageBeep();
    drag = {hit, point.x};
    SetCapture(Handle());
    WMMouseMove(message);
}

/// Whoever hears of a double click acts on the selected row, so one on a title, a border or the
/// space below the rows is kept from them.
void NClub::WMLButtonDblClk(TMessage& message) {
    const Point point = PointOf(message.lParam);
    if (HitTest(point).zone == Zone::kRows && RowAt(point)) Notify(LBN_DBLCLK);
}

std::optional<int> NClub::RowAt(Point point) const {
    int row = TopRow();
    for (int y = CalcTitleHeight(); IsRow(row) && (y += RowHeight(row)) <= point.y;) ++row;
    return IsRow(row) ? std::optional(row) : std::nullopt;
}

void NClub::ClickRow(Point point, WPARAM keys) {
    const std::optional<int> under = RowAt(point);
    if (!under) return;
    const int row = *under;
    if (!IsMultiSelect()) return GoTo(row);

    const int anchor = keys & MK_SHIFT ? cursor.Get() : row;
    cursor.Set(row);
    if ((keys & MK_CONTROL) && !(keys & MK_SHIFT)) {
        SetSelect(row, !IsSelected(row));
        return;
    }
    ClearSelects();
    for (int i = std::min(anchor, row); i <= std::max(anchor, row); ++i) SetSelect(i, true);
}

void NClub::WMMouseMove(TMessage& message) {
    const Point point = PointOf(message.lParam);
    const Zone zone = drag ? drag->from.zone : HitTest(point).zone;
    if (drag) drag->x = point.x;
    if (zone == Zone::kBorder) {
        ShowGridCursor("width_curs");
        if (drag) Invalidate();
    } else if (zone != Zone::kTitle) {
        SetCursor({});
    } else if (drag) {
        ShowGridCursor(DropPosition() ? "order_drop_curs" : "order_drag_curs");
    } else {
        ShowGridCursor("order_curs");
    }
}

void NClub::WMLButtonUp(TMessage& message) {
    if (!drag) return;
    drag->x = PointOf(message.lParam).x;
    if (drag->from.zone == Zone::kBorder) {
        SetColWidth(order[drag->from.position], DraggedWidth());
    } else if (const auto target = DropPosition()) {
        MoveColumn(*target, drag->from.position);
    }
    EndDrag();
    ReleaseCapture();
}

void NClub::EndDrag() {
    drag.reset();
    Invalidate();
}

NClub::Hit NClub::HitTest(Point point) const {
    if (columnsInUse == 0) return {Zone::kNothing};
    const bool amongTitles = point.y < CalcTitleHeight();
    if (!amongTitles && (attr.style & CLUB_TITLELINESONLY)) return {Zone::kRows};
    if (const auto position = FindColumn(point.x - kBorderReach)) {
        const int border = GetTitleRect(*position)->right;
        if (point.x > border - kBorderReach) return {Zone::kBorder, *position};
    }
    if (!amongTitles) return {Zone::kRows};
    const auto position = FindColumn(point.x);
    return position ? Hit{Zone::kTitle, *position} : Hit{Zone::kNothing};
}

std::optional<int> NClub::FindColumn(int x) const {
    for (int position = FirstColumn(); position < columnsInUse; ++position) {
        if ((x -= WidthAt(position)) <= 0) return position;
    }
    return std::nullopt;
}

std::optional<int> NClub::DropPosition() const {
    const int dragged = drag->from.position;
    const bool inside = drag->x >= 0 && drag->x <= GetClientRect(Handle()).right;
    const auto under = inside ? FindColumn(drag->x) : std::nullopt;
    if (!under || under == dragged) return std::nullopt;
    const int gap = *under + (drag->x > GetTitleRect(*under)->Center().x ? 1 : 0);
    return gap > dragged ? gap - 1 : gap;
}

int NClub::DraggedWidth() const {
    const int left = GetTitleRect(drag->from.position).value_or(Rect{}).left;
    return std::max(drag->x - left, NClubCol::kLeastWidth);
}
