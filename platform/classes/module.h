#pragma once

#include <memory>
#include <string>

#include "platform/classes/dialog.h"

/// A library whose resources window objects are made from.
class QX_API TModule {
public:
    TModule(std::string name, HINSTANCE instance) : name(std::move(name)), instance(instance) {}
    virtual ~TModule() = default;

    const std::string& Name() const { return name; }
    HINSTANCE Instance() const { return instance; }

    static int ExecDialog(TDialog& dialog) { return dialog.Execute(); }
    static int ExecDialog(TDialog&& dialog) { return dialog.Execute(); }

    /// Creates a modeless window that owns its object. Null, with the object deleted, when the
    /// window could not be made or closed at once.
    template <std::derived_from<TWindowsObject> T>
    static T* MakeWindow(std::unique_ptr<T> object) {
        if (!object->Create()) return nullptr;
        return &TWindowsObject::GiveToWindow(std::move(object));
    }

private:
    std::string name;
    HINSTANCE instance;
};
