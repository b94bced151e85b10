#pragma once

#include <string>
#include <string_view>

#include "client/qxcalls/files/paths.h"

class NConnectionID;
class NModelFS;

/// A temporary handle on a directory, for the length of one operation. Test Error before use.
class QX_API NDirectoryHandle {
public:
    /// The longest path, after the server's name, that a server takes.
    static constexpr std::size_t kMaxPathBytes = 256;

    /// On a directory itself, or on the directory that holds a file; Path is then the file's name.
    explicit NDirectoryHandle(const NModelFS& model);
    /// On the directory with that path, which may leave out the server.
    NDirectoryHandle(std::string_view directory, const NConnectionID& connection);
    NDirectoryHandle(ConnectionHandle connection, std::string_view directory);
    /// The same, for calls with names of another name space. The path is in DOS names.
    NDirectoryHandle(ConnectionHandle connection, std::string_view directory, NameSpace space);
    ~NDirectoryHandle();
    NDirectoryHandle(const NDirectoryHandle&) = delete;
    NDirectoryHandle& operator=(const NDirectoryHandle&) = delete;

    /// Of the step that failed: connecting, or finding the directory.
    ServerResult Error() const { return error; }
    operator DirectoryHandle() const { return handle; }
    ConnectionHandle ConnID() const { return connection; }
    /// What to pass to a call along with the handle.
    const std::string& Path() const { return path; }

private:
    ServerResult Allocate(std::string_view directory);
    ServerResult AllocNSDirHandle(std::string_view directory, NameSpace space);

    ConnectionHandle connection;
    DirectoryHandle handle = kNoDirectoryHandle;
    std::string path;
    ServerResult error;
};
