#pragma once

#include <map>

#include "network/servers/servers.h"

namespace network {

/// An attachment of this workstation, with its server as it is now.
struct Connection {
    ConnectionHandle handle = kNoConnection;
    Server server;
    /// Who is logged in, by the ID that the server knows; kNoEntry for nobody.
    ObjectId user = kNoEntry;
    /// Whether by the directory's word rather than by a login to the bindery.
    bool authenticated = false;

    bool IsLoggedIn() const { return user != kNoEntry; }
};

/// This workstation's attachments: `network.Topic<Connections>()`. They last until the program
/// ends, and the handle of one that was dropped is not given out again soon.
class QX_API Connections {
public:
    static constexpr std::size_t kSlots = 32;

    /// Attaches to the tree's first server that answers, as the workstation's user.
    explicit Connections(Network& network);

    /// Refuses a stale handle, and a server that has gone down.
    Connection Get(ConnectionHandle handle) const;
    std::vector<ConnectionHandle> All() const;
    /// kNoConnection if the workstation is not attached to it.
    ConnectionHandle Find(ServerId server) const;

    /// The existing attachment, or a new one without a login. Refuses a server that is down.
    ConnectionHandle Attach(const Server& server);
    /// The same for a server that has to be found by its name.
    ConnectionHandle Attach(std::string_view serverName);
    /// Attaches, and authenticates if nobody is logged in there and the server takes that.
    Connection Open(const Server& server);
    Connection Open(std::string_view serverName);
    void Detach(ConnectionHandle handle);

    /// The connection on which the directory is asked. Refuses if no server of the tree is up.
    ConnectionHandle Preferred();

    /// Logs the directory's caller in to a server of the tree.
    void Authenticate(ConnectionHandle handle);
    /// Records a login that the bindery has accepted.
    void SetUser(ConnectionHandle handle, ObjectId user);
    /// Ends every login, as the workstation has a new user, and opens the preferred server anew.
    void LogOutAll();

    /// Differs from an earlier one whenever an attachment or its login has changed.
    std::uint64_t Changes() const { return changes; }

    // What the calls above last answered, for a call that asks again without a transaction. Each
    // holds while no attachment has changed and nothing that it follows from has been written by
    // this program, nor anything by another: the servers, the tree and the logins. Outside a
    // transaction, and empty where the call has to be made.

    /// What Get gave, where it is kept; null where it is not. It lasts until this class is next
    /// called, which may drop what is kept.
    const Connection* Kept(ConnectionHandle handle);
    /// What Attach gave for the same name.
    std::optional<ConnectionHandle> KeptAttachment(std::string_view serverName);
    /// What Preferred gave, to the same caller.
    std::optional<ConnectionHandle> KeptPreferred();

private:
    struct Attachment {
        ServerId server = 0;
        ObjectId user = kNoEntry;
        bool authenticated = false;
    };

    int ObstacleToAuthentication(const Server& server) const;
    std::optional<Server> PreferredServer() const;

    /// What the answers that are kept follow from.
    struct Stamp {
        std::pair<std::int64_t, std::int64_t> revision;
        std::uint64_t changes = 0;
        EntryId caller = 0;

        bool operator==(const Stamp&) const = default;
    };
    struct Answers {
        std::map<ConnectionHandle, Connection> connections;
        std::map<std::string, ConnectionHandle, std::less<>> attachments;
        std::optional<ConnectionHandle> preferred;
    };

    Stamp Now() const;
    /// The answers kept at `now`, which are dropped if they were kept at another time.
    Answers& KeptAt(const Stamp& now) const;

    Network& network;
    std::map<ConnectionHandle, Attachment> attachments;
    mutable Stamp keptAt;
    mutable Answers kept;
    ConnectionHandle lastHandle = kNoConnection;
    std::uint64_t changes = 0;
};

}  // namespace network
