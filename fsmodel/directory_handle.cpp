/*
 * Obtains a temporary directory handle when constructed and gives it back when destroyed. A
 * failure does not throw: it stays in error, and the handle remains kNoDirectoryHandle. There are
 * two ways to a handle: Allocate maps a path and asks for a handle on it, while AllocNSDirHandle
 * first looks up the entry's location in a name space and then sends the request itself.
 */
#include "fsmodel/directory_handle.h"

#include "client/qxcalls/files/name_spaces.h"
#include "client/qxcalls/request.h"
#include "fsmodel/model_fs.h"

NDirectoryHandle::NDirectoryHandle(const NModelFS& model)
    : NDirectoryHandle(model.Container() ? model.PathWithoutServer() : model.HoldingDirectory(),
                       model.Connect()) {
    // For a file the handle is on its holding directory, so calls also need the file's own name.
    if (!model.Container()) path = model.OwnName();
}

// The class declares error after handle, so Allocate runs once handle has its default and what it
// stores there is kept. Moving error up would let that default overwrite the new handle.
NDirectoryHandle::NDirectoryHandle(std::string_view directory, const NConnectionID& connection)
    : connection(connection),
      error(connection.IsValid() ? Allocate(directory) : connection.Error()) {}

NDirectoryHandle::NDirectoryHandle(ConnectionHandle connection, std::string_view directory)
    : connection(connection), error(Allocate(directory)) {}

NDirectoryHandle::NDirectoryHandle(ConnectionHandle connection, std::string_view directory,
                                   NameSpace space)
    : connection(connection), error(AllocNSDirHandle(directory, space)) {}

NDirectoryHandle::~NDirectoryHandle() {
    if (handle != kNoDirectoryHandle) QXDeallocateDirectoryHandle(connection, handle);
}

ServerResult NDirectoryHandle::Allocate(std::string_view directory) {
    // Exactly 256 bytes still pass; 257 are refused before the path is mapped.
    if (NModelFS::GetPathWithVolume(directory).size() > kMaxPathBytes) return kErrInvalidPath;

    ConnectionHandle mapped = kNoConnection;
    DirectoryHandle base = kNoDirectoryHandle;
    std::string rest;
    if (const ServerResult result = QXMapPathToHandle(directory, mapped, base, rest)) return result;
    return QXAllocTemporaryDirectoryHandle(connection, base, rest, handle);
}

ServerResult NDirectoryHandle::AllocNSDirHandle(std::string_view directory, NameSpace space) {
    NSEntryLocation location;
    if (const ServerResult result =
            QXGetNSEntryLocation(connection, kNoDirectoryHandle, directory, space, location)) {
        return result;
    }

    const AllocateHandleRequest request{.nameSpace = location.nameSpace,
                                        .path = {.volume = location.volume,
                                                 .base = location.directoryBase,
                                                 .start = RequestPath::Start::kDirectoryBase}};
    AllocateHandleReply reply;
    const ServerResult result =
        QXRequest(connection, kNameSpaceFunction, std::as_bytes(std::span(&request, 1)),
                  std::as_writable_bytes(std::span(&reply, 1)));
    // Stored only on success, since the destructor releases whatever differs from
    // kNoDirectoryHandle.
    if (result == kSuccess) handle = reply.handle;
    return result;
}
