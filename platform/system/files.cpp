/*
 * Sends file requests to the local disk or to the servers, judged from the path alone. The free
 * functions ask FileSystemOf who serves a path and hand it on as it came; while no redirector is
 * set, server paths get an error. Whole-file reads and writes are built on the same open, except
 * that local writes go to ReplaceLocalFile.
 */
#include "platform/system/files.h"

#include <algorithm>
#include <filesystem>

#include "platform/system/local_disk.h"

namespace {

/// Serves server paths while no client library does.
class NoServers final : public FileSystem {
public:
    Result<std::unique_ptr<File>> Open(std::string_view, OpenMode) override { return Failure(); }
    std::error_code Remove(std::string_view) override { return Failure(); }
    Result<std::uint8_t> Attributes(std::string_view) override { return Failure(); }
    std::error_code SetAttributes(std::string_view, std::uint8_t) override { return Failure(); }

private:
    static std::error_code Failure() { return make_error_code(std::errc::host_unreachable); }
};

// Not owned: whoever sets it keeps it alive until another one, or null, takes its place.
FileSystem* servers = nullptr;

FileSystem& FileSystemOf(std::string_view path) {
    static NoServers noServers;
    if (!IsServerPath(path)) return platform_system::LocalDisk();
    return servers ? *servers : noServers;
}

bool IsSeparator(char character) {
    return character == '/' || character == '\\';
}

}  // namespace

Result<std::string> File::ReadAll() {
    constexpr std::size_t kFirstPiece = 4096;
    std::string contents;
    // Read falls short only at the end of the file, so a short count ends the loop. A file of
    // exactly 4096 bytes takes a second round, which reads 0.
    for (std::size_t piece = kFirstPiece;; piece *= 2) {
        const std::size_t start = contents.size();
        contents.resize(start + piece);
        const Result<std::size_t> count = Read(std::span(contents).subspan(start));
        if (!count) return count.Error();
        contents.resize(start + *count);
        if (*count < piece) return contents;
    }
}

void SetRedirector(FileSystem* redirector) {
    servers = redirector;
}

bool IsServerPath(std::string_view path) {
    if (path.starts_with("\\\\")) return true;
    const std::size_t colon = path.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view volume = path.substr(0, colon);
    // SERVER/VOLUME:DIR has one separator before the colon; C:\DIR has none and ./A:B starts with
    // a dot, so both are local. The count is tested first because front and back need a volume
    // that is not empty.
    return std::ranges::count_if(volume, IsSeparator) == 1 && !IsSeparator(volume.front()) &&
           !IsSeparator(volume.back()) && volume.front() != '.';
}

int CurrentDrive() {
    return platform_system::kLocalDriveLetter - 'A' + 1;
}

std::string CurrentDirectory(int drive) {
    if (drive != CurrentDrive()) return {};
    std::error_code ignored;
    // A failure gives an empty path, the same answer as for the root.
    std::string directory = std::filesystem::current_path(ignored).relative_path();
    std::ranges::replace(directory, '/', '\\');
    return directory;
}

Result<std::unique_ptr<File>> OpenFile(std::string_view path, OpenMode mode) {
    return FileSystemOf(path).Open(path, mode);
}

std::error_code RemoveFile(std::string_view path) {
    return FileSystemOf(path).Remove(path);
}

// Also false when the attributes cannot be read, as for a server that is out of reach.
bool PathExists(std::string_view path) {
    return static_cast<bool>(GetFileAttributes(path));
}

Result<std::uint8_t> GetFileAttributes(std::string_view path) {
    return FileSystemOf(path).Attributes(path);
}

std::error_code SetFileAttributes(std::string_view path, std::uint8_t attributes) {
    return FileSystemOf(path).SetAttributes(path, attributes);
}

Result<std::string> ReadFile(std::string_view path) {
    const auto file = OpenFile(path, OpenMode::kRead);
    if (!file) return file.Error();
    return (*file)->ReadAll();
}

std::error_code WriteFile(std::string_view path, std::string_view contents) {
    if (!IsServerPath(path)) return platform_system::ReplaceLocalFile(path, contents);
    // Only the local branch replaces the file whole. Here kCreate empties it before the write, and
    // Close has the last word on whether the data arrived.
    const auto file = OpenFile(path, OpenMode::kCreate);
    if (!file) return file.Error();
    if (const std::error_code error = (*file)->Write(contents)) return error;
    return (*file)->Close();
}
