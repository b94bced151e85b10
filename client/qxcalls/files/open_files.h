#pragma once

// The contents of files. Many may read a file at once; one who writes has it alone unless it is
// shareable (else kErrFileInUse). What is written is durable once File::Close has succeeded.
//
// Server paths also open through "platform/system/files.h". The errors of those calls and of an
// open file hold the server's code, and compare equal to the nearest std::errc. A test can make
// "QXOpenFile", "QXReadFile", "QXWriteFile", "QXCloseFile", "QXGetFileStamp" and "QXSetFileStamp"
// fail.

#include <memory>
#include <system_error>

#include "client/qxcalls/files/paths.h"
#include "platform/system/files.h"

enum class OpenAction : std::uint8_t {
    kOpen = 1,
    /// A file that exists is replaced, unless it is open (kErrFileInUse), or read-only or
    /// delete-inhibit (kErrAllReadOnly). Its trustees stay, and what it held can be salvaged.
    kCreateOrReplace = 2,
    /// kErrNotFound (0x89FF) when the name is taken.
    kCreate = 8,
};

inline constexpr std::uint16_t kOpenRead = 0x0001;
inline constexpr std::uint16_t kOpenWrite = 0x0002;
inline constexpr std::uint16_t kOpenDenyRead = 0x0004;
inline constexpr std::uint16_t kOpenDenyWrite = 0x0008;
/// A compressed file is read as its image. One that is not compressed is read as it is.
inline constexpr std::uint16_t kOpenCompressed = 0x0100;

struct OpenRecord {
    OpenAction action = OpenAction::kOpen;
    SearchAttributes searchAttributes = kSearchEverything;
    /// Of a new entry. With kFileAttrDirectory, a directory is made and no file is opened.
    std::uint32_t attributes = 0;
    std::uint16_t access = kOpenRead;
};

/// Opens or makes an entry of the handle's directory. A file that is missing or execute-only gives
/// kErrNotFound; kErrNoReadRights, kErrNoWriteRights, kErrNoCreateRights.
QX_API ServerResult QXOpenCreateFileInNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                                NameSpace space, std::string_view name,
                                                const OpenRecord& record,
                                                std::unique_ptr<File>& file);
QX_API ServerResult QXOpenDataStream(ConnectionHandle connection, DirectoryHandle handle,
                                     NameSpace space, Fork stream, std::string_view name,
                                     const OpenRecord& record, std::unique_ptr<File>& file);

/// Takes back the file that this connection made last, here or by QXCreateMacFile or a server path,
/// when it cannot be finished. It must be closed. That needs no right, leaves nothing to salvage,
/// and brings back the file that it replaced, if the server still keeps it. Any other file is
/// refused with kErrNoDeleteRights.
QX_API ServerResult QXAbandonFile(ConnectionHandle connection, DirectoryHandle handle,
                                  std::string_view path);

inline constexpr std::uint32_t kCopyToEnd = 0xFFFFFFFF;

/// Both files must be open on one connection. Their positions do not move.
QX_API ServerResult QXFileServerFileCopy(File& source, File& destination,
                                         std::uint32_t sourceOffset,
                                         std::uint32_t destinationOffset, std::uint32_t count,
                                         std::uint32_t& copied);

/// Declares that the first `length` bytes written to the file are a compressed image, so that it
/// reads as what the image holds. Fails, leaving the bytes as they are, for a broken image or on a
/// volume without compression.
QX_API ServerResult QXSetCompressedLength(File& file, std::uint32_t length);

namespace network {
class DeferredWaits;
}

/// Files written together, as a copy writes a tree. While one lives, this program's calls do not
/// wait for the disk each; Finish waits once for all of them, so what they did is durable once it
/// has succeeded, and not before. What a lack of power takes away meanwhile is the latest calls,
/// whole, and a new file whose close is among them is taken back.
class QX_API FileBatch {
public:
    FileBatch();
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    /// Where batches lie within each other, the outermost waits.
    ServerResult Finish();

private:
    std::unique_ptr<network::DeferredWaits> waits;
};

/// The server's code in the error of a server file; kErrNotFound for any other error.
QX_API ServerResult QXResultOf(std::error_code error);
