#include "controls/virtual_list/instance.h"

#include <limits>

#include "platform/windows/drag.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"

namespace qxgadget {
namespace {

constexpr int kRowPadding = 2;
constexpr int kTextMargin = 3;

Font FontOf(HWND window) {
    return static_cast<Font>(SendMessage(window, WM_GETFONT));
}

void DrawTextRow(const DRAWITEMSTRUCT& row, std::string_view text) {
    DeviceContext& dc = row.context;
    if (row.itemState & ODS_DISABLED) {
        dc.SetTextColor(dc.SysColor(COLOR_GRAYTEXT));
    } else if (row.itemState & ODS_SELECTED) {
        dc.FillRect(row.area, dc.SysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(dc.SysColor(COLOR_HIGHLIGHTTEXT));
    }
    dc.DrawText(text, row.area.Inflated(-kTextMargin, 0), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (row.itemState & ODS_FOCUS) dc.DrawFocusRect(row.area);
}

}  // namespace

VLBInstance::VLBInstance(HWND box)
    : box(box),
      owner(GetParent(box)),
      id(GetDlgCtrlID(box)),
      style(GetWindowStyle(box)),
      page(box),
      view(box, page) {}

LRESULT VLBInstance::Handle(unsigned message, WPARAM wParam, LPARAM lParam) {
    for (const auto handler :
         {&VLBInstance::HandleWindow, &VLBInstance::HandleContent, &VLBInstance::HandleItem,
          &VLBInstance::HandleSelection, &VLBInstance::HandleInput}) {
        if (const auto answer = (this->*handler)(message, wParam, lParam)) return *answer;
    }
    return DefWindowProc(box, message, wParam, lParam);
}

LRESULT VLBInstance::TellOwner(unsigned message, WPARAM wParam, LPARAM lParam) const {
    return IsWindow(box) ? SendMessage(owner, message, wParam, lParam) : 0;
}

void VLBInstance::Notify(int code) const {
    if (HasStyle(LBS_NOTIFY)) TellOwner(WM_COMMAND, id, MakeLong(box, code));
}

std::optional<LRESULT> VLBInstance::HandleWindow(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT: DefWindowProc(box, message, wParam, lParam); [[fallthrough]];
    case WM_CREATE: MeasureRows(); return 0;
    case WM_SIZE: view.Fit(); return 0;
    case WM_ACTIVATE:
    case WM_ENABLE:
    case WM_SYSCOLORCHANGE: InvalidateRect(box); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return true;
    case WM_SETREDRAW:
        redrawLevel = std::min(1, redrawLevel + (wParam ? 1 : -1));
        DefWindowProc(box, message, redrawLevel == 1, 0);
        return true;
    case WM_VSCROLL: view.VScroll(wParam, ScrollPosition(lParam)); return true;
    case WM_HSCROLL: view.HScroll(wParam, ScrollPosition(lParam)); return true;
    case WM_COMMAND: Notify(HiWord(lParam)); return true;
    case WM_QUERYDRAGROW:
        if (const int row = view.RowAt(PointOf(lParam));
            row < page.Loaded() && GetClientRect(box).Contains(PointOf(lParam))) {
            *FromParam<int>(static_cast<LPARAM>(wParam)) = row;
        }
        return 0;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> VLBInstance::HandleContent(unsigned message, WPARAM wParam, LPARAM lParam) {
    const int number = static_cast<int>(wParam);
    switch (message) {
    case VLBM_Initialize:
    case VLBM_ResetContent: Reset(); return 0;
    case VLBM_Reload: return Outcome(Reload());
    case VLBM_GetCount: return page.Count();
    case VLBM_GetPageSize: return page.Lines();
    case VLBM_GetVisibleLines: return page.WholeRows();
    case VLBM_GetTopIndex: return page.IsByData() ? page.ItemAt(0) : page.Top();
    case VLBM_SetTopIndex: return Outcome(view.ShowAtTop(lParam));
    case VLBM_PageDown: return Outcome(view.Scroll(page.Lines() + number) != 0);
    case VLBM_PageUp: return Outcome(view.Scroll(-page.Lines() - number) != 0);
    case VLBM_GetItemHeight: return view.RowHeight();
    case VLBM_SetItemHeight:
        if (lParam > 0) view.SetRowHeight(static_cast<int>(lParam));
        return Outcome(lParam > 0);
    case VLBM_GetHorizontalExtent: return view.HorizontalExtent();
    case VLBM_SetHorizontalExtent: view.SetHorizontalExtent(number); return 0;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> VLBInstance::HandleItem(unsigned message, WPARAM wParam, LPARAM lParam) {
    VLBRequest* request = FromParam<VLBRequest>(lParam);
    const auto heldRow = [&] { return page.RowOf(page.ItemOf(*request)); };
    const auto forOwner = [&] {
        const VLBItem item = page.ItemOf(*request);
        return VLBRequest{.id = id, .data = item, .index = item};
    };

    switch (message) {
    case VLBM_FindString: return Find(VLBR_FindString, wParam, *request);
    case VLBM_FindStringExact: return Find(VLBR_FindStringExact, wParam, *request);
    case VLBM_SelectString: {
        const VLBItem found = Find(VLBR_FindString, wParam, *request);
        return found != kNoItem && SetCurSel(VLB_FindItem, found) ? found : kNoItem;
    }
    case VLBM_GetText:
        if (const auto row = heldRow(); row && HasText()) {
            return std::ssize(request->text = page[*row].text);
        }
        if (const auto answer = page.Ask(VLBR_GetText, forOwner())) {
            return std::ssize(request->text = answer->text);
        }
        return kNoItem;
    case VLBM_GetTextLen: {
        if (const auto row = heldRow(); row && HasText()) return std::ssize(page[*row].text);
        VLBRequest question = forOwner();
        return TellOwner(VLBR_GetTextLen, 0, ToParam(&question));
    }
    case VLBM_GetItemData:
        if (const auto row = heldRow()) return page[*row].data;
        if (const auto answer = page.Ask(VLBR_GetItemData, forOwner())) return answer->data;
        return kNoItem;
    case VLBM_SetItemData: {
        const auto row = heldRow();
        if (row) page[*row].data = request->index;
        return Outcome(row.has_value());
    }
    case VLBM_GetItemRect: {
        const auto row = heldRow();
        if (row) request->area = view.RectOf(*row);
        return Outcome(row.has_value());
    }
    default: return std::nullopt;
    }
}

VLBItem VLBInstance::Find(unsigned message, WPARAM options, const VLBRequest& request) const {
    const auto answer = page.Ask(message, request, options);
    return answer ? page.ItemOf(*answer) : kNoItem;
}

void VLBInstance::Reset() {
    ClearSelection();
    dropMark = kNoItem;
    page.Clear();
    page.AskCount();
    page.LoadFirst();
    caret = page.ItemAt(0);
    view.Refresh();
}

bool VLBInstance::Reload() {
    const bool loaded = page.Reload();
    if (page.Count() == 0) {
        ClearSelection();
        caret = kNoItem;
    } else if (!page.IsByData()) {
        const VLBItem last = page.Count() - 1;
        selection.Set(last + 1, std::numeric_limits<VLBItem>::max(), false);
        if (anchor > last) anchor = kNoItem;
        caret = std::min(caret, last);
    }
    view.Refresh();
    return loaded;
}

void VLBInstance::MeasureRows() {
    DeviceContext screen;
    screen.SetFont(FontOf(box));
    MEASUREITEMSTRUCT row{.controlId = id,
                          .itemHeight = screen.GetTextMetrics().height + kRowPadding};
    if (HasStyle(LBS_OWNERDRAWFIXED)) TellOwner(WM_MEASUREITEM, id, ToParam(&row));
    view.SetRowHeight(row.itemHeight);
}

void VLBInstance::Paint() {
    PaintContext dc(box);
    const Rect invalid = dc.Area();
    dc.FillRect(invalid, dc.SysColor(COLOR_WINDOW));
    for (int row = 0; row < page.Loaded(); ++row) {
        const Rect part = view.RectOf(row).Intersection(invalid);
        if (part.IsEmpty()) continue;
        dc.SetClip(part);
        dc.SetFont(FontOf(box));
        dc.SetTextColor(dc.SysColor(COLOR_WINDOWTEXT));
        DrawRow(dc, row);
    }
}

void VLBInstance::DrawRow(DeviceContext& dc, int row) {
    const VLBItem item = page.ItemAt(row);
    DRAWITEMSTRUCT drawing{.controlId = id,
                           .itemId = row,
                           .itemState = StateOf(item),
                           .control = box,
                           .context = dc,
                           .area = view.RectOf(row),
                           .itemData = page[row].data};
    if (!HasStyle(LBS_OWNERDRAWFIXED)) {
        if (item == dropMark) drawing.itemState |= ODS_FOCUS;
        return DrawTextRow(drawing, page[row].text);
    }

    DRAWITEMSTRUCT mark = drawing;
    TellOwner(WM_DRAWITEM, id, ToParam(&drawing));
    if (item != dropMark) return;
    mark.itemAction = ODA_FOCUS;
    mark.itemState = ODS_FOCUS;
    TellOwner(WM_DRAWITEM, id, ToParam(&mark));
}

unsigned VLBInstance::StateOf(VLBItem item) const {
    // The drop mark is a focus frame too, and two of them would cancel out.
    const bool focused = item == caret && item != dropMark && GetFocus() == box;
    return (selection.Contains(item) ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) |
           (IsWindowEnabled(box) ? 0 : ODS_DISABLED);
}

}  // namespace qxgadget
