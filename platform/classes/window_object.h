#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/windows/window.h"

class TModule;

/// A message on its way through an object's handlers, with the answer that they give.
struct TMessage {
    unsigned message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;

    // The parts of a WM_COMMAND.
    int Id() const { return static_cast<int>(wParam); }
    HWND Control() const { return LoWord(lParam); }
    int Notification() const { return static_cast<std::int16_t>(HiWord(lParam)); }
};

enum class TransferDirection { kToControls, kFromControls };

/// The object behind a window. It is constructed first and gets its window in a second step, from
/// Create or from its parent's SetupWindow.
///
/// An object has one of three owners: whoever constructed it (as a member, a local or through a
/// unique_ptr), its parent (MakeChild), or its window (GiveToWindow, TModule::MakeWindow). It may
/// close inside its own handler: it is then deleted when the last handler that runs on it or on
/// one of its children has returned.
class QX_API TWindowsObject {
    struct Life;

public:
    /// Puts off the deletion that closing brings, as a running handler does, and tells whether the
    /// object's own owner has deleted it meanwhile.
    class QX_API KeepAlive {
    public:
        explicit KeepAlive(const TWindowsObject& object);
        ~KeepAlive();
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;

        explicit operator bool() const;

    private:
        std::shared_ptr<Life> life;
    };

    /// Destroys a window that the object made, and only lets go of a template's control.
    virtual ~TWindowsObject();
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;

    /// Null for a window that has no object.
    static TWindowsObject* FromHandle(HWND window);

    /// 0 while there is no window.
    HWND Handle() const { return handle; }
    TWindowsObject* Parent() const { return parent; }
    /// In the order of their construction.
    const std::vector<TWindowsObject*>& Children() const { return children; }
    TWindowsObject* ChildWithId(int id) const;
    virtual int GetId() const { return kNoId; }
    /// The module given to the constructor, else the parent's, else the application.
    TModule* GetModule() const;

    /// Constructs `T(this, arguments...)`, to live as long as this object.
    template <std::derived_from<TWindowsObject> T, typename... Arguments>
    T& MakeChild(Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(this, std::forward<Arguments>(arguments)...));
    }
    /// Takes over an object that was constructed with this one as its parent.
    template <std::derived_from<TWindowsObject> T>
    T& Adopt(std::unique_ptr<T> child) {
        return Release(std::move(child), Owner::kParent);
    }
    /// From now on the object is deleted when it closes, or with its parent.
    template <std::derived_from<TWindowsObject> T>
    static T& GiveToWindow(std::unique_ptr<T> object) {
        return Release(std::move(object), Owner::kWindow);
    }

    /// Makes the window and runs SetupWindow. False when that failed or closed the window.
    virtual bool Create() = 0;
    /// Whether the parent's SetupWindow creates this object's window. Off for dialogs.
    void SetAutoCreate(bool on) { autoCreate = on; }
    /// Asks the children that have a window, in order, until one refuses.
    virtual bool CanClose();
    /// Shuts the window down if CanClose agrees.
    virtual void CloseWindow();
    /// Destroys the window without asking. An object that its parent or window owns is deleted.
    virtual void ShutDownWindow();

    /// Has the application's loop give this window's messages to IsDialogMessage.
    void EnableKBHandler() { navigatesByKeyboard = true; }
    bool HasKBHandler() const { return navigatesByKeyboard; }
    /// The window has become active or stopped being so.
    virtual void ActivationResponse(bool active, bool minimized);

    /// Copies between the controls and the variables that they were given as transfer buffers.
    virtual void Transfer(TransferDirection direction);

    LRESULT Send(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessage(handle, message, wParam, lParam);
    }
    bool Post(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return PostMessage(handle, message, wParam, lParam);
    }
    void Show(ShowCommand command = SW_SHOW) const { ShowWindow(handle, command); }
    void Enable(bool enable = true) const { EnableWindow(handle, enable); }
    bool IsEnabled() const { return IsWindowEnabled(handle); }
    void Focus() const;
    bool HasFocus() const;
    void Invalidate() const { InvalidateRect(handle); }
    /// Also before there is a window.
    void SetCaption(std::string_view text);
    const std::string& Caption() const { return caption; }

protected:
    TWindowsObject(TWindowsObject* parent, TModule* module);

    // A handler is a member function or a lambda that takes a TMessage& or nothing. A later
    // binding replaces an earlier one. A message that has a handler gets no default treatment
    // unless the handler asks for it.

    template <typename Handler>
    void OnMessage(unsigned message, Handler handler) {
        Bind({Route::kMessage, static_cast<int>(message)}, Wrap(handler));
    }
    /// A menu item, an accelerator or a click on the button of that id.
    template <typename Handler>
    void OnCommand(int id, Handler handler) {
        Bind({Route::kCommand, id}, Wrap(handler));
    }
    /// One notification of a child.
    template <typename Handler>
    void OnChild(int id, int notification, Handler handler) {
        Bind({Route::kChildNotification, id, notification}, Wrap(handler));
    }
    /// Every other notification of a child, and its WM_VSCROLL and WM_HSCROLL.
    template <typename Handler>
    void OnChild(int id, Handler handler) {
        Bind({Route::kChild, id}, Wrap(handler));
    }
    /// A notification of this control itself, which the parent gets afterwards; or WM_VSCROLL or
    /// WM_HSCROLL of it, which the parent then does not get.
    template <typename Handler>
    void OnNotify(int notification, Handler handler) {
        Bind({Route::kOwnNotification, notification}, Wrap(handler));
    }

    /// Creates the children's windows and fills them from their transfer buffers.
    virtual void SetupWindow();
    virtual std::string GetClassName() const = 0;
    /// Describes the class, if none of that name is registered yet.
    virtual void GetWindowClass(WindowClass& windowClass) const;

    /// What the window would do with the message if it had no object.
    virtual void DefWndProc(TMessage& message);
    /// A command, or a child's notification, that has no handler.
    virtual void DefCommandProc(TMessage& message);
    virtual void DefChildProc(TMessage& message);

    virtual void WMCommand(TMessage& message);
    /// WM_VSCROLL and WM_HSCROLL.
    virtual void WMScroll(TMessage& message);
    virtual void WMActivate(TMessage& message);
    virtual void WMClose(TMessage& message);
    virtual void WMDestroy(TMessage& message);

    /// Registers the classes of this object and its children.
    void Register() const;
    enum class Binding { kOwnWindow, kTemplateControl };
    /// Puts this object in front of the window's procedure.
    void Attach(HWND window, Binding binding);

private:
    enum class Owner { kConstructor, kParent, kWindow };
    struct Route {
        enum Kind { kMessage, kCommand, kChild, kChildNotification, kOwnNotification } kind;
        int number = 0;
        int notification = 0;

        auto operator<=>(const Route&) const = default;
    };
    using Response = std::function<void(TMessage&)>;

    template <typename T>
    static T& Release(std::unique_ptr<T> object, Owner owner) {
        object->TWindowsObject::owner = owner;
        return *object.release();
    }

    template <typename Class, typename Function>
    Response Wrap(Function Class::*member) {
        return Wrap(std::bind_front(member, static_cast<Class*>(this)));
    }
    template <typename Handler>
    Response Wrap(Handler handler) {
        if constexpr (std::is_invocable_v<Handler, TMessage&>) {
            return handler;
        } else {
            return [handler](TMessage&) { handler(); };
        }
    }

    void Bind(Route route, Response response);
    bool Respond(Route route, TMessage& message);
    LRESULT Receive(TMessage message);
    void Detach();
    void DeleteWhenIdle();

    std::shared_ptr<Life> life;
    TWindowsObject* parent;
    TModule* module;
    std::vector<TWindowsObject*> children;
    HWND handle = 0;
    WindowProc defaultProcedure;
    std::string caption;
    Owner owner = Owner::kConstructor;
    bool ownsWindow = false;
    bool autoCreate = true;
    bool navigatesByKeyboard = false;
};
