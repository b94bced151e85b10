/*
 * Carries a storage command from the console's selection to a request that the server's storage
 * service can answer. OnlySelected finds the model, TargetOf turns it into a server and a parsed
 * path, and CheckStorageVolume asks that server whether the path lies on its storage volume.
 * Beside this path stand the checks of names that users type and the registration of menu items.
 */
#include "storage/wire/commands.h"

#include "client/qxlocale/characters.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/model_fs.h"
#include "fsmodel/volume_model.h"
#include "platform/system/text.h"
#include "schema/models/volume.h"
#include "storage/resources/ids.h"

namespace vktr {

NModel* OnlySelected(const TessarkConsoleWindow& console, std::uint32_t types) {
    const NSelection selection = console.GetSelectedVis();
    if (selection.size() != 1) return nullptr;
    NModel* model = selection.front()->GetModel();
    // `types` is a mask, so a caller can admit several classes at once by joining their bits.
    return model && (model->GetBaseClassType() & types) ? model : nullptr;
}

void EnableForOne(const TessarkConsoleWindow& console, unsigned& flags, std::uint32_t types) {
    flags = OnlySelected(console, types) ? flags & ~MF_GRAYED : flags | MF_GRAYED;
}

std::string FileSystemName(std::string_view server, std::string_view serverPath) {
    std::string name = std::string(server) + '/';
    const std::size_t colon = serverPath.find(':');
    // Without a colon the path is joined as it is: "SYS" on server S gives "S/SYS". "SYS:" gives
    // "S/SYS:", and the backslash is added only when something follows the colon.
    if (colon == std::string_view::npos) return name.append(serverPath);
    name.append(serverPath.substr(0, colon + 1));
    if (colon + 1 < serverPath.size()) name.append("\\").append(serverPath.substr(colon + 1));
    return name;
}

std::optional<StorageTarget> TargetOf(NModel& model) {
    StorageTarget target;
    if (model.GetBaseClassType() & class_types::kVolume) {
        auto* const volume = dynamic_cast<NModelDSVolume*>(&model);
        target.files = volume ? volume->GetFSModel() : nullptr;
        target.objectName = MakeShortName(model.ObjectName()) + ':';
    } else if (model.GetBaseClassType() & class_types::kDirectory) {
        target.files = dynamic_cast<NModelFS*>(&model);
        target.objectName = model.ObjectName();
    }
    // Covers both a model of neither class and a failed cast. It must come before ServerName,
    // which is called through this pointer.
    if (!target.files) return std::nullopt;
    target.server = target.files->ServerName();
    std::optional<StoragePath> path = HPARSEPATH(target.objectName, target.server);
    if (!path) return std::nullopt;
    target.path = std::move(*path);
    return target;
}

std::optional<storage::ServiceInfo> CheckStorageVolume(HWND owner, const StorageTarget& target,
                                                       bool reportFailure) {
    storage::ServiceInfo info;
    if (const ServerResult result =
            JwrAsk(target.server, storage::code::kServiceInfo, storage::ServiceInfo{}, info)) {
        // A failure of the network's database is told even where others are not.
        if (reportFailure) {
            ReportRequestFailure(owner, result);
        } else {
            ShowDatabaseFailure(result);
        }
        return std::nullopt;
    }
    const std::string volume = storage::TakeText(info.storageVolume);
    // A service that names no volume passes with whatever volume the target has. A mismatch is
    // told to the user even without `reportFailure`, which governs failed requests alone.
    if (!volume.empty() && !EqualsIgnoringCase(volume, target.path.volume)) {
        VKTRERROR(owner, str::kOtherVolumeBefore, volume, str::kOtherVolumeAfter);
        return std::nullopt;
    }
    return info;
}

ServerResult SetStorageDirectoryState(std::string_view server, const std::string& path,
                                      storage::DirectoryState::State state) {
    storage::DirectoryState request{.state = state};
    if (!storage::PutText(request.path, path)) return kErrInvalidParameter;
    return JwrTell(server, storage::code::kSetDirectoryState, request);
}

namespace {

/// How many characters of the name are letters, digits or "_", up to the first that is not.
std::size_t NameCharacters(std::string_view text) {
    std::size_t count = 0;
    // Steps by character, not by byte, so a letter that takes two bytes in UTF-8 counts once, as
    // it does in CharacterCount.
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at), ++count) {
        const char32_t character = CharacterAt(text, at);
        if (character != U'_' && !QXIsAlnum(character)) break;
    }
    return count;
}

bool IsNamePart(std::string_view text, std::size_t most) {
    const std::size_t count = CharacterCount(text);
    // The text is fit when the run of allowed characters covers its whole length: "AB-C" has 4
    // characters but a run of 2. An empty text passes, and IsValidLabel excludes it on its own.
    return IsValidUtf8(text) && count <= most && NameCharacters(text) == count;
}

}  // namespace

bool IsValidLabel(std::string_view text) {
    return !text.empty() && IsNamePart(text, 8);
}

bool IsValidDirectoryName(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return IsValidLabel(text);
    // Splitting at the first dot leaves a second one in the extension, where it is refused:
    // "A.B.C" fails on "B.C". "ABC." passes with an empty extension, ".ABC" fails on its empty
    // name.
    return IsValidLabel(text.substr(0, dot)) && IsNamePart(text.substr(dot + 1), 3);
}

void RegisterStorageItem(const NStorageModule& module, std::string_view key, NSInitMenu item,
                         int hint, std::optional<HelpContext> topic) {
    item.text = module.String(item.id);
    item.hint = module.String(hint);
    // An item without a text is reported and left out of the menu. The topic is registered before
    // the item is moved away, as it needs the item's identifier.
    if (item.text.empty()) {
        VKTRERROR(0, str::kFailed);
        return;
    }
    if (topic) NSnapin::RegisterItemTopic(item.id, *topic);
    NSnapin::RegisterSnapinItem(MenuType::kConsole, key, std::move(item));
}

}  // namespace vktr
