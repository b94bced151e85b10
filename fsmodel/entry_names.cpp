// An entry's names in the name spaces of its volume, and renaming.

#include <algorithm>

#include "client/qxcalls/files/name_spaces.h"
#include "framework/use.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/entry_model.h"
#include "fsmodel/paths.h"
#include "platform/system/text.h"

using enum NameSpace;

// Reads an entry's names by way of its DOS path, and renames it in one name space or in all. The
// list of loaded spaces is cached; a server below kServerType3x is taken to have just DOS, though
// it still has to be connected. SetNSNames picks the call that the server's type allows. For a
// rename in all spaces, RenameInNameSpace hands back the resulting DOS name, from which SetNSNames
// renames the model before it writes the pending changes.
const std::vector<NameSpace>& NModelFSEntry::LoadedNameSpaces(ServerResult* error) {
    return nameSpaces.Get(error, [this](std::vector<NameSpace>& loaded) {
        return OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
            if (IsServerOfAtLeast(kServerType3x)) {
                return QXGetLoadedNameSpaces(connection, volume, loaded);
            }
            loaded = {kDos};
            return ServerResult{kSuccess};
        });
    });
}

bool NModelFSEntry::IsNSSupported(NameSpace space, ServerResult* error) {
    return std::ranges::count(LoadedNameSpaces(error), space) > 0;
}

std::vector<std::string> NModelFSEntry::SupportedNameSpaces(ServerResult* error) {
    std::vector<std::string> names;
    for (const NameSpace space : LoadedNameSpaces(error)) names.emplace_back(NameSpaceName(space));
    return names;
}

ServerResult NModelFSEntry::NSName(NameSpace space, std::string& name) {
    if (!IsServerOfAtLeast(kServerType3x)) return kErrFailed;
    const NDirectoryHandle handle(*this);
    if (handle.Error()) return handle.Error();
    // A failure to read the list is passed on as it is; kErrFailed is for a list that was read and
    // lacks the space.
    if (ServerResult error = kSuccess; !IsNSSupported(space, &error)) {
        return error ? error : kErrFailed;
    }
    return QXGetNameSpaceEntryName(handle.ConnID(), handle, handle.Path(), kDos, space, name);
}

// A failure part way leaves the names gathered so far. Below kServerType3x the list holds DOS, and
// NSName's kErrFailed then ends the loop at its first step.
ServerResult NModelFSEntry::AllNSNames(std::vector<NNameSpaceNames>& names) {
    names.clear();
    ServerResult error = kSuccess;
    for (const NameSpace space : LoadedNameSpaces(&error)) {
        std::string name;
        if (const ServerResult result = NSName(space, name)) return result;
        names.push_back({std::string(NameSpaceName(space)), std::move(name)});
    }
    return error;
}

ServerResult NModelFSEntry::SetNSNames(std::string_view nameSpace, std::string& newName,
                                       RenameScope scope) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    const bool allNames = scope == RenameScope::kAllNames;
    const std::optional<NameSpace> space = allNames ? kDos : NSString2Type(nameSpace);
    if (!space) return kErrInvalidNameSpace;

    const bool keepsName = !allNames && space == kDos && EqualsIgnoringCase(newName, OwnName());
    // Stays for what neither branch below takes, such as a single name outside DOS where the
    // server is not of kServerTypeDirectory.
    ServerResult result = kErrFailed;
    if (ServerType() == kServerTypeDirectory || (ServerType() == kServerType3x && allNames)) {
        result = keepsName ? ServerResult{kSuccess} : RenameInNameSpace(*space, newName, scope);
    } else if (!allNames && space == kDos && !keepsName) {
        const NDirectoryHandle handle(*this);
        result = handle.Error() ? handle.Error() : RenameInDos(handle, ToUpper(newName));
    }
    // The model goes by its DOS name, so a rename in another space leaves the model's name as it
    // is.
    if (result != kSuccess || space != kDos) return result;

    // The changes can only be written under the new name, but a dependent may end the model.
    const Watch self(this);
    newName = ToUpper(newName);
    ChangeName(OemToAnsi(ServerName() + '/' + qxfiles::JoinPath(HoldingDirectory(), newName)));
    // Once the model has ended, no member may be touched, and the rename itself has succeeded.
    // Otherwise a failure of Write is returned although the entry already bears its new name.
    return self ? Write() : ServerResult{kSuccess};
}

ServerResult NModelFSEntry::RenameInNameSpace(NameSpace space, std::string& newName,
                                              RenameScope scope) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    const std::string path = PathWithoutServer();
    const bool allNames = scope == RenameScope::kAllNames;
    if (allNames) {
        // Replaces `space`, which came in as DOS, with the one the entry was created in, so that
        // the old name, the parent's handle and the rename all use that one.
        if (const auto result = QXGetEntryNameSpace(connection, kNoDirectoryHandle, path, space)) {
            return result;
        }
    }

    std::string oldName;
    if (const ServerResult result =
            QXGetNameSpaceEntryName(connection, kNoDirectoryHandle, path, kDos, space, oldName)) {
        return result;
    }
    const NDirectoryHandle parent(connection.ConnID(), HoldingDirectory(), space);
    if (parent.Error()) return parent.Error();
    const ServerResult result = QXRenameEntryInNameSpace(
        connection, parent, space, oldName, Container() ? kSearchDirectories : kSearchBothKinds,
        newName, allNames ? RenameMode::kAllNameSpaces : RenameMode::kThisNameSpace);
    // The server has derived a new DOS name by now. It goes into `newName` because SetNSNames
    // builds the model's new name from it; where the space is DOS, `newName` holds it already.
    if (result != kSuccess || !allNames || space == kDos) return result;
    return QXGetNameSpaceEntryName(connection, parent, newName, space, kDos, newName);
}
