#pragma once

// Libraries loaded by name. "QXTREE.DLL", "qxtree" and "QxTree.dll" all mean libqxtree.so in the
// installation folder; the working directory is never searched. A name with a folder in front of
// it is looked for in that folder alone; a relative one starts at the installation folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/export.h"

/// A loaded library or the program itself; or, up to 32, the reason why a load failed.
using HINSTANCE = std::uint16_t;

inline constexpr HINSTANCE kLibraryNotFound = 2;
inline constexpr HINSTANCE kLibraryInvalid = 11;
inline constexpr HINSTANCE kLibraryRefused = 20;

constexpr bool IsLoaded(HINSTANCE library) {
    return library > 32;
}

// A library may define either of these entries:
//
//   QX_ENTRY bool LibMain(HINSTANCE self);   before its first use; false refuses the load
//   QX_ENTRY void LibExit();                 when its use count has fallen to 0
//
// Loading a library also counts as a use of every library that it is linked against, whose
// LibMain runs first. Code stays mapped after LibExit, so objects may outlive their library's use.

/// Adds one use.
QX_API HINSTANCE LoadLibrary(std::string_view name);
QX_API void FreeLibrary(HINSTANCE library);
/// The library if it is in use, else 0. Adds no use.
QX_API HINSTANCE GetModuleHandle(std::string_view name);
QX_API HINSTANCE ProgramInstance();
/// Adds one use of the program itself, and so starts the libraries that it is linked against. A
/// program holds one throughout: `const Library program(LoadProgram());`
QX_API HINSTANCE LoadProgram();
/// Empty for a stale handle.
QX_API std::filesystem::path GetModuleFileName(HINSTANCE library);
/// Maps a library and all that it is linked against, and starts none of them (their LibMain does
/// not run, their static constructors do): a later load of any
/// of them finds it mapped. Loaded one by one, each library has the dynamic linker walk all that it
/// depends on again. Whether the library was found and mapped; it says nothing of a library that
/// cannot be.
QX_API bool MapLibrary(std::string_view name);
/// Whether LoadLibrary would find a file of that name.
QX_API bool LibraryExists(std::string_view name);

/// The library's own export of that name, without regard to case, or null.
QX_API void* GetProcAddress(HINSTANCE library, std::string_view name);

template <typename Function>
Function* GetProc(HINSTANCE library, std::string_view name) {
    return reinterpret_cast<Function*>(GetProcAddress(library, name));
}

/// One use of a library, given up at the end of the object's life.
class Library {
public:
    Library() = default;
    explicit Library(std::string_view name) : handle(LoadLibrary(name)) {}
    /// Takes over the use that a load answered.
    explicit Library(HINSTANCE loaded) : handle(loaded) {}
    Library(Library&& other) noexcept : handle(std::exchange(other.handle, 0)) {}
    Library& operator=(Library other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Library() {
        if (IsLoaded(handle)) FreeLibrary(handle);
    }

    explicit operator bool() const { return IsLoaded(handle); }
    HINSTANCE Handle() const { return handle; }

    template <typename Function>
    Function* Find(std::string_view name) const {
        return GetProc<Function>(handle, name);
    }

private:
    HINSTANCE handle = 0;
};
