#pragma once

// Files of the workstation and of servers. A server path, \\SERVER\VOLUME\DIR\FILE or
// SERVER/VOLUME:DIR\FILE, goes to the redirector and never touches the workstation's disk.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/system/export.h"
#include "platform/system/result.h"
#include "platform/system/time.h"

enum class OpenMode {
    kRead,
    kReadWrite,
    /// Makes the file, or empties the one that exists.
    kCreate,
};

/// An open file. The client libraries hand these out too, for streams and forks.
class QX_API File {
public:
    /// Closes the file if Close has not; whoever wrote to it calls Close to learn the outcome.
    virtual ~File() = default;

    /// Fills the buffer, or reads less at the end of the file.
    virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
    /// Writes all of the data or fails. A gap left by seeking past the end reads as zeros.
    [[nodiscard]] virtual std::error_code Write(std::string_view data) = 0;
    [[nodiscard]] virtual std::error_code Seek(std::uint64_t offset) = 0;
    virtual Result<std::uint64_t> Length() = 0;
    [[nodiscard]] virtual std::error_code SetLength(std::uint64_t length) = 0;
    virtual Result<PackedDateTime> Stamp() = 0;
    /// The stamp survives the close.
    [[nodiscard]] virtual std::error_code SetStamp(PackedDateTime stamp) = 0;
    /// What was written is durable once this has succeeded.
    [[nodiscard]] virtual std::error_code Close() = 0;

    /// Everything from the current position on.
    Result<std::string> ReadAll();
};

inline constexpr std::uint8_t kFileReadOnly = 0x01;
inline constexpr std::uint8_t kFileHidden = 0x02;
inline constexpr std::uint8_t kFileSystem = 0x04;
inline constexpr std::uint8_t kFileDirectory = 0x10;
inline constexpr std::uint8_t kFileArchive = 0x20;

/// A place where files live: the workstation's disk, or the servers.
class QX_API FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Result<std::unique_ptr<File>> Open(std::string_view path, OpenMode mode) = 0;
    virtual std::error_code Remove(std::string_view path) = 0;
    /// Of a file or a directory.
    virtual Result<std::uint8_t> Attributes(std::string_view path) = 0;
    virtual std::error_code SetAttributes(std::string_view path, std::uint8_t attributes) = 0;
};

/// Names who serves server paths; without one they fail with `host_unreachable`.
QX_API void SetRedirector(FileSystem* redirector);
QX_API bool IsServerPath(std::string_view path);

/// Drives count from A = 1. The workstation has one, C, whose root is the root of its file system.
QX_API int CurrentDrive();
/// In the form "home\ann"; empty for the root, and for a drive that does not exist.
QX_API std::string CurrentDirectory(int drive);

QX_API Result<std::unique_ptr<File>> OpenFile(std::string_view path, OpenMode mode);
[[nodiscard]] QX_API std::error_code RemoveFile(std::string_view path);
QX_API bool PathExists(std::string_view path);
QX_API Result<std::uint8_t> GetFileAttributes(std::string_view path);
[[nodiscard]] QX_API std::error_code SetFileAttributes(std::string_view path,
                                                       std::uint8_t attributes);

QX_API Result<std::string> ReadFile(std::string_view path);
/// Gives the file these contents. On the workstation it is replaced whole or not at all.
[[nodiscard]] QX_API std::error_code WriteFile(std::string_view path, std::string_view contents);
