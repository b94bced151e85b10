#include "controls/lists/list_items.h"

namespace {

constexpr Size kSwatchSize{65, 12};

}  // namespace

NOwnerDrawListBoxItem::~NOwnerDrawListBoxItem() = default;

void NOwnerDrawListBoxItem::DrawPicture(DeviceContext&, const Rect&, bool) const {}

int NOwnerDrawListBoxItem::PrintPicture(DeviceContext&, const Rect&) const {
    return 0;
}

Size NIconTextItem::PictureSize() const {
    return bitmap.Extent();
}

void NIconTextItem::DrawPicture(DeviceContext& dc, const Rect& area, bool enabled) const {
    const int margin = (area.Height() - bitmap.Extent().height) / 2;
    dc.DrawBitmap({area.left, area.top + margin}, bitmap, enabled);
}

int NIconTextItem::PrintPicture(DeviceContext& printer, const Rect& line) const {
    const Size size = bitmap.Extent();
    if (size.height == 0) return 0;
    const int height = printer.GetTextMetrics().height;
    const int width = height * size.width / size.height;
    printer.StretchBitmap(Rect::At(line.TopLeft(), {width, height}), bitmap);
    return width + width / 4;
}

Size NColorTextItem::PictureSize() const {
    return kSwatchSize;
}

void NColorTextItem::DrawPicture(DeviceContext& dc, const Rect& area, bool) const {
    const Rect patch = area.Inflated(0, -2);
    dc.FillRect(patch, swatch);
    dc.FrameRect(patch, dc.SysColor(COLOR_WINDOWFRAME));
}
