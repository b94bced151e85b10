#pragma once

// What a user does with files and directories, as far as rights and attributes allow.

#include "network/volumes/node.h"

namespace network {

QX_API bool Fits(const Node& node, SearchAttributes attributes);
/// The directory's next entry after `after` that the user can see and whose DOS name fits.
QX_API std::optional<Node> Search(const VolumeSession& session, EntryNumber directory,
                                  SearchAttributes attributes, std::string_view pattern,
                                  EntryNumber after = kScanStart);
/// Up to `count` entries after `after`, as as many calls of Search would give them in turn.
QX_API std::vector<Node> SearchAhead(const VolumeSession& session, EntryNumber directory,
                                     SearchAttributes attributes, std::string_view pattern,
                                     EntryNumber after, std::size_t count);

/// Refuses a name that the name space does not allow.
QX_API void RequireValidName(const VolumeSession& session, NameSpace space, std::string_view name);
/// A directory if the attributes say so, else an empty file. kErrNotFound when the name is taken.
QX_API Node CreateEntry(const VolumeSession& session, const Node& directory, NameSpace space,
                        std::string_view name, std::uint32_t attributes);
/// The same, where the caller has just found the name free in that name space.
QX_API Node CreateFreeEntry(const VolumeSession& session, const Node& directory, NameSpace space,
                            std::string_view name, std::uint32_t attributes);
/// An empty file. It takes over the names and trustees of one that exists, which is erased.
Node CreateOrReplaceFile(const VolumeSession& session, const Node& directory, NameSpace space,
                         std::string_view name, std::uint32_t attributes);
/// The same, where the caller has just found `old`, what the name holds in that name space.
Node CreateOrReplaceFile(const VolumeSession& session, const Node& directory, NameSpace space,
                         std::string_view name, const std::optional<Node>& old,
                         std::uint32_t attributes);

QX_API void EraseFile(const VolumeSession& session, const Node& file);
QX_API void DeleteDirectory(const VolumeSession& session, const Node& directory);

enum class Renaming { kThisName, kAllNames };

QX_API void RenameEntry(const VolumeSession& session, Node node, NameSpace space,
                        std::string_view name, Renaming renaming);
/// Moves the entry with all its names, trustees and contents into another directory of its volume.
/// Needs the Modify right to it and the Create right to the directory. kErrAllNamesExist when one
/// of its names is taken there, kErrInvalidPath for a directory that would go into itself.
QX_API void MoveEntry(const VolumeSession& session, Node node, const Node& directory);
/// Takes the fields that the mask names from `values`.
QX_API void ModifyEntry(const VolumeSession& session, const Node& node, std::uint32_t mask,
                        const QXENTRY_INFO& values);

}  // namespace network
