#include "framework/cancel_operation_dialog.h"

#include <utility>

#include "framework/console_window.h"
#include "platform/system/time.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/framework/console.h"

namespace {

constexpr std::uint64_t kFrameMilliseconds = 16;
constexpr std::uint64_t kAtOnceMilliseconds = 100;

}  // namespace

NCancelOperationDialog::NCancelOperationDialog(TWindowsObject* parent, std::string_view caption,
                                               std::string_view text, bool& cancelled,
                                               TModule* module)
    : NDialog(parent, cancel_dialog::kTemplate, module),
      cancelled(&cancelled),
      text(text),
      savedCursor(SetCursor({IDC_WAIT})),
      nextYield(GetTickCount() + kFrameMilliseconds) {
    SetCaption(caption);
    OnMessage(WM_MOUSEMOVE, &NCancelOperationDialog::WMMouseMove);
    OnMessage(WM_LBUTTONDOWN, &NCancelOperationDialog::WMLButtonDown);
    OnMessage(WM_LBUTTONUP, &NCancelOperationDialog::WMLButtonUp);
}

NCancelOperationDialog::~NCancelOperationDialog() {
    Finish();
}

void NCancelOperationDialog::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(cancel_dialog::kText, text);
    block.emplace(Parent() ? Parent() : GETCONSOLEWINDOW());
    SetCapture(Handle());
}

void NCancelOperationDialog::ShutDownWindow() {
    // Before the window goes, so that the one behind it can become active.
    block.reset();
    NDialog::ShutDownWindow();
}

void NCancelOperationDialog::SetText(std::string_view newText) {
    text = newText;
    SetItemText(cancel_dialog::kText, text);
}

void NCancelOperationDialog::Yield() {
    // Any of the messages may close the dialog, or make its owner delete it.
    const KeepAlive alive(*this);
    while (std::optional<MSG> message = PeekMessage()) {
        if (alive && Handle() && IsDialogMessage(Handle(), *message)) continue;
        TranslateMessage(*message);
        DispatchMessage(*message);
    }
}

bool NCancelOperationDialog::FrameDue() const {
    return GetTickCount() >= nextYield;
}

void NCancelOperationDialog::ShowOnlyIfSlow() {
    if (!Handle()) nextYield = GetTickCount() + kAtOnceMilliseconds;
}

void NCancelOperationDialog::YieldOnceAFrame() {
    const std::uint64_t now = GetTickCount();
    if (now < nextYield) return;
    nextYield = now + kFrameMilliseconds;
    if (!Handle()) Create();
    Yield();
}

bool NCancelOperationDialog::IsOver(HWND window, const TMessage& mouse) const {
    return GetWindowRect(window).Contains(ClientToScreen(Handle(), PointOf(mouse.lParam)));
}

void NCancelOperationDialog::WMMouseMove(TMessage& message) {
    SetCursor({IsOver(Handle(), message) ? IDC_ARROW : IDC_WAIT});
}

void NCancelOperationDialog::WMLButtonDown(TMessage& message) {
    if (!IsOver(Handle(), message)) MessageBeep();
    cancelPressed = IsOver(Item(IDCANCEL), message);
    SendToItem(IDCANCEL, BM_SETSTATE, cancelPressed);
}

void NCancelOperationDialog::WMLButtonUp(TMessage& message) {
    SendToItem(IDCANCEL, BM_SETSTATE, false);
    if (std::exchange(cancelPressed, false) && IsOver(Item(IDCANCEL), message)) Cancel();
}

void NCancelOperationDialog::WMDestroy(TMessage& message) {
    Finish();
    NDialog::WMDestroy(message);
}

void NCancelOperationDialog::Finish() {
    if (!cancelled) return;
    *std::exchange(cancelled, nullptr) = true;
    block.reset();
    if (GetCapture() == Handle()) ReleaseCapture();
    SetCursor(savedCursor);
}
