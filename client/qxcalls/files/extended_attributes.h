#pragma once

// The named values that a file or directory keeps beside its contents. Callers only keep these
// records and pass them on; they hold nothing open on the server.

#include <span>

#include "client/qxcalls/files/paths.h"

/// Not a failure: there is no further attribute, or this one has been read or written to its end.
inline constexpr ServerResult kEADone = 1;
inline constexpr std::size_t kEAChunkBytes = 512;

struct EAHandle {
    ConnectionHandle connection = kNoConnection;
    VolumeNumber volume = 0;
    EntryNumber entry = 0;
};

struct EAScan {
    EAHandle handle;
    /// Of the attribute that was found last.
    std::string key;
};

/// One attribute that is being read or written.
struct EAStream {
    EAHandle handle;
    std::string key;
    std::string value;
    std::size_t position = 0;
};

QX_API ServerResult QXOpenEAHandle(ConnectionHandle connection, DirectoryHandle handle,
                                   std::string_view path, NameSpace pathSpace, EAHandle& opened);

/// These name the attribute in `scan.key` and open it in `reader`, or answer kEADone.
QX_API ServerResult QXFirstExtendedAttribute(const EAHandle& handle, EAScan& scan,
                                             EAStream& reader);
QX_API ServerResult QXNextExtendedAttribute(EAScan& scan, EAStream& reader);
/// Answers kEADone with the last chunk.
QX_API ServerResult QXReadEAData(EAStream& reader, std::span<char> buffer, std::uint32_t& totalSize,
                                 std::uint32_t& amount);

QX_API ServerResult QXOpenEAForWrite(const EAHandle& handle, std::string_view key,
                                     EAStream& writer);
/// Takes no more of the chunk than `totalSize` still lacks. With the last one, the attribute is
/// stored whole and the answer is kEADone. kErrEARefused when the key or the value is too long, or
/// the server, being older than type 2, keeps none.
QX_API ServerResult QXWriteEAData(EAStream& writer, std::uint32_t totalSize,
                                  std::span<const char> chunk, std::uint32_t& written);

/// Drops what the record holds, a value that is not complete included.
QX_API void QXCloseEAHandle(EAStream& stream);
