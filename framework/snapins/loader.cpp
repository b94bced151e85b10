#include <algorithm>

#include "framework/messages.h"
#include "framework/settings.h"
#include "framework/snapins/snapin.h"
#include "framework/version.h"
#include "platform/system/text.h"

namespace {

constexpr std::string_view kViewSection = "Snapin View DLLs";
constexpr std::string_view kObjectSection = "Snapin Object DLLs";
constexpr std::string_view kBrowserKey = "NBRWS";
/// In place of a view library's name: the console runs without any snap-in.
constexpr std::string_view kNoSnapins = "EMPTY";
constexpr std::string_view kPartitionManager = "QXREPL.DLL";
constexpr std::string_view kBuiltInLibraries[] = {
    "QXGADGET.DLL", "QXDIRKIT.DLL", "QXREMOTE.DLL", "QXSCHEMA.DLL", "QXFILES.DLL",  "QXWIDGET.DLL",
    "QXPAGESA.DLL", "QXPAGESB.DLL", "QXPAGESC.DLL", "QXPRTSRV.DLL", "QXPRTDEV.DLL", "QXSPOOL.DLL",
};

/// The storage commands, which a workstation gets with the settings that the console writes.
constexpr std::pair<std::string_view, std::string_view> kStorageLibraries[] = {
    {"VKTRDISC", "VKTRDISC.DLL"},
    {"VKTRRULE", "VKTRRULE.DLL"},
    {"VKTRFOLD", "VKTRFOLD.DLL"},
    {"VKTRINFO", "VKTRINFO.DLL"},
};

/// Libraries of views and the built-in ones must have the console's version; others may have any.
enum class Kind { kView, kBuiltIn, kObject };

struct NNodeLib {
    std::string name;
    Kind kind;
    Library library;
    bool started = false;

    void Call(std::string_view entry) const {
        if (auto* const function = library.Find<void()>(entry)) function();
    }
};

/// In the order of loading.
std::vector<NNodeLib> snapins;

bool IsSnapin(HINSTANCE library) {
    return std::ranges::any_of(
        snapins, [&](const NNodeLib& snapin) { return snapin.library.Handle() == library; });
}

std::vector<std::string> GetINIList(std::string_view section) {
    const Profile settings = ConsoleSettings();
    std::vector<std::string> names;
    for (const std::string& key : settings.Keys(section)) {
        names.push_back(settings.GetString(section, key));
    }
    return names;
}

struct LibraryNames {
    std::vector<std::string> views;
    std::vector<std::string> objects;
};

/// The browser is the default, and is entered in the settings as such, with the storage commands.
/// Settings that cannot be written are asked about once, and the defaults serve this run all the
/// same.
LibraryNames ReadLibraryNames() {
    LibraryNames names{GetINIList(kViewSection), GetINIList(kObjectSection)};
    if (!names.views.empty()) return names;
    names.views.emplace_back(NSnapin::kBrowserLibrary);
    bool saving = SaveSetting(kViewSection, kBrowserKey, NSnapin::kBrowserLibrary);
    const Profile settings = ConsoleSettings();
    for (const auto& [key, library] : kStorageLibraries) {
        if (settings.Find(kObjectSection, key)) continue;
        names.objects.emplace_back(library);
        saving = saving && SaveSetting(kObjectSection, key, library);
    }
    return names;
}

/// A library that is named a second time is not added again.
bool Add(std::string_view name, Kind kind, Library library) {
    if (IsSnapin(library.Handle())) return true;
    if (kind != Kind::kObject && !CheckDllVersion(library.Handle())) return false;
    snapins.push_back({std::string(name), kind, std::move(library)});
    return true;
}

bool Load(std::string_view name, Kind kind) {
    if (Library library{name}) return Add(name, kind, std::move(library));
    ShowError({str::kLibraryMissing, name});
    return false;
}

bool LoadBuiltInLibraries() {
    return std::ranges::all_of(kBuiltInLibraries,
                               [](std::string_view name) { return Load(name, Kind::kBuiltIn); });
}

void StartLoadedLibraries() {
    for (std::size_t i = 0; i < snapins.size(); ++i) {
        if (std::exchange(snapins[i].started, true)) continue;
        snapins[i].Call("STARTUP");
        snapins[i].Call("INITSNAPIN");
    }
}

void FreeLibraries() {
    while (!snapins.empty()) snapins.pop_back();
}

}  // namespace

bool NSnapin::InitSnapins() {
    const LibraryNames names = ReadLibraryNames();
    for (const std::string& name : names.views) {
        if (EqualsIgnoringCase(name, kNoSnapins)) {
            FreeLibraries();
            return true;
        }
        Load(name, Kind::kView);
    }
    if (snapins.empty()) return false;
    if (GetLib(kBrowserLibrary) && !LoadBuiltInLibraries()) return false;

    if (Library optional{kPartitionManager}) {
        Add(kPartitionManager, Kind::kBuiltIn, std::move(optional));
    }
    for (const std::string& name : names.objects) Load(name, Kind::kObject);
    StartLoadedLibraries();
    return true;
}

bool NSnapin::InitSnapins(std::string_view library) {
    if (!Load(library, Kind::kObject)) return false;
    StartLoadedLibraries();
    return true;
}

void NSnapin::ShutDownSnapins() {
    ShutDownSnapinsEx();
    for (std::size_t i = snapins.size(); i-- > 0;) {
        if (snapins[i].started) snapins[i].Call("SHUTDOWN");
    }
    ClearRegistry();
    FreeLibraries();
}

HINSTANCE NSnapin::GetLib(std::string_view library) {
    const HINSTANCE handle = GetModuleHandle(library);
    return IsSnapin(handle) ? handle : 0;
}

std::vector<std::string> NSnapin::ViewLibraries() {
    std::vector<std::string> names;
    for (const NNodeLib& snapin : snapins) {
        if (snapin.kind == Kind::kView) names.push_back(snapin.name);
    }
    return names;
}
