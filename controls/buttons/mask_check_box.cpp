/*
 * Draws a check box for an inherited right from two glyphs and the window's text, and keeps its
 * three-way state in the object. BM_GETCHECK and BM_SETCHECK are bound to that state, so messages
 * and direct calls agree. A change only invalidates the control; the drawing then picks the glyphs
 * by state and puts the label behind them.
 */
#include "controls/buttons/mask_check_box.h"

#include <utility>

#include "framework/resources.h"

namespace {

struct Glyphs {
    const char* filter;
    const char* box;
    const char* pressedBox;
};

/// By state.
constexpr Glyphs kGlyphs[] = {
    {"IRFMaskBitmap13", "CheckBoxUncheckedBitmap13", "CheckBoxUncheckedFocusBitmap13"},
    {"IRFNoMaskBitmap13", "CheckBoxCheckedBitmap13", "CheckBoxCheckedFocusBitmap13"},
    {"IRFMaskUnknownBitmap13", "CheckBoxGrayStateBitmap13", "CheckBoxGrayStateBitmap13"},
};

// In pixels: after each glyph, before the label, and on either side of the label inside the focus
// frame.
constexpr int kGap = 2;

}  // namespace

NMaskCheckBox::NMaskCheckBox(TWindowsObject* parent, int id, TModule* module)
    : TButton(parent, id, module) {
    BindHandlers();
}

NMaskCheckBox::NMaskCheckBox(TWindowsObject* parent, int id, std::string_view text,
                             const Rect& bounds, TModule* module)
    : TButton(parent, id, text, bounds, module) {
    // Without this style Windows sends the parent no WM_DRAWITEM for the button.
    attr.style |= BS_OWNERDRAW;
    BindHandlers();
}

void NMaskCheckBox::BindHandlers() {
    OnMessage(BM_GETCHECK, [this](TMessage& message) { message.result = state; });
    OnMessage(BM_SETCHECK,
              [this](TMessage& message) { SetCheck(static_cast<int>(message.wParam)); });
}

void NMaskCheckBox::SetCheck(int newState) {
    // Setting the same state again causes no repaint.
    if (std::exchange(state, newState) != newState) Invalidate();
}

void NMaskCheckBox::WMDrawItem(TMessage& message) {
    DRAWITEMSTRUCT& item = *FromParam<DRAWITEMSTRUCT>(message.lParam);
    DeviceContext& dc = item.context;
    dc.FillRect(item.area, dc.SysColor(COLOR_BTNFACE));

    const std::string name = GetWindowText(Handle());
    Rect label = item.area;
    label.left = DrawGlyphs(item) + kGap;
    dc.SetTextColor(dc.SysColor(item.itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc.DrawText(name, label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    if (!(item.itemState & ODS_FOCUS)) return;
    // Narrows the rectangle to the text, so that the frame does not run to the control's right
    // edge; the intersection below keeps the widened frame inside the control.
    label.right = label.left + dc.TextExtent(name).width;
    dc.DrawFocusRect(label.Inflated(kGap, 0).Intersection(item.area));
}

int NMaskCheckBox::DrawGlyphs(DRAWITEMSTRUCT& item) const {
    int x = item.area.left;
    // SetCheck takes any number, and one without a row in the table draws no glyphs instead of
    // reading past it.
    if (state < 0 || state >= std::ssize(kGlyphs)) return x;
    const Glyphs& glyphs = kGlyphs[state];
    const char* box = item.itemState & ODS_SELECTED ? glyphs.pressedBox : glyphs.box;
    for (const char* name : {glyphs.filter, box}) {
        const Bitmap glyph = LoadBitmap(ConsoleResources(), name);
        const Size size = glyph.Extent();
        // Centred vertically: a glyph 13 high in an item 20 high starts 10 - 6 = 4 below the top.
        item.context.DrawBitmap({x, item.area.Center().y - size.height / 2}, glyph,
                                !(item.itemState & ODS_DISABLED));
        // Two glyphs 13 wide starting at 0 move x to 15 and then 30, so the label begins at 32.
        x += size.width + kGap;
    }
    return x;
}
