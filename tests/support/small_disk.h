#pragma once

#include <cstddef>
#include <filesystem>

/// A filesystem of its own, as small as asked, in an empty folder, for as long as the object lives.
/// Mounting takes root, which the tests run as wherever they build.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Takes all the room that is left but about `left`.
    void FillBut(std::size_t left);
    void Empty();

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};
