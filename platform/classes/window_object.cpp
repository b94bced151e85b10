#include "platform/classes/window_object.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/classes/application.h"
#include "platform/windows/input.h"
#include "platform/windows/mdi.h"

namespace {

constexpr std::string_view kObjectProperty = "TWindowsObject";
constexpr int kClicked = 0;

}  // namespace

/// What has to outlast an object that is deleted while one of its handlers runs.
struct TWindowsObject::Life {
    TWindowsObject* object = nullptr;
    std::shared_ptr<Life> parent;
    std::map<Route, Response> responses;
    int holds = 0;
    bool closed = false;
    bool deleting = false;
};

TWindowsObject::KeepAlive::KeepAlive(const TWindowsObject& object) : life(object.life) {
    for (Life* held = life.get(); held; held = held->parent.get()) ++held->holds;
}

TWindowsObject::KeepAlive::~KeepAlive() {
    for (Life* held = life.get(); held; held = held->parent.get()) {
        if (--held->holds > 0 || !held->closed) continue;
        if (!std::exchange(held->deleting, true)) delete held->object;
    }
}

TWindowsObject::KeepAlive::operator bool() const {
    return life->object != nullptr;
}

TWindowsObject::TWindowsObject(TWindowsObject* parent, TModule* module)
    : life(std::make_shared<Life>()), parent(parent), module(module) {
    life->object = this;
    if (parent) {
        life->parent = parent->life;
        parent->children.push_back(this);
    }
    OnMessage(WM_COMMAND, &TWindowsObject::WMCommand);
    OnMessage(WM_HSCROLL, &TWindowsObject::WMScroll);
    OnMessage(WM_VSCROLL, &TWindowsObject::WMScroll);
    OnMessage(WM_ACTIVATE, &TWindowsObject::WMActivate);
    OnMessage(WM_MDIACTIVATE, &TWindowsObject::WMActivate);
    OnMessage(WM_CLOSE, &TWindowsObject::WMClose);
    OnMessage(WM_DESTROY, &TWindowsObject::WMDestroy);
}

TWindowsObject::~TWindowsObject() {
    life->object = nullptr;
    const HWND window = handle;
    Detach();
    if (ownsWindow) DestroyWindow(window);

    while (!children.empty()) {
        TWindowsObject* child = children.back();
        children.pop_back();
        child->parent = nullptr;
        if (child->owner != Owner::kConstructor) child->DeleteWhenIdle();
    }
    if (parent) std::erase(parent->children, this);
}

TWindowsObject* TWindowsObject::FromHandle(HWND window) {
    return FromParam<TWindowsObject>(GetProp(window, kObjectProperty));
}

TWindowsObject* TWindowsObject::ChildWithId(int id) const {
    const auto found = std::ranges::find(children, id, &TWindowsObject::GetId);
    return found == children.end() ? nullptr : *found;
}

TModule* TWindowsObject::GetModule() const {
    if (module) return module;
    return parent ? parent->GetModule() : GetApplication();
}

bool TWindowsObject::CanClose() {
    const KeepAlive alive(*this);
    // By index, since a child that is asked may add or remove others.
    for (std::size_t i = 0; alive && i < children.size(); ++i) {
        if (children[i]->handle && !children[i]->CanClose()) return false;
    }
    return true;
}

void TWindowsObject::CloseWindow() {
    const KeepAlive alive(*this);
    if (CanClose() && alive && !life->closed) ShutDownWindow();
}

void TWindowsObject::ShutDownWindow() {
    const KeepAlive alive(*this);
    DestroyWindow(handle);
    if (alive && owner != Owner::kConstructor) DeleteWhenIdle();
}

void TWindowsObject::ActivationResponse(bool, bool) {}

void TWindowsObject::Transfer(TransferDirection direction) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        TWindowsObject& child = *children[i];
        if (child.handle && child.autoCreate) child.Transfer(direction);
    }
}

void TWindowsObject::Focus() const {
    if (handle) SetFocus(handle);
}

bool TWindowsObject::HasFocus() const {
    return handle && GetFocus() == handle;
}

void TWindowsObject::SetCaption(std::string_view text) {
    caption = text;
    SetWindowText(handle, caption);
}

void TWindowsObject::SetupWindow() {
    std::vector<std::shared_ptr<Life>> waiting;
    for (const TWindowsObject* child : children) waiting.push_back(child->life);
    for (const auto& entry : waiting) {
        TWindowsObject* child = entry->object;
        if (handle && child && child->autoCreate && !child->handle) child->Create();
    }
    TWindowsObject::Transfer(TransferDirection::kToControls);
}

void TWindowsObject::GetWindowClass(WindowClass&) const {}

void TWindowsObject::DefWndProc(TMessage& message) {
    if (!handle) return;
    // A copy, since the procedure may bring about this object's end.
    const WindowProc procedure = defaultProcedure;
    message.result = procedure(handle, message.message, message.wParam, message.lParam);
}

void TWindowsObject::DefCommandProc(TMessage& message) {
    DefWndProc(message);
}

void TWindowsObject::DefChildProc(TMessage& message) {
    DefWndProc(message);
}

void TWindowsObject::WMCommand(TMessage& message) {
    const int id = message.Id();
    if (!message.Control()) {
        if (Respond({Route::kCommand, id}, message)) return;
        if (!Respond({Route::kChild, id}, message)) DefCommandProc(message);
        return;
    }

    const KeepAlive alive(*this);
    const int notification = message.Notification();
    if (TWindowsObject* control = FromHandle(message.Control());
        control && control->parent == this) {
        control->Respond({Route::kOwnNotification, notification}, message);
    }
    if (!alive || Respond({Route::kChildNotification, id, notification}, message)) return;
    if (notification == kClicked && Respond({Route::kCommand, id}, message)) return;
    if (!Respond({Route::kChild, id}, message)) DefChildProc(message);
}

void TWindowsObject::WMScroll(TMessage& message) {
    const HWND control = HiWord(message.lParam);
    if (!control) return DefWndProc(message);
    const KeepAlive alive(*this);
    const Route own{Route::kOwnNotification, static_cast<int>(message.message)};
    if (TWindowsObject* object = FromHandle(control); object && object->parent == this) {
        if (object->Respond(own, message) || !alive) return;
    }
    if (!Respond({Route::kChild, GetDlgCtrlID(control)}, message)) DefWndProc(message);
}

void TWindowsObject::WMActivate(TMessage& message) {
    const KeepAlive alive(*this);
    DefWndProc(message);
    if (alive && handle) ActivationResponse(message.wParam != 0, IsIconic(handle));
}

void TWindowsObject::WMClose(TMessage&) {
    CloseWindow();
}

void TWindowsObject::WMDestroy(TMessage& message) {
    const TApplication* application = GetApplication();
    if (application && application->MainWindow() == this) PostQuitMessage(0);
    DefWndProc(message);
}

void TWindowsObject::Register() const {
    if (const std::string name = GetClassName(); !IsClassRegistered(name)) {
        WindowClass windowClass{.name = name};
        GetWindowClass(windowClass);
        RegisterClass(std::move(windowClass));
    }
    for (const TWindowsObject* child : children) {
        if (child->autoCreate) child->Register();
    }
}

void TWindowsObject::Attach(HWND window, Binding binding) {
    handle = window;
    ownsWindow = binding == Binding::kOwnWindow;
    SetProp(window, kObjectProperty, ToParam(this));

    // The procedure stays with the window when the object goes, and then only passes messages on.
    const auto next = std::make_shared<WindowProc>();
    *next = SubclassWindow(
        window, [life = life, next](HWND receiver, unsigned message, WPARAM wParam, LPARAM lParam) {
            TWindowsObject* object = life->object;
            if (!object || object->handle != receiver)
                return (*next)(receiver, message, wParam, lParam);
            return object->Receive({message, wParam, lParam});
        });
    defaultProcedure = [next](auto... arguments) { return (*next)(arguments...); };
}

void TWindowsObject::Bind(Route route, Response response) {
    life->responses[route] = std::move(response);
}

bool TWindowsObject::Respond(Route route, TMessage& message) {
    const auto found = life->responses.find(route);
    if (found == life->responses.end()) return false;
    const KeepAlive alive(*this);
    const Response response = found->second;
    response(message);
    return true;
}

LRESULT TWindowsObject::Receive(TMessage message) {
    const KeepAlive alive(*this);
    const bool isLast = message.message == WM_NCDESTROY;
    if (!Respond({Route::kMessage, static_cast<int>(message.message)}, message))
        DefWndProc(message);
    if (isLast && alive) {
        Detach();
        if (owner == Owner::kWindow) DeleteWhenIdle();
    }
    return message.result;
}

void TWindowsObject::Detach() {
    if (FromHandle(handle) == this) RemoveProp(handle, kObjectProperty);
    handle = 0;
}

void TWindowsObject::DeleteWhenIdle() {
    const KeepAlive lastHoldDeletes(*this);
    life->closed = true;
}
