/*
 * Carries out file operations on the workstation's disk with POSIX calls. A path is first made
 * native, then the file's kind and read-only mark are checked, and an open file is handed out that
 * owns its descriptor. That file remembers whether it was changed and which time stamp was asked
 * for, and closing it settles both. Replacing a whole file takes another way: a draft is written
 * and flushed beside the target, then renamed over it.
 */
#include "platform/system/local_disk.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>

#include "platform/system/descriptor.h"
#include "platform/system/scope_guard.h"
#include "platform/system/text.h"

namespace platform_system {
namespace {

constexpr mode_t kWriteRights = S_IWUSR | S_IWGRP | S_IWOTH;

using Status = struct stat;

class LocalFile final : public File {
public:
    explicit LocalFile(Descriptor descriptor) : descriptor(std::move(descriptor)) {}
    // Runs while the descriptor still lives, so a file dropped without Close keeps its stamp;
    // nothing is flushed then, and a failure goes unreported.
    ~LocalFile() override { ApplyStamp(); }

    Result<std::size_t> Read(std::span<char> buffer) override {
        std::size_t done = 0;
        // One read may deliver less than asked, as from a pipe. Hence the loop, and a count below
        // the buffer's size means the end of the file.
        while (done < buffer.size()) {
            const ssize_t count =
                TEMP_FAILURE_RETRY(read(descriptor.Get(), &buffer[done], buffer.size() - done));
            if (count < 0) return LastError();
            if (count == 0) break;
            done += count;
        }
        return done;
    }

    std::error_code Write(std::string_view data) override {
        // Set before the first write, since one that fails midway may have changed the file as
        // well.
        changed = true;
        while (!data.empty()) {
            const ssize_t count =
                TEMP_FAILURE_RETRY(write(descriptor.Get(), data.data(), data.size()));
            if (count < 0) return LastError();
            data.remove_prefix(count);
        }
        return {};
    }

    std::error_code Seek(std::uint64_t offset) override {
        return Outcome(lseek(descriptor.Get(), static_cast<off_t>(offset), SEEK_SET));
    }

    Result<std::uint64_t> Length() override {
        Status status;
        if (fstat(descriptor.Get(), &status) < 0) return LastError();
        return static_cast<std::uint64_t>(status.st_size);
    }

    std::error_code SetLength(std::uint64_t length) override {
        changed = true;
        return Outcome(ftruncate(descriptor.Get(), static_cast<off_t>(length)));
    }

    Result<PackedDateTime> Stamp() override {
        // A stamp once set is the answer even if writes have moved the file's own time since.
        if (stamp) return *stamp;
        Status status;
        if (fstat(descriptor.Get(), &status) < 0) return LastError();
        return PackDateTime(ToLocalTime(status.st_mtime));
    }

    std::error_code SetStamp(PackedDateTime wanted) override {
        // Kept as well as applied, because a later write moves the file's time again; ApplyStamp
        // repeats it at the close.
        stamp = wanted;
        return ApplyStamp();
    }

    std::error_code Close() override {
        if (!descriptor) return {};
        // The stamp goes first so that the fsync below covers it too. After an error here the
        // descriptor is still open.
        if (const std::error_code error = ApplyStamp()) return error;
        // Pipes and devices have nothing to make durable and say so with EINVAL.
        if (changed && fsync(descriptor.Get()) < 0 && errno != EINVAL) return LastError();
        return descriptor.Close();
    }

private:
    std::error_code ApplyStamp() {
        if (!stamp || !descriptor) return {};
        // futimens takes the access time first, which is left alone, and then the modification
        // time.
        const timespec times[] = {{.tv_nsec = UTIME_OMIT},
                                  {.tv_sec = FromLocalTime(UnpackDateTime(*stamp))}};
        return Outcome(futimens(descriptor.Get(), times));
    }

    Descriptor descriptor;
    std::optional<PackedDateTime> stamp;
    bool changed = false;
};

// Translates only paths on the local drive: "C:\DATA\A.TXT" loses its first two characters and
// becomes "/DATA/A.TXT". Others pass unchanged, backslashes included.
std::string NativePath(std::string_view path) {
    // A NUL would end the path early, so that it named another file. No file has the empty path.
    if (path.find('\0') != std::string_view::npos) return {};
    const std::string root{kLocalDriveLetter, ':', '\\'};
    if (!StartsWithIgnoringCase(path, root)) return std::string(path);
    std::string native(path.substr(root.size() - 1));
    std::ranges::replace(native, '\\', '/');
    return native;
}

Result<Status> StatusOf(const std::string& path) {
    Status status;
    if (stat(path.c_str(), &status) < 0) return LastError();
    return status;
}

/// The mark binds the superuser too.
bool IsMarkedReadOnly(const Result<Status>& status) {
    // A single write bit is enough to be unmarked: 0444 is marked, 0464 is not. A failed status
    // counts as unmarked, so that a missing file can be created and other errors come from the
    // call that follows.
    return status && !(status->st_mode & kWriteRights);
}

int OpenFlags(OpenMode mode) {
    if (mode == OpenMode::kRead) return O_RDONLY;
    return mode == OpenMode::kCreate ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR;
}

class Disk final : public FileSystem {
public:
    Result<std::unique_ptr<File>> Open(std::string_view path, OpenMode mode) override {
        const std::string native = NativePath(path);
        const Result<Status> status = StatusOf(native);
        // The system would open a folder for reading without complaint, so it is refused
        // beforehand.
        if (status && S_ISDIR(status->st_mode)) return std::errc::is_a_directory;
        if (mode != OpenMode::kRead && IsMarkedReadOnly(status))
            return std::errc::permission_denied;
        Descriptor descriptor(open(native.c_str(), OpenFlags(mode) | O_CLOEXEC, DEFFILEMODE));
        if (!descriptor) return LastError();
        return std::unique_ptr<File>(std::make_unique<LocalFile>(std::move(descriptor)));
    }

    std::error_code Remove(std::string_view path) override {
        const std::string native = NativePath(path);
        // unlink asks for rights to the folder, not to the file, so the mark needs a check of its
        // own.
        if (IsMarkedReadOnly(StatusOf(native)))
            return make_error_code(std::errc::permission_denied);
        return Outcome(unlink(native.c_str()));
    }

    Result<std::uint8_t> Attributes(std::string_view path) override {
        const Result<Status> status = StatusOf(NativePath(path));
        if (!status) return status.Error();
        return static_cast<std::uint8_t>((S_ISDIR(status->st_mode) ? kFileDirectory : 0) |
                                         (IsMarkedReadOnly(status) ? kFileReadOnly : 0));
    }

    std::error_code SetAttributes(std::string_view path, std::uint8_t attributes) override {
        const std::string native = NativePath(path);
        const Result<Status> status = StatusOf(native);
        if (!status) return status.Error();
        const mode_t mode = status->st_mode & ALLPERMS;
        const bool readOnly = attributes & kFileReadOnly;
        // Marking takes the write right from everyone, while unmarking gives it to the owner
        // alone: 0664 becomes 0444 and then 0644.
        return Outcome(chmod(native.c_str(), readOnly ? mode & ~kWriteRights : mode | S_IWUSR));
    }
};

std::error_code WriteAndClose(Descriptor descriptor, std::string_view contents) {
    // A failed open arrives here as an empty descriptor, with errno still telling why.
    if (!descriptor) return LastError();
    LocalFile file(std::move(descriptor));
    if (const std::error_code error = file.Write(contents)) return error;
    return file.Close();
}

std::error_code Replace(const std::filesystem::path& target, std::string_view contents,
                        const Result<Status>& old) {
    const std::filesystem::path folder = target.parent_path();
    // The draft shares the target's folder because rename cannot cross file systems.
    const std::filesystem::path draft =
        folder / (".tessark-" + std::to_string(std::random_device()()));
    const mode_t mode = old ? old->st_mode & ACCESSPERMS : DEFFILEMODE;
    // O_EXCL turns a name already taken into an error. The guard is set only after success, so it
    // removes no file but this draft.
    Descriptor descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!descriptor) return LastError();
    ScopeGuard discard([&] { unlink(draft.c_str()); });
    if (old) fchmod(descriptor.Get(), mode);  // Gives back what the umask took.

    // Flushed before the rename, so that the target's name never leads to a half-written file.
    if (const std::error_code error = WriteAndClose(std::move(descriptor), contents)) return error;
    if (rename(draft.c_str(), target.c_str()) < 0) return LastError();
    discard.Dismiss();

    // Flushing the folder makes the new name itself durable.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) fsync(directory.Get());
    return {};
}

}  // namespace

FileSystem& LocalDisk() {
    static Disk disk;
    return disk;
}

std::error_code ReplaceLocalFile(std::string_view path, std::string_view contents) {
    const std::string native = NativePath(path);
    const Result<Status> old = StatusOf(native);
    if (IsMarkedReadOnly(old)) return make_error_code(std::errc::permission_denied);
    // A rename needs rights to the folder alone, so the right to write the old file is checked
    // here.
    if (old && access(native.c_str(), W_OK) < 0) return LastError();
    if (old && !S_ISREG(old->st_mode)) {
        // A pipe or device is written in place, since a rename would put a plain file where it
        // stood. A folder fails at this open.
        return WriteAndClose(Descriptor(open(native.c_str(), O_WRONLY | O_CLOEXEC)), contents);
    }
    std::error_code error;
    // canonical follows links, so the linked file is replaced and the link stays. It demands an
    // existing file; a new name is only made absolute, which gives Replace a folder to open.
    const std::filesystem::path target =
        old ? std::filesystem::canonical(native, error) : std::filesystem::absolute(native, error);
    return error ? error : Replace(target, contents, old);
}

}  // namespace platform_system
