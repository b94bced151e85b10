// Tools > Storage Media: load media into a server's jukebox, format and assign them, and unload
// them.

#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/model.h"
#include "storage/disc/media_dialogs.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"

using namespace vktr;
using namespace storage;

namespace {

NStorageModule resources;

// One mask serves both the menu check and the action, so what enables the load item is also what
// OnlySelected accepts when it runs.
constexpr std::uint32_t kMediaPlaces = class_types::kVolume | class_types::kDirectory;

/// Whether the selected volume holds a storage directory, or the selected directory is one or lies
/// in one. Tells the user when it is not.
bool HoldsMedia(HWND owner, const StorageTarget& target, bool isVolume) {
    if (isVolume) {
        const std::optional<std::vector<std::string>> paths = StorageDirectories(target.server);
        // A list that could not be had counts as a yes, since it proves nothing against the
        // volume. An empty list is a different matter: any_of then finds no match and the answer
        // is no.
        if (!paths) return true;
        return std::ranges::any_of(*paths, [&](const std::string& path) {
            const std::optional<StoragePath> parts = HPARSEPATH(path, target.server);
            return parts && EqualsIgnoringCase(parts->volume, target.path.volume);
        });
    }
    // A directory with no backslash sits directly under its volume and is asked about as kAtRoot.
    // "MEDIA" takes that way, while "MEDIA\DISC" is asked about as kAnyPath.
    TestPath test{.level = target.path.directory.find('\\') == std::string::npos
                               ? TestPath::kAtRoot
                               : TestPath::kAnyPath};
    if (!PutText(test.path, ServerPathOf(target.path))) {
        VKTRERROR(owner, str::kFailed);
        return false;
    }
    TestPath reply;
    // Only a request that succeeded and answered 0 turns the directory down. When the request
    // itself fails, the directory is let through.
    if (JwrAsk(target.server, code::kTestPath, test, reply) == kSuccess && reply.answer == 0) {
        VKTRERROR(owner, str::kNotStorageDirectory);
        return false;
    }
    return true;
}

}  // namespace

const NStorageModule& vktr::Resources() {
    return resources;
}

QX_ENTRY bool LibMain(HINSTANCE) {
    return resources.Load();
}

QX_ENTRY void HLOADMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                   unsigned& flags) {
    EnableForOne(console, flags, kMediaPlaces);
}

QX_ENTRY void HUNLOADMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                     unsigned& flags) {
    EnableForOne(console, flags, class_types::kDirectory);
}

QX_ENTRY void HLOADMEDIAMENUACTION(TessarkConsoleWindow& console) {
    NModel* model = OnlySelected(console, kMediaPlaces);
    if (!model) return;
    const std::optional<StorageTarget> target = TargetOf(*model);
    if (!target) {
        VKTRERROR(console.Handle(), str::kFailed);
        return;
    }
    if (!CheckStorageVolume(console.Handle(), *target)) return;
    // OnlySelected has let through nothing but volumes and directories, so whatever is not a
    // volume here is handled as a directory.
    const bool isVolume = model->GetBaseClassType() & class_types::kVolume;
    if (!HoldsMedia(console.Handle(), *target, isVolume)) return;

    // The dialogs opened from here work on this one record by reference, so it has to live until
    // Execute returns. The model goes along so that AnnounceDirectory can notify the selected
    // directory itself.
    MediaInfo info{.target = *target, .model = model};
    // A nonzero result is a failure. It is told, but the dialog still opens, and the closing
    // request below is sent whichever way the dialog ends.
    if (JwrTell(info.target.server, code::kOpenDrive, OneByte{})) {
        VKTRERROR(console.Handle(), str::kFailed);
    }
    NModelLoadDlg(&console, info).Execute();
    if (JwrTell(info.target.server, code::kCloseDrive, OneByte{})) {
        VKTRERROR(console.Handle(), str::kFailed);
    }
}

QX_ENTRY void HUNLOADMEDIAMENUACTION(TessarkConsoleWindow& console) {
    // An empty or multiple selection ends without a word. The message below is for a single
    // selection that is not a directory.
    if (console.GetSelectedVis().size() != 1) return;
    NModel* model = OnlySelected(console, class_types::kDirectory);
    if (!model) {
        VKTRERROR(console.Handle(), str::kNotStorageDirectory);
        return;
    }
    const std::optional<StorageTarget> target = TargetOf(*model);
    if (!target) {
        VKTRERROR(console.Handle(), str::kFailed);
        return;
    }
    // The first question is put with the check off, so that a missing service gets its own
    // message. Only the second, with the default check, decides whether this is a storage
    // directory: a failure and a false root both mean no.
    bool root = false;
    if (const ServerResult result =
            HJWRVERIFYROOT(target->server, target->objectName, root, /*check=*/false)) {
        VKTRERROR(console.Handle(), result == kErrNotFound ? str::kNoService : str::kFailed);
        return;
    }
    if (HJWRVERIFYROOT(target->server, target->objectName, root) || !root) {
        VKTRERROR(console.Handle(), str::kNotStorageDirectory);
        return;
    }
    DirectoryFlags flags;
    if (!PutText(flags.directory, target->objectName)) return;
    DirectoryFlags reply;
    if (JwrAsk(target->server, code::kDirectoryFlags, flags, reply)) return;
    // A directory with this flag keeps its media, so the unload stops before any dialog opens.
    if (reply.flags & kKeepMediaIn) {
        VKTRERROR(console.Handle(), str::kKeptIn);
        return;
    }
    MediaInfo info{.target = *target, .model = model};
    NModelUnloadDlg(&console, info).Execute();
}

QX_ENTRY void INITSNAPIN() {
    // This popup has no action of its own. The two items below hang under it by naming its id as
    // their parentId.
    RegisterStorageItem(resources, "HMedia",
                        {.id = str::kMediaItem, .flags = MF_POPUP, .beforeId = cmd::kAfterEdit},
                        str::kMediaHint, help::kContents);
    RegisterStorageItem(resources, "HLoad",
                        {.id = str::kLoadItem,
                         .action = HLOADMEDIAMENUACTION,
                         .actionValid = HLOADMENUACTIONVALID,
                         .parentId = str::kMediaItem},
                        str::kLoadHint, help::kLoad);
    RegisterStorageItem(resources, "HUnload",
                        {.id = str::kUnloadItem,
                         .action = HUNLOADMEDIAMENUACTION,
                         .actionValid = HUNLOADMENUACTIONVALID,
                         .parentId = str::kMediaItem},
                        str::kUnloadHint, help::kUnload);
}

QX_ENTRY void SHUTDOWN() {
    resources.Unload();
    JWRSHUTDOWN();
}
