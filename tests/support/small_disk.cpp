/*
 * Mounts a tmpfs of limited size over a folder, so that tests can run short of room by writing a
 * filler file, and detaches it at the end.
 */
#include "tests/support/small_disk.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <system_error>
#include <unistd.h>

SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder(folder) {
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes / 1024) + "k,mode=0700";
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(),
                                "mounting a small filesystem, which takes root");
    }
}

SmallDisk::~SmallDisk() {
    // Detaching lazily works even while files on the disk are still open.
    umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::FillBut(std::size_t left) {
    const int file = open((folder / "FILLER").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "filling a small disk");
    const std::string block(64 * 1024, 'f');
    // Room is measured before each block of 64 KiB, so the last one may overshoot `left`.
    while (std::filesystem::space(folder).available > left) {
        if (write(file, block.data(), block.size()) <= 0) break;
    }
    close(file);
}

void SmallDisk::Empty() {
    std::filesystem::remove(folder / "FILLER");
}
