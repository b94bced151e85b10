#include "platform/system/library.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

#include "platform/system/folders.h"
#include "platform/system/shared_object.h"
#include "platform/system/text.h"

namespace fs = std::filesystem;
using platform_system::SharedObject;

namespace {

constexpr HINSTANCE kProgram = 33;

struct Module {
    HINSTANCE handle;
    SharedObject object;
    fs::path path = object.Path();
    int uses = 0;
    /// From before its LibMain until after its LibExit.
    bool running = false;
    /// The uses that it holds while it runs.
    std::vector<HINSTANCE> dependencies;
};

/// In the order of their handles. Entries stay where they are while a LibMain loads more.
std::deque<Module> modules{{kProgram, SharedObject::Program()}};

/// Once the process is ending, a library's data may be gone, and its LibExit must not run.
bool processEnding = false;

Module& ModuleOf(const SharedObject& object) {
    const auto known = std::ranges::find(modules, object, &Module::object);
    if (known != modules.end()) return *known;
    std::atexit([] { processEnding = true; });  // Runs before this library's destructors do.
    modules.push_back({static_cast<HINSTANCE>(kProgram + modules.size()), object});
    return modules.back();
}

bool IsInUse(const Module& module) {
    return module.running || module.handle == kProgram;
}

Module* FindInUse(HINSTANCE handle) {
    const std::size_t index = handle - kProgram;
    return index < modules.size() && IsInUse(modules[index]) ? &modules[index] : nullptr;
}

/// "qxtree" for "QXTREE.DLL" and for "libqxtree.so".
std::string ModuleName(const fs::path& file) {
    const fs::path name = FoldCase(file.filename().native());
    constexpr std::string_view kPrefix = "lib";
    if (name.extension() == ".so" && name.native().starts_with(kPrefix)) {
        return name.stem().native().substr(kPrefix.size());
    }
    return name.extension() == ".dll" || name.extension() == ".so" ? name.stem() : name;
}

fs::path WithSlashes(std::string_view name) {
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::optional<fs::path> FindFile(std::string_view name) {
    const fs::path wanted = InstallationFolder() / WithSlashes(name);
    const fs::path folder = wanted.parent_path();
    if (wanted.extension() == ".so") return FindInFolder(folder, wanted.filename().native());
    return FindInFolder(folder, "lib" + ModuleName(wanted) + ".so");
}

/// The folder of a file's canonical path, spelt as its parent path is.
std::string_view FolderOf(const fs::path& file) {
    const std::string_view path = file.native();
    return path.substr(0, path.rfind('/'));
}

/// Tells the console's libraries, and those that a snap-in brings along, from the system's.
bool HasLifeCycle(const SharedObject& dependency, const Module& user) {
    static const fs::path installation = InstallationFolder();
    const std::string_view folder = FolderOf(dependency.Path());
    return folder == installation.native() || folder == FolderOf(user.path);
}

void Stop(Module& module) {
    module.uses = 0;
    module.running = false;
    const std::vector<HINSTANCE> held = std::exchange(module.dependencies, {});
    std::for_each(held.rbegin(), held.rend(), FreeLibrary);
}

HINSTANCE AddUse(Module& module);

bool Start(Module& module) {
    module.running = true;
    for (const SharedObject& dependency : module.object.Dependencies()) {
        if (!HasLifeCycle(dependency, module)) continue;
        const HINSTANCE handle = AddUse(ModuleOf(dependency));
        if (!IsLoaded(handle)) return false;
        module.dependencies.push_back(handle);
    }
    auto* const entry = GetProc<bool(HINSTANCE)>(module.handle, "LibMain");
    return !entry || entry(module.handle);
}

HINSTANCE AddUse(Module& module) {
    ++module.uses;
    if (module.running || Start(module)) return module.handle;
    Stop(module);
    return kLibraryRefused;
}

}  // namespace

HINSTANCE LoadLibrary(std::string_view name) {
    const std::optional<fs::path> file = FindFile(name);
    if (!file) return kLibraryNotFound;
    const std::optional<SharedObject> object = SharedObject::Open(*file);
    return object ? AddUse(ModuleOf(*object)) : kLibraryInvalid;
}

bool MapLibrary(std::string_view name) {
    const std::optional<fs::path> file = FindFile(name);
    // A library that cannot be mapped is reported as it is loaded, if it is.
    return file && SharedObject::Open(*file, SharedObject::Failure::kUnsaid);
}

void FreeLibrary(HINSTANCE library) {
    Module* module = processEnding ? nullptr : FindInUse(library);
    if (!module || module->uses == 0) return;
    // The last use lasts through LibExit, which may itself load and free this library.
    if (module->uses == 1) {
        if (auto* const exit = GetProc<void()>(library, "LibExit")) exit();
    }
    if (--module->uses == 0) Stop(*module);
}

HINSTANCE GetModuleHandle(std::string_view name) {
    const std::string wanted = ModuleName(WithSlashes(name));
    const auto found = std::ranges::find_if(modules, [&](const Module& module) {
        return IsInUse(module) && ModuleName(module.path) == wanted;
    });
    return found == modules.end() ? 0 : found->handle;
}

HINSTANCE ProgramInstance() {
    return kProgram;
}

HINSTANCE LoadProgram() {
    return AddUse(modules.front());
}

fs::path GetModuleFileName(HINSTANCE library) {
    const Module* module = FindInUse(library);
    return module ? module->path : fs::path();
}

bool LibraryExists(std::string_view name) {
    return FindFile(name).has_value();
}

void* GetProcAddress(HINSTANCE library, std::string_view name) {
    const Module* module = FindInUse(library);
    return module ? module->object.FindExport(name) : nullptr;
}
