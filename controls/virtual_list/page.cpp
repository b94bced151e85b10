#include "controls/virtual_list/page.h"

#include "platform/windows/window.h"

// The owner may come back to the box from any request, so nothing is assumed across one.

namespace qxgadget {

Page::Page(HWND box) : box(box), owner(GetParent(box)), id(GetDlgCtrlID(box)) {}

std::optional<VLBRequest> Page::Ask(unsigned message, VLBRequest request, WPARAM wParam) const {
    request.id = id;
    request.status = VLBStatus::kFailed;
    SendMessage(owner, message, wParam, ToParam(&request));
    if (request.status != VLBStatus::kDone) return std::nullopt;
    return request;
}

bool Page::Exists(VLBItem item) const {
    if (item == kNoItem || count == kNotInitialized) return false;
    if (byData ? RowOf(item).has_value() : item >= 0 && item < count) return true;
    return Ask(VLB_FindItem, {.data = item, .index = item}).has_value();
}

VLBItem Page::ItemAt(int row) const {
    if (row < 0 || row >= Loaded()) return kNoItem;
    return byData ? rows[row].data : top + row;
}

std::optional<int> Page::RowOf(VLBItem item) const {
    for (int row = 0; row < Loaded(); ++row) {
        if (ItemAt(row) == item) return row;
    }
    return std::nullopt;
}

void Page::AskCount() {
    const auto answer = Ask(VLB_Range, {});
    count = static_cast<int>(answer ? std::max<LPARAM>(0, answer->index) : kCountUnknown);
    byData = !answer || (GetWindowStyle(box) & VLBS_DATAITEMS);
}

void Page::Clear() {
    for (int row = 0; row < Loaded(); ++row) ReportDeletion(row);
    rows.clear();
    top = 0;
    SendMessage(owner, VLB_FreeAll, id);
}

bool Page::LoadFirst() {
    return Load(VLB_First, 0, 0);
}

bool Page::LoadLast() {
    return Load(VLB_Last, 0, count - 1);
}

bool Page::LoadFrom(VLBItem item) {
    return item != kNoItem && Load(VLB_FindItem, item, count / 2);
}

bool Page::LoadPosition(int position) {
    if (position <= 0) return LoadFirst();
    if (position >= kLastPosition) return LoadLast();
    const LPARAM guess = LPARAM{position} * (LastTop() + 1) / kLastPosition;
    return Load(VLB_FindPos, position, static_cast<int>(guess));
}

bool Page::Reload() {
    const VLBItem firstRow = rows.empty() ? kNoItem : rows.front().data;
    AskCount();
    if (count == 0) {
        Clear();
        return true;
    }
    if (!byData) return top > 0 && LastTop() > 0 ? LoadFrom(std::min(top, LastTop())) : LoadFirst();
    return (firstRow != kNoItem && Load(VLB_FindItem, firstRow, top)) || LoadFirst();
}

bool Page::Load(unsigned message, LPARAM argument, int guessedTop) {
    if (count == 0 || count == kNotInitialized) return false;
    auto answer = Ask(message, {.data = argument, .index = argument});
    if (!answer) return false;
    Clear();
    top = byData ? guessedTop : static_cast<int>(answer->index);
    rows = {{answer->data, std::move(answer->text)}};
    Fill();
    return true;
}

void Page::Fill() {
    while (Loaded() < capacity && Append()) {
    }
    while (Loaded() < lines && Prepend()) {
    }
}

int Page::Scroll(int distance) {
    int moved = 0;
    for (; moved < distance; ++moved) {
        Append();  // At the end, a partly hidden row is still to come into view.
        if (Loaded() <= lines) break;
        DropFirst();
    }
    for (; moved > distance && Prepend(); --moved) DropSurplus();
    return moved;
}

void Page::Resize(int height, int rowHeight) {
    lines = std::max(1, height / rowHeight);
    capacity = std::max(1, (height + rowHeight - 1) / rowHeight);
    DropSurplus();
    Fill();
}

bool Page::Append() {
    if (!byData && top + Loaded() >= count) return false;
    auto next = AskNeighbour(VLB_Next, Loaded() - 1);
    if (next) rows.push_back(std::move(*next));
    return next.has_value();
}

bool Page::Prepend() {
    if (!byData && top == 0) return false;
    auto previous = AskNeighbour(VLB_Prev, 0);
    if (!previous) return false;
    rows.push_front(std::move(*previous));
    --top;
    return true;
}

std::optional<Page::Row> Page::AskNeighbour(unsigned message, int row) const {
    if (rows.empty()) return std::nullopt;
    auto answer = Ask(message, {.data = rows[row].data, .index = byData ? kNoItem : top + row});
    if (!answer) return std::nullopt;
    return Row{answer->data, std::move(answer->text)};
}

void Page::DropFirst() {
    Free(0);
    if (rows.empty()) return;
    rows.pop_front();
    ++top;
}

void Page::DropSurplus() {
    while (Loaded() > capacity) {
        Free(Loaded() - 1);
        if (Loaded() > capacity) rows.pop_back();
    }
}

void Page::Free(int row) const {
    const VLBItem item = ItemAt(row);
    ReportDeletion(row);
    SendMessage(owner, VLB_FreeItem, id, item);
}

void Page::ReportDeletion(int row) const {
    if (!(GetWindowStyle(box) & LBS_OWNERDRAWFIXED)) return;
    DELETEITEMSTRUCT item{ODT_LISTBOX, id, row, box, rows[row].data};
    SendMessage(owner, WM_DELETEITEM, id, ToParam(&item));
}

}  // namespace qxgadget
