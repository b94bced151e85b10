#include "platform/classes/window.h"

#include "platform/classes/mdi_frame.h"
#include "platform/classes/module.h"
#include "platform/classes/scroller.h"
#include "platform/windows/dialog.h"
#include "platform/windows/mdi.h"

namespace {

WindowStyle DefaultStyle(const TWindowsObject* parent) {
    if (!parent) return WS_OVERLAPPEDWINDOW;
    const bool isMdiChild = dynamic_cast<const TMDIFrame*>(parent) != nullptr;
    return WS_CHILD | WS_VISIBLE | (isMdiChild ? WS_OVERLAPPEDWINDOW : 0);
}

}  // namespace

TWindow::TWindow(TWindowsObject* parent, std::string_view title, TModule* module)
    : TWindowsObject(parent, module), attr{.style = DefaultStyle(parent)} {
    SetCaption(title);
    OnMessage(WM_PAINT, &TWindow::WMPaint);
    OnMessage(WM_SIZE, &TWindow::WMSize);
}

TWindow::TWindow(TWindowsObject* parent, int id, TModule* module) : TWindow(parent, "", module) {
    attr = {.id = id};
    fromTemplate = true;
}

TWindow::~TWindow() = default;

bool TWindow::Create() {
    if (Handle()) return true;
    const KeepAlive alive(*this);
    if (!(fromTemplate ? BindToTemplate() : CreateOwnWindow())) return false;
    return alive && Handle();
}

bool TWindow::BindToTemplate() {
    const HWND control = Parent() ? GetDlgItem(Parent()->Handle(), attr.id) : 0;
    if (!control) return false;
    Attach(control, Binding::kTemplateControl);
    SetupWindow();
    return true;
}

bool TWindow::CreateOwnWindow() {
    HWND container = Parent() ? Parent()->Handle() : 0;
    if (const auto* window = dynamic_cast<const TWindow*>(Parent())) {
        container = window->ContainerFor(attr.style);
    }
    if ((attr.style & WS_CHILD) && !container) return false;

    Register();
    OnMessage(WM_CREATE, [this](TMessage& message) {
        DefWndProc(message);
        if (message.result != -1) SetupWindow();
    });
    const TModule* module = GetModule();
    return CreateWindow({
               .className = GetClassName(),
               .text = Caption(),
               .style = attr.style,
               .bounds = attr.bounds,
               .parent = container,
               .id = attr.id,
               .instance = module ? module->Instance() : HINSTANCE{},
               .attach = [this](HWND window) { Attach(window, Binding::kOwnWindow); },
           }) != 0;
}

void TWindow::SetScroller(std::unique_ptr<TScroller> newScroller) {
    scroller = std::move(newScroller);
}

void TWindow::Paint(PaintContext&) {}

HWND TWindow::ContainerFor(WindowStyle) const {
    return Handle();
}

void TWindow::DefWndProc(TMessage& message) {
    if (const auto* frame = dynamic_cast<const TMDIFrame*>(Parent());
        frame && Handle() && GetParent(Handle()) == frame->ClientWindow()) {
        message.result = DefMDIChildProc(Handle(), message.message, message.wParam, message.lParam);
    } else {
        TWindowsObject::DefWndProc(message);
    }
}

void TWindow::WMPaint(TMessage&) {
    PaintContext dc(Handle());
    Paint(dc);
}

void TWindow::WMSize(TMessage& message) {
    DefWndProc(message);
}

void TWindow::WMScroll(TMessage& message) {
    if (!scroller || HiWord(message.lParam)) {
        TWindowsObject::WMScroll(message);
    } else if (message.message == WM_HSCROLL) {
        scroller->HScroll(message.wParam, ScrollPosition(message.lParam));
    } else {
        scroller->VScroll(message.wParam, ScrollPosition(message.lParam));
    }
}
