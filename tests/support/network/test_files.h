#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/common/file_records.h"

namespace network {
class Network;
struct Node;
struct VolumeSession;
struct VolumeSettings;
}  // namespace network

/// The volumes of a TestNetwork, as `network.files`. Its helpers have every right, no fault touches
/// them, and a refusal is thrown. A path is "SERVER/VOLUME:DIR/NAME" in DOS names, with "/" or "\".
class TestFiles {
public:
    using Texts = std::vector<std::string>;

    /// Those of the test's own program, or of another on a connection of its own.
    explicit TestFiles(network::Network* program = nullptr) : program(program) {}

    // Looking.

    bool Exists(std::string_view path) const;
    std::string Read(std::string_view path, Fork fork = Fork::kData) const;
    QXENTRY_INFO Info(std::string_view path) const;
    std::string Name(std::string_view path, NameSpace space) const;
    /// The names in a directory, sorted. Those of directories end in "/".
    Texts List(std::string_view directory) const;
    /// The same for all that lies below it, as "SUB/", "SUB/FILE".
    Texts Tree(std::string_view directory) const;
    /// The names of its salvageable files, in the order of their creation.
    Texts Deleted(std::string_view directory) const;
    std::map<ObjectId, FileRights> Trustees(std::string_view path) const;
    std::map<std::string, std::string> ExtendedAttributes(std::string_view path) const;
    FinderInfo Finder(std::string_view path) const;
    /// In units of 4 KB, or kNoObjectLimit.
    std::uint32_t Limit(std::string_view volume, ObjectId object) const;
    /// How many directory handles this workstation has not freed.
    std::size_t OpenHandles() const;

    // Changing. Directories that are missing on the way are made.

    void MakeDirectory(std::string_view path);
    /// The last name is one of `space`. Gives the file's path in DOS names.
    std::string Write(std::string_view path, std::string_view contents,
                      std::uint32_t attributes = 0, NameSpace space = NameSpace::kDos);
    /// The empty files F0000000, F0000001 and so on.
    void WriteMany(std::string_view directory, int count);
    void WriteResourceFork(std::string_view path, std::string_view contents);
    void SetExtendedAttribute(std::string_view path, std::string_view key, std::string_view value);
    /// `Change(path, kChangeAttributes, {.attributes = kFileAttrHidden})`
    void Change(std::string_view path, std::uint32_t mask, const QXENTRY_INFO& values);
    void Grant(std::string_view path, ObjectId trustee, FileRights rights);
    /// Erases a file, or a directory with all that it holds.
    void Remove(std::string_view path);
    void SetLimit(std::string_view volume, ObjectId object, std::uint32_t units);
    void AddVolume(std::string_view server, const network::VolumeSettings& settings);
    void Dismount(std::string_view volume);

    /// For whatever has no helper here: runs `work` on the path's entry as one transaction.
    void Do(std::string_view path,
            const std::function<void(const network::VolumeSession&, network::Node&)>& work) const;

private:
    network::Network& Program() const;

    network::Network* program;
};
