/*
 * Runs a push button on two pieces of state: what holds it, the mouse or the space bar, and
 * whether it looks pressed. The input handlers set them, Release turns the end of a hold into a
 * click for the parent, and LetGo resets both however the hold ends. Painting only reads them, so
 * a change has to invalidate the window.
 */
#include "controls/buttons/owner_draw_button.h"

#include <utility>

#include "platform/windows/input.h"

NOwnerDrawButton::NOwnerDrawButton(TWindowsObject* parent, int id, ButtonBitmaps bitmaps,
                                   TModule* module)
    : TButton(parent, id, module), bitmaps(std::move(bitmaps)) {
    BindHandlers();
}

NOwnerDrawButton::NOwnerDrawButton(TWindowsObject* parent, int id, const Rect& bounds,
                                   ButtonBitmaps bitmaps, TModule* module)
    : TButton(parent, id, "", bounds, module), bitmaps(std::move(bitmaps)) {
    attr.style |= BS_OWNERDRAW;
    BindHandlers();
}

void NOwnerDrawButton::BindHandlers() {
    OnMessage(WM_LBUTTONDOWN, &NOwnerDrawButton::WMLButtonDown);
    // A window class with CS_DBLCLKS gets the second of two quick presses as this message;
    // unbound, that press would be lost.
    OnMessage(WM_LBUTTONDBLCLK, &NOwnerDrawButton::WMLButtonDown);
    OnMessage(WM_MOUSEMOVE, &NOwnerDrawButton::WMMouseMove);
    OnMessage(WM_LBUTTONUP, &NOwnerDrawButton::WMLButtonUp);
    OnMessage(WM_KEYDOWN, &NOwnerDrawButton::WMKeyDown);
    OnMessage(WM_KEYUP, &NOwnerDrawButton::WMKeyUp);
    for (const unsigned change : {WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE, WM_CANCELMODE}) {
        OnMessage(change, [this](TMessage& message) {
            // Gaining the focus changes only the picture, so it must not end a hold.
            if (message.message != WM_SETFOCUS) LetGo();
            Invalidate();
            DefWndProc(message);
        });
    }
}

const Bitmap& NOwnerDrawButton::CurrentBitmap() const {
    if (!IsEnabled()) return bitmaps.disabled;
    if (pressed) return bitmaps.pressed;
    // While the mouse is held but has left the button, the normal picture shows despite the focus.
    return HasFocus() && !IsMouseDown() ? bitmaps.focused : bitmaps.normal;
}

void NOwnerDrawButton::WMLButtonDown(TMessage&) {
    Focus();
    // Moving the focus runs handlers of other windows, which may disable or destroy this one, so
    // both are checked afterwards.
    if (!Handle() || !IsEnabled()) return;
    // With the capture, the moves and the release arrive even when the pointer is outside.
    SetCapture(Handle());
    holder = Holder::kMouse;
    SetPressed(true);
}

void NOwnerDrawButton::WMMouseMove(TMessage& message) {
    if (IsMouseDown()) SetPressed(GetClientRect(Handle()).Contains(PointOf(message.lParam)));
}

void NOwnerDrawButton::WMLButtonUp(TMessage& message) {
    // Settles pressed by the place of the release, so letting go outside gives no click. The
    // qualified call bypasses overrides.
    NOwnerDrawButton::WMMouseMove(message);
    Release(Holder::kMouse);
}

void NOwnerDrawButton::WMKeyDown(TMessage& message) {
    // A held key repeats WM_KEYDOWN; the test of holder drops the repeats, and also a space during
    // a mouse press.
    if (message.wParam != VK_SPACE || holder != Holder::kNone) return;
    holder = Holder::kKey;
    SetPressed(true);
}

void NOwnerDrawButton::WMKeyUp(TMessage& message) {
    if (message.wParam == VK_SPACE) Release(Holder::kKey);
}

void NOwnerDrawButton::Release(Holder by) {
    if (holder != by) return;
    // Read first, because LetGo clears it. The click is sent last, so nothing here touches the
    // button after the parent's handler.
    const bool isClick = pressed;
    LetGo();
    if (!isClick) return;
    SendMessage(GetParent(Handle()), WM_COMMAND, GetId(), MakeLong(Handle(), BN_CLICKED));
}

void NOwnerDrawButton::LetGo() {
    const bool heldMouse = std::exchange(holder, Holder::kNone) == Holder::kMouse;
    // Another window may have taken the capture meanwhile and must keep it.
    if (heldMouse && GetCapture() == Handle()) ReleaseCapture();
    pressed = false;
    Invalidate();
}

void NOwnerDrawButton::SetPressed(bool down) {
    if (std::exchange(pressed, down) != down) Invalidate();
}

void NOwnerDrawButton::WMPaint(TMessage& message) {
    TWindow::WMPaint(message);
}

void NOwnerDrawButton::Paint(PaintContext& dc) {
    const Rect face = GetClientRect(Handle());
    dc.FillRect(face, dc.SysColor(COLOR_BTNFACE));
    dc.StretchBitmap(face, CurrentBitmap());
}
