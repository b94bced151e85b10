#pragma once

// The models of volumes, directories, files and deleted files. Their names are paths,
// "SERVER/VOLUME:DIR\FILE", in which a "\" may also follow the colon.
//
// A getter that needs the server reads once, and keeps what it has read until Clear or Write. When
// the read fails it answers 0, and gives the reason in `error` if that is asked for.

#include <string>
#include <string_view>
#include <vector>

#include "client/common/file_records.h"
#include "dircore/classes.h"
#include "dircore/servers/connection_id.h"
#include "framework/model.h"

namespace classes {

/// The root directory of a volume, as opposed to the volume's object in the directory.
inline constexpr std::string_view kFSVolume = "FS Volume";
inline constexpr std::string_view kDeletedFile = "Deleted File";

}  // namespace classes

/// A failure that has no code of the server's, such as a server too old for what is asked.
inline constexpr ServerResult kErrFailed = ToServerResult(-1);

/// What all models of the file system share. By itself it is a leaf.
class QX_API NModelFS : public NModel {
public:
    static constexpr std::string_view kBaseType = "FS";

    struct Parts {
        std::string server;
        /// With the server.
        std::string parent;
        std::string entry;
    };

    // These only look at the text.

    /// Splits at the last "\" after the colon. Without one, the parent is the whole path and the
    /// entry is empty.
    static Parts PathParts(std::string_view path);
    static std::string GetServer(std::string_view path);
    /// What follows the server: "SYS:PUBLIC\X".
    static std::string GetPathWithVolume(std::string_view path);
    /// What follows the colon.
    static std::string GetDirPath(std::string_view path);
    /// Whether both name one place, however they are spelled.
    static bool IsSamePath(std::string_view a, std::string_view b);
    /// Whether `path` is `directory` or lies below it.
    static bool IsWithin(std::string_view path, std::string_view directory);

    std::string Path() const { return server + '/' + PathWithoutServer(); }
    std::string PathWithoutServer() const;
    const std::string& ServerName() const { return server; }
    /// As PathParts has them, without the server: "SYS:PUBLIC" is its own parent and has no name.
    const std::string& ParentDirectory() const { return parentDirectory; }
    const std::string& EntryName() const { return entryName; }
    /// The directory that holds the entry, without the server, and the entry's name there, however
    /// the path is spelled. Only a volume's root has no name.
    std::string HoldingDirectory() const;
    std::string OwnName() const;

    /// kServerTypeDirectory and the like; NConnectionID::kUnknownServerType while it cannot be
    /// asked.
    int ServerType();
    /// A server that cannot be asked counts as a new one.
    bool IsServerOfAtLeast(int type);
    virtual NConnectionID Connect() const { return NConnectionID(server); }

    std::string BaseType() const override { return std::string(kBaseType); }
    int IsValidContext(std::string& name, bool mustBeContainer) override;
    std::string ResolveClass(std::string& name) override;

    bool Container() const override { return false; }
    int GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) override;
    int GetSubordsCount(std::size_t& count) override;
    int ListContainable(std::vector<std::string>& classNames) override;
    bool Containable(std::string_view className);

    /// Removes the entry from the server and tells nobody; NUpdate::Delete does both.
    int Remove() override = 0;

protected:
    NModelFS(const NModelInit& init, std::uint32_t classType);

    void MakeTitle() override;
    /// Whether the entry is found through a connection to its server, `found` being asked only
    /// when the connection is made.
    template <typename Found>
    Presence FindThrough(Found&& found) const {
        const NConnectionID connection = Connect();
        if (!connection.IsValid()) {
            return NConnectionID::HasTold(connection.Error()) ? Presence::kUnreached
                                                              : Presence::kGone;
        }
        return found(connection) ? Presence::kFound : Presence::kGone;
    }

private:
    /// Whether the entry's name is the last name of its path, which its parent's path then holds.
    bool HoldsOwnNameAlone() const;

    std::string server;
    std::string parentDirectory;
    std::string entryName;
    int serverType = NConnectionID::kUnknownServerType;
};
