#include "controls/virtual_list/virtual_list_box.h"

VirtualListBox::VirtualListBox(TWindowsObject* parent, int id, WindowStyle style,
                               const Rect& bounds)
    : TControl(parent, id, "", bounds) {
    REGISTERVLISTBOX();
    BaseOn(kVirtualListClass, style);
}

std::optional<Rect> VirtualListBox::GetItemRect(VLBItem item) const {
    VLBRequest request{.data = item, .index = item};
    if (Ask(VLBM_GetItemRect, 0, ToParam(&request)) == kNoItem) return std::nullopt;
    return request.area;
}

VLBItem VirtualListBox::SelectString(std::string_view text, WPARAM options) const {
    VLBRequest request{.findString = text};
    return Ask(VLBM_SelectString, options, ToParam(&request));
}

std::vector<VLBItem> VirtualListBox::GetSelItems() const {
    std::vector<VLBItem> items;
    Send(VLBM_GetSelItems, GetSelCount(), ToParam(&items));
    return items;
}
