#include "controls/grid/club_cell.h"

namespace {

constexpr int kPadding = 3;
constexpr int kItemGap = 5;

void ClubDrawText(DeviceContext& dc, std::string_view text, const Rect& area, SystemColor color,
                  unsigned format) {
    dc.SetTextColor(dc.SysColor(color));
    dc.DrawText(text, area, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | format);
}

void DrawString(DeviceContext& dc, std::string_view text, const Rect& area, bool selected) {
    ClubDrawText(dc, text, area, selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT, DT_NOPREFIX);
}

}  // namespace

void NClubCellString::Paint(DeviceContext& dc, const Rect& area, bool selected) const {
    DrawString(dc, text, area, selected);
}

void NClubCellGrayString::Paint(DeviceContext& dc, const Rect& area, bool selected) const {
    ClubDrawText(dc, GetString(), area, selected ? COLOR_BTNFACE : COLOR_GRAYTEXT, 0);
}

int NClubCellBitmap::Height() const {
    return bitmap.Extent().height + 2 * kPadding;
}

void NClubCellBitmap::Paint(DeviceContext& dc, const Rect& area, bool) const {
    const std::optional<Rect> outer = dc.SetClip(area);
    if (outer) dc.SetClip(area.Intersection(*outer));
    dc.DrawBitmap({area.left, area.Center().y - bitmap.Extent().height / 2}, bitmap);
    dc.SetClip(outer);
}

void NClubCell::Paint(DeviceContext& dc, const Rect& area, bool selected) const {
    Rect rest = area.Inflated(-kPadding, 0);
    for (const auto& item : items) {
        if (rest.IsEmpty()) break;
        item->Paint(dc, rest, selected);
        if (item != items.back()) rest.left += item->Width(dc) + kItemGap;
    }
}

int NClubCell::Width(const DeviceContext& dc) const {
    int width = 2 * kPadding;
    for (const auto& item : items) width += item->Width(dc) + (item != items.back() ? kItemGap : 0);
    return width;
}

int NClubCell::TextWidth(const DeviceContext& dc, std::string_view text) {
    return dc.TextExtent(text).width + 2 * kPadding;
}

void NClubCell::PaintText(DeviceContext& dc, std::string_view text, const Rect& area,
                          bool selected) {
    const Rect inside = area.Inflated(-kPadding, 0);
    if (!inside.IsEmpty()) DrawString(dc, text, inside, selected);
}

int NClubRow::Height(int lineHeight) const {
    int height = lineHeight;
    for (const NClubCell& cell : cells) {
        for (const auto& item : cell.items) height = std::max(height, item->Height());
    }
    return height;
}

void NClubCol::DrawTitle(DeviceContext& dc, const Rect& area) const {
    dc.DrawHeaderFace(area, {});
    const Rect text{area.left + kPadding, area.top, area.right - 1, area.bottom};
    ClubDrawText(dc, title, text, COLOR_BTNTEXT, DT_NOPREFIX);
}
