#include "controls/spin/spin_control.h"

#include <algorithm>

#include "platform/system/scope_guard.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"

namespace {

constexpr int kFrame = 2;
/// What an edit needs beside its text.
constexpr int kFieldPadding = 7;
constexpr int kButtonWidth = 16;

}  // namespace

NSpinControl::NSpinControl(TWindowsObject* parent, int id) : TControl(parent, id) {
    Init();
}

NSpinControl::NSpinControl(TWindowsObject* parent, int id, const Rect& bounds)
    : TControl(parent, id, "", bounds) {
    Init();
}

void NSpinControl::Init() {
    OnMessage(WM_KEYDOWN, &NSpinControl::WMKeyDown);
    OnMessage(WM_SETFOCUS, &NSpinControl::WMSetFocus);
    OnMessage(WM_ENABLE, &NSpinControl::WMEnable);
    OnMessage(WM_LBUTTONDOWN, [this] { slots[current].field->Focus(); });
    OnMessage(WM_SETFONT, [this](TMessage& message) {
        for (const Slot& slot : slots) slot.field->Send(WM_SETFONT, message.wParam, message.lParam);
    });

    OnMessage(WM_SPINUPSTEP, [this] { Step(1); });
    OnMessage(WM_SPINDOWNSTEP, [this] { Step(-1); });
    OnMessage(WM_SPINUPTICK, [this] { Tick(upButton, 1); });
    OnMessage(WM_SPINDOWNTICK, [this] { Tick(downButton, -1); });
    for (const unsigned released : {WM_SPINUPRELEASED, WM_SPINDOWNRELEASED}) {
        OnMessage(released, [this] {
            Settle();
            slots[current].field->Focus();
        });
    }
}

void NSpinControl::Append(NSpinField& field, std::string_view separator) {
    OnChild(field.GetId(), EN_CHANGE, &NSpinControl::Changed);
    OnChild(field.GetId(), EN_KILLFOCUS, [this] {
        Invalidate();
        const HWND focus = GetFocus();
        if (focus != Handle() && !IsChild(Handle(), focus)) Settle();
    });
    OnChild(field.GetId(), EN_SETFOCUS, [this, index = slots.size()] {
        current = index;
        Invalidate();
    });
    slots.push_back({&field, std::string(separator)});
}

bool NSpinControl::IsEmpty() const {
    return std::ranges::all_of(slots, [](const Slot& slot) { return slot.field->IsEmpty(); });
}

bool NSpinControl::IsModified() const {
    return std::ranges::any_of(slots, [](const Slot& slot) { return slot.field->IsModified(); });
}

void NSpinControl::Clear() {
    Fill([this] {
        for (const Slot& slot : slots) slot.field->Clear();
    });
}

void NSpinControl::HideSpinButtons() const {
    upButton.Show(SW_HIDE);
    downButton.Show(SW_HIDE);
    Invalidate();
}

bool NSpinControl::CanClose() {
    if (!IsEnabled() || IsEmpty()) return true;
    if (!TControl::CanClose()) return false;
    const NEditDateTime* field = FieldAtFault();
    if (!field) return true;
    field->RefuseNumber();
    return false;
}

void NSpinControl::Fill(const std::function<void()>& change) {
    {
        const ScopedValue whole(filling, true);
        change();
    }
    Changed();
}

void NSpinControl::MarkModified(bool modified) const {
    for (const Slot& slot : slots) slot.field->SetModified(modified);
}

void NSpinControl::Changed() {
    if (filling) return;
    ReadFields();
    SendMessage(GetParent(Handle()), WM_COMMAND, GetId(), MakeLong(Handle(), EN_CHANGE));
}

void NSpinControl::Step(int direction) {
    Fill([&] { StepField(*slots[current].field, direction); });
}

void NSpinControl::Tick(NButtonSpin& button, int direction) {
    button.TimerMsgReceived();
    Step(direction);
}

void NSpinControl::WMKeyDown(TMessage& message) {
    switch (message.wParam) {
    case VK_UP: Step(1); break;
    case VK_DOWN: Step(-1); break;
    case VK_TAB: Tab(IsKeyDown(VK_SHIFT)); break;
    }
}

void NSpinControl::Tab(bool backwards) {
    const std::size_t next = backwards ? current - 1 : current + 1;
    if (next < slots.size()) return slots[next].field->Focus();
    SendMessage(GetParent(Handle()), WM_NEXTDLGCTL, backwards);
}

void NSpinControl::WMSetFocus() {
    (IsKeyDown(VK_SHIFT) ? slots.back() : slots.front()).field->Focus();
}

void NSpinControl::WMEnable(TMessage& message) {
    for (const TWindowsObject* child : Children()) child->Enable(message.wParam != 0);
    Invalidate();
}

void NSpinControl::SetupWindow() {
    TControl::SetupWindow();
    Arrange();
    if (!IsEnabled()) Send(WM_ENABLE, false);
}

void NSpinControl::GetWindowClass(WindowClass& windowClass) const {
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.background = COLOR_BTNFACE;
}

void NSpinControl::WMSize(TMessage&) {
    Arrange();
}

void NSpinControl::Arrange() const {
    const DeviceContext dc;
    const Rect client = GetClientRect(Handle());
    Rect place{0, kFrame, kFrame, client.bottom - kFrame};
    for (const auto& [field, separator] : slots) {
        place.left = place.right + dc.TextExtent(separator).width;
        place.right = place.left + dc.TextExtent(field->Widest()).width + kFieldPadding;
        MoveWindow(field->Handle(), place);
    }
    const int left = client.right - kButtonWidth;
    MoveWindow(upButton.Handle(), {left, 0, client.right, client.Center().y});
    MoveWindow(downButton.Handle(), {left, client.Center().y, client.right, client.bottom});
}

void NSpinControl::Paint(PaintContext& dc) {
    Rect frame = GetClientRect(Handle());
    if (IsWindowVisible(upButton.Handle())) frame.right -= kButtonWidth;
    dc.DrawFieldFrame(frame, IsChild(Handle(), GetFocus()));
    dc.FillRect(frame.Inflated(-kFrame, -kFrame),
                dc.SysColor(IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));

    dc.SetTextColor(dc.SysColor(IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    for (const auto& [field, separator] : slots) {
        const Rect bounds = GetWindowBounds(field->Handle());
        dc.DrawText(separator, {0, bounds.top, bounds.left, bounds.bottom},
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}
