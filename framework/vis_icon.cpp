#include "framework/vis_icon.h"

#include "framework/messages.h"
#include "platform/windows/control_messages.h"
#include "resources/framework/core_strings.h"

namespace {

constexpr int kMargin = 2;
constexpr int kTextGap = 4;
constexpr unsigned kRowText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

int TextLeft(const Rect& row, Size picture) {
    return row.left + kMargin + picture.width + kTextGap;
}

Point PictureCorner(const Rect& row, Size picture) {
    return {row.left + kMargin, row.top + (row.Height() - picture.height) / 2};
}

}  // namespace

NVisIconInit::~NVisIconInit() = default;

void NVisIcon::Details() {
    ShowMessage(str::kNoDetails, MB_OK | MB_ICONINFORMATION);
}

Rect NVisIcon::Bounds(const DeviceContext& context, const Rect& row) const {
    const int textWidth = context.TextExtent(GetText()).width;
    return {row.left, row.top, TextLeft(row, bitmap.Extent()) + textWidth + kTextGap, row.bottom};
}

void NVisIcon::Draw(DeviceContext& context, const Rect& row, unsigned action, unsigned state,
                    bool active) {
    const Rect bounds = Bounds(context, row);
    if (action == ODA_FOCUS) return context.DrawFocusRect(bounds);

    const bool selected = state & ODS_SELECTED;
    const bool filled = selected && active;
    context.FillRect(bounds, context.SysColor(filled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (selected) context.FrameRect(bounds, context.SysColor(COLOR_HIGHLIGHT));
    context.DrawBitmap(PictureCorner(row, bitmap.Extent()), bitmap);

    const Color before =
        context.SetTextColor(context.SysColor(filled ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    context.DrawText(GetText(), {TextLeft(row, bitmap.Extent()), row.top, bounds.right, row.bottom},
                     kRowText);
    context.SetTextColor(before);
    if (action == ODA_DRAWENTIRE && (state & ODS_FOCUS)) context.DrawFocusRect(bounds);
}

void NVisIcon::Print(DeviceContext& printer, const Rect& row) {
    const int height = printer.GetTextMetrics().height;
    const Size extent = bitmap.Extent();
    const Size picture{extent.height > 0 ? height * extent.width / extent.height : height, height};
    printer.StretchBitmap(Rect::At(PictureCorner(row, picture), picture), bitmap);

    const Color before = printer.SetTextColor(printer.SysColor(COLOR_WINDOWTEXT));
    printer.DrawText(GetText(), {TextLeft(row, picture), row.top, row.right, row.bottom}, kRowText);
    printer.SetTextColor(before);
}

bool NVisIcon::Rename() {
    return false;
}

bool NVisIcon::Copy(const NSelection&, NVis*) {
    return false;
}

bool NVisIcon::CopyAndDelete(const NSelection&, NVis*) {
    return false;
}
