#pragma once

#include "network/servers/servers.h"

namespace network {

class Directory;
class Store;

inline constexpr std::string_view kSupervisorName = "SUPERVISOR";

/// A server's flat list of users, groups, queues and servers, with their properties. A server of
/// the tree shows the objects of its bindery context there too, under their directory IDs. Names
/// are kept in capitals. Cheap to make; runs inside its caller's transaction.
class QX_API Bindery {
public:
    /// Acts for `user`, whose rights every operation checks.
    Bindery(Network& network, Server server, ObjectId user = kSystemId);

    // Who somebody is on this server. These take any ID, of the bindery or of the directory.

    /// Everybody whose rights the object has, itself included.
    std::vector<ObjectId> Equivalents(ObjectId id) const;
    /// The supervisor, its equivalents, and whoever may write the ACL of the server's object.
    bool IsSupervisor(ObjectId id) const;
    /// Whom the server trusts to manage it: its supervisors, and on a server of the tree its
    /// console operators, whom the "Operator" values of its object name.
    bool Manages(ObjectId id) const;
    /// Whether the ID stands for an object or for "[Public]".
    bool Knows(ObjectId id) const;
    /// The acting user's: kAccessSupervisor and the like.
    std::uint8_t AccessLevel() const;

    // Objects. Without a login, only servers are found.

    std::optional<BinderyObject> Find(ObjectId id) const;
    std::optional<BinderyObject> Find(std::string_view name, BinderyType type) const;
    /// Refuses with kErrNoSuchObject.
    BinderyObject Get(std::string_view name, BinderyType type) const;
    /// The matching object with the lowest ID above `after`. The pattern takes "*" and "?".
    std::optional<BinderyObject> Scan(std::string_view pattern, BinderyType type,
                                      ObjectId after = kScanStart) const;
    /// Like Find, but also for a directory object outside the bindery context.
    std::optional<BinderyObject> Describe(ObjectId id) const;

    /// No ID is ever used twice. Outside the tree, a user starts with an empty password.
    ObjectId Add(std::string_view name, BinderyType type);
    void Remove(ObjectId id);
    /// Makes the user a member, with the group's rights.
    void AddToGroup(ObjectId group, ObjectId member);
    /// A number for the object that no other in the whole network has; 0 if there is no such.
    std::int64_t KeyOf(ObjectId id) const;

    // Properties. The objects of a bindery context have none.

    void CreateProperty(ObjectId object, std::string_view name, PropertyKind kind,
                        std::uint8_t security = kSecuritySupervisorWrites);
    void DeleteProperty(ObjectId object, std::string_view name);
    /// Those that match and may be read, oldest first.
    std::vector<std::string> Properties(ObjectId object, std::string_view pattern = "*") const;

    /// The whole value; a set's holds its members' IDs.
    std::vector<PropertySegment> Read(ObjectId object, std::string_view name) const;
    /// Segments count from 1 and leave no gap. Unless `more` is set, this one becomes the last.
    void Write(ObjectId object, std::string_view name, int segment, const PropertySegment& value,
               bool more = false);
    void AddToSet(ObjectId object, std::string_view name, ObjectId member);

private:
    struct Property;
    enum class Use { kRead, kWrite };

    Property GetProperty(ObjectId object, std::string_view name, Use use) const;
    bool Allows(ObjectId object, std::uint8_t security, Use use) const;
    bool HasContext() const;
    bool IsShown(const BinderyObject& object) const;
    std::optional<BinderyObject> FromContext(const std::optional<Entry>& entry) const;

    Network& network;
    Store& store;
    Directory& directory;
    Server server;
    ObjectId user;
};

}  // namespace network
