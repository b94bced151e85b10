#include "controls/details/mpew_controls.h"

#include <algorithm>

#include "controls/details/mpew_messages.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"

namespace {

constexpr int kSheetMargin = 2;
constexpr int kTextMargin = 8;
constexpr int kSheetPadding = 10;
constexpr int kFlap = 8;
constexpr int kOutlinePercent = 25;
constexpr int kLeastButtonChars = 12;

/// Passes on the keys that mean the same on the list and on the buttons. False for any other.
bool PassKeyToWindow(const TWindowsObject& control, WPARAM key, MpewPart part) {
    const TWindowsObject& window = *control.Parent();
    switch (key) {
    case VK_TAB:
        window.Send(IsKeyDown(VK_SHIFT) ? WM_QXBACKTABOUT : WM_QXTABOUT, part,
                    part == kMpewButtons ? control.GetId() : 0);
        return true;
    case VK_RETURN: return window.Post(WM_COMMAND, IDOK);
    case VK_ESCAPE: return window.Post(WM_COMMAND, IDCANCEL);
    case VK_NEXT:
    case VK_PRIOR:
        if (!IsKeyDown(VK_CONTROL)) return false;
        window.Send(key == VK_NEXT ? WM_QXNEXTPAGE : WM_QXPREVPAGE, part);
        return true;
    default: return false;
    }
}

/// The fields of the page are reached by their mnemonics from the list and the buttons too.
void PassMnemonicToWindow(const TWindowsObject& control, TMessage& message) {
    control.Parent()->Send(WM_QXMNEMONIC, message.wParam);
}

void DrawSheet(DeviceContext& dc, const Rect& sheet, bool selected, bool changed) {
    const Color paper = dc.SysColor(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    const Color ink = dc.SysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    const Color outline = selected ? paper : Blend(paper, ink, kOutlinePercent);
    const int right = sheet.right - 1;
    const int bottom = sheet.bottom - 1;
    const Point foldTop{right - kFlap, sheet.top};
    const Point foldRight{right, sheet.top + kFlap};

    const Point body[]{sheet.TopLeft(), foldTop, foldRight, {right, bottom}, {sheet.left, bottom}};
    const Point flap[]{foldTop, {foldTop.x, foldRight.y}, foldRight};
    dc.Polygon(body, paper, outline);
    dc.Polygon(flap, dc.SysColor(changed ? COLOR_BTNTEXT : COLOR_WINDOW), outline);
    dc.SetTextColor(ink);
}

Size ButtonSize(std::string_view text) {
    const LayoutMetrics metrics = GetLayoutMetrics();
    const int needed = DeviceContext().TextExtent(WithoutMnemonic(text)).width + 3 * kTextMargin;
    return {std::max(needed, kLeastButtonChars * metrics.charWidth), metrics.fieldHeight};
}

}  // namespace

MpewListBox::MpewListBox(TWindowsObject* parent, int id) : TListBox(parent, id, Rect{}) {
    attr.style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    attr.style &= ~LBS_SORT;
    OnMessage(WM_KEYDOWN, &MpewListBox::WMKeyDown);
    OnMessage(WM_SYSCHAR, [this](TMessage& message) { PassMnemonicToWindow(*this, message); });
}

int MpewListBox::ItemHeight() {
    return DeviceContext().GetTextMetrics().height + kSheetPadding;
}

int MpewListBox::WidthFor(std::string_view title) {
    return DeviceContext().TextExtent(title).width + 2 * (kSheetMargin + kTextMargin) + kFlap +
           GetSystemMetrics(SM_CXVSCROLL);
}

void MpewListBox::NextOrPrior(int step) const {
    if (GetCount() == 0) return;
    SetSelIndex(std::clamp(GetSelIndex() + step, 0, GetCount() - 1));
    Parent()->Send(WM_COMMAND, GetId(), MakeLong(Handle(), LBN_SELCHANGE));
}

void MpewListBox::SetItemStatus(int index, bool changed) const {
    if (GetItemData(index) == changed) return;
    SetItemData(index, changed);
    Invalidate();
}

void MpewListBox::DrawItems(DRAWITEMSTRUCT& item) const {
    DeviceContext& dc = item.context;
    const Rect sheet = item.area.Inflated(-kSheetMargin, -1);
    dc.FillRect(item.area, dc.SysColor(COLOR_WINDOW));
    DrawSheet(dc, sheet, item.itemState & ODS_SELECTED, item.itemData != 0);

    const Rect text{sheet.left + kTextMargin, sheet.top, sheet.right - kFlap, sheet.bottom};
    dc.DrawText(GetString(item.itemId), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(text.Inflated(0, -kSheetMargin).Offset(-kTextMargin / 2, 0));
    }
}

void MpewListBox::WMKeyDown(TMessage& message) {
    if (!PassKeyToWindow(*this, message.wParam, kMpewList)) DefWndProc(message);
}

MpewButton::MpewButton(TWindowsObject* parent, int id, std::string_view text, bool isDefault)
    : TButton(parent, id, text, Rect::At({}, ButtonSize(text))) {
    if (isDefault) attr.style |= BS_DEFPUSHBUTTON;
    OnMessage(WM_KEYDOWN, &MpewButton::WMKeyDown);
    OnMessage(WM_SYSCHAR, [this](TMessage& message) { PassMnemonicToWindow(*this, message); });
}

void MpewButton::WMKeyDown(TMessage& message) {
    if (message.wParam == VK_LEFT || message.wParam == VK_RIGHT) {
        Parent()->Send(message.wParam == VK_LEFT ? WM_QXPREVBUTTON : WM_QXNEXTBUTTON, GetId());
    } else if (!PassKeyToWindow(*this, message.wParam, kMpewButtons)) {
        DefWndProc(message);
    }
}
