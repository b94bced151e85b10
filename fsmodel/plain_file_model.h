#pragma once

#include "fsmodel/entry_model.h"

/// A file on a volume.
class QX_API NModelFSPlainFile : public NModelFSEntry {
public:
    explicit NModelFSPlainFile(const NModelInit& init);

    /// Creates an empty file with that path. It never replaces one.
    static ServerResult Conceive(std::string_view path);

    /// 0 to 7; a part of the attributes.
    std::uint8_t SearchMode(ServerResult* error = nullptr);
    ServerResult SetSearchMode(std::uint8_t mode);
    ServerResult SetLastModifierID(ObjectId modifier);
    ServerResult SetLastAccessDate(std::uint16_t date);

    /// When an attribute forbids it, the answer is not the server's code but the resource string
    /// that says which, to be formatted with the file's name: see IsRemovalMessage.
    int Remove() override;
    static bool IsRemovalMessage(int result);
    /// As Remove, but every failure is the server's code.
    ServerResult Erase();
    Presence FindOnNetwork() override;

protected:
    ServerResult ReadInfo(const NDirectoryHandle& handle, QXENTRY_INFO& info) override;
    ServerResult SendChanges(const NDirectoryHandle& handle, const QXENTRY_INFO& current) override;
    ServerResult RenameInDos(const NDirectoryHandle& handle, std::string_view newName) override;
};
