#include <utility>

#include "controls/virtual_list/instance.h"

namespace qxgadget {

std::optional<LRESULT> VLBInstance::HandleSelection(unsigned message, WPARAM wParam,
                                                    LPARAM lParam) {
    switch (message) {
    case VLBM_GetCurSel: return anchor;
    case VLBM_SetCurSel:
        if (lParam == kNoItem) ClearSelection();
        return Outcome(SetCurSel(wParam, lParam) && lParam != kNoItem);
    case VLBM_SetSel: return Outcome(SetSel(lParam, wParam != 0));
    case VLBM_IsSelected: return selection.Contains(static_cast<VLBItem>(wParam)) ? 1 : kNoItem;
    case VLBM_GetSelCount: return selection.Count();
    case VLBM_GetSelItem: return selection.At(lParam);
    case VLBM_GetSelItems:
        return std::ssize(*FromParam<std::vector<VLBItem>>(lParam) = selection.First(wParam));
    case VLBM_GetCaretIndex: return caret;
    case VLBM_SetCaretIndex: return Outcome(SetCaret(lParam, wParam != 0));
    case VLBM_DropHighlight:
        view.Invalidate(std::exchange(dropMark, lParam));
        view.Invalidate(dropMark);
        return 0;
    default: return std::nullopt;
    }
}

bool VLBInstance::SetCurSel(WPARAM how, VLBItem item) {
    VLBItem target = kNoItem;
    if (how == VLB_First || how == VLB_Last) {
        target = RevealEnd(how == VLB_Last);
    } else if (how == VLB_FindItem) {
        target = RevealNeighbour(item, 0);
    } else if (how == VLB_Prev || how == VLB_Next) {
        target = RevealNeighbour(item, how == VLB_Next ? 1 : -1);
        if (target == item) return false;
    }
    Choose(target, Pick::kAlone);
    return target != kNoItem;
}

bool VLBInstance::SetSel(VLBItem item, bool selected) {
    if (!selected && item == kNoItem) {
        ClearSelection();
    } else if (!selected) {
        selection.Set(item, item, false);
        view.Invalidate(item);
    } else if (!page.Exists(item)) {
        return false;
    } else {
        selection.Set(item, item, false);
        Choose(item, SelectsMany() ? Pick::kToggle : Pick::kAlone);
    }
    return true;
}

bool VLBInstance::SetCaret(VLBItem item, bool reveal) {
    if (item != kNoItem && !(reveal ? view.Reveal(item) : page.Exists(item))) return false;
    view.Invalidate(std::exchange(caret, item));
    view.Invalidate(caret);
    return true;
}

void VLBInstance::ClearSelection() {
    for (int row = 0; row < page.Loaded(); ++row) {
        if (selection.Contains(page.ItemAt(row))) view.Invalidate(page.ItemAt(row));
    }
    selection.Clear();
    anchor = kNoItem;
}

void VLBInstance::Choose(VLBItem item, Pick pick) {
    if (item == kNoItem) return;
    switch (pick) {
    case Pick::kAlone: ClearSelection(); [[fallthrough]];
    case Pick::kToggle:
        selection.Set(item, item, !selection.Contains(item));
        anchor = item;
        break;
    case Pick::kRange:
        // A range of data values can only be worked out within the page.
        if (!page.IsByData() || page.RowOf(anchor)) selection.Clear();
        [[fallthrough]];
    case Pick::kAddedRange: SelectRangeTo(item); break;
    case Pick::kCaretOnly: break;
    }
    view.Invalidate(std::exchange(caret, item));
    view.Invalidate(caret);
}

void VLBInstance::SelectRangeTo(VLBItem item) {
    if (anchor == kNoItem) anchor = item;
    view.Refresh();
    if (!page.IsByData()) return selection.Set(anchor, item, true);

    const int end = page.RowOf(item).value_or(0);
    const int start = page.RowOf(anchor).value_or(page.RowOf(caret).value_or(end));
    for (int row = std::min(start, end); row <= std::max(start, end); ++row) {
        selection.Set(page.ItemAt(row), page.ItemAt(row), true);
    }
}

VLBItem VLBInstance::RevealNeighbour(VLBItem item, int distance) {
    if (!view.Reveal(item)) return kNoItem;
    const std::optional<int> start = page.RowOf(item);
    if (!start) return kNoItem;
    const int row = *start + distance;
    const int nearest = std::clamp(row, 0, page.WholeRows() - 1);
    view.Scroll(row - nearest);
    return page.ItemAt(nearest);
}

VLBItem VLBInstance::RevealEnd(bool last) {
    if (!(last ? page.LoadLast() : page.LoadFirst())) return kNoItem;
    view.Refresh();
    return page.ItemAt(last ? page.Loaded() - 1 : 0);
}

}  // namespace qxgadget
