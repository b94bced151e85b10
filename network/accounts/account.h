#pragma once

#include "network/servers/servers.h"

namespace network {

/// Something that can have a password: an object of the directory, or of a bindery. Both keep
/// their restrictions and their state under the directory's attribute names, so that one set of
/// rules serves both. No right is needed. Cheap to make; runs inside its caller's transaction.
class QX_API Account {
public:
    Account(Network& network, EntryId entry);
    /// By the ID that a server knows it by.
    Account(Network& network, const Server& server, ObjectId id);

    Network& GetNetwork() const { return network; }
    /// A number that no other account has, or ever had.
    std::int64_t Key() const { return key; }
    bool InDirectory() const { return !server; }

    /// Where the rules against intruders stand: in its container, or in its server's own object.
    Account Authority() const;

    std::vector<DsValue> Values(std::string_view attribute) const;
    template <typename T>
    std::optional<T> Value(std::string_view attribute) const {
        const std::vector<DsValue> values = Values(attribute);
        return values.empty() ? std::nullopt : std::optional(std::get<T>(values.front()));
    }
    bool Flag(std::string_view attribute) const { return Value<bool>(attribute).value_or(false); }
    std::optional<std::int32_t> Number(std::string_view attribute) const {
        return Value<std::int32_t>(attribute);
    }
    /// Whether the attribute holds a time, and that has come.
    bool HasPassed(std::string_view attribute, std::time_t now) const;

    /// Replaces the values; none removes them. An object whose class lacks the attribute stays as
    /// it is. A bindery keeps flags, numbers, octet strings and network addresses.
    void Set(std::string_view attribute, std::vector<DsValue> values) const;
    /// A time too late to be stored is taken as the latest that can.
    void SetTime(std::string_view attribute, std::time_t time) const;

private:
    Network& network;
    std::int64_t key;
    std::optional<Server> server;
};

}  // namespace network
