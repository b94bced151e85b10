#include "network/accounts/account.h"

#include <algorithm>
#include <limits>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/servers/bindery.h"

namespace network {
namespace {

const Tables kTables(R"(
    CREATE TABLE bindery_account_values (
        object INTEGER NOT NULL REFERENCES bindery_objects ON DELETE CASCADE,
        attribute TEXT NOT NULL,
        number INTEGER NOT NULL,
        bytes BLOB);
    CREATE INDEX bindery_account_values_by_object ON bindery_account_values (object, attribute);
)");

struct StoredValue {
    std::int64_t number = 0;
    std::string bytes;
};

StoredValue ToStored(const DsValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {*flag};
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {*number};
    if (const auto* octets = std::get_if<Octet_String_T>(&value)) return {0, octets->bytes};
    const auto* address = std::get_if<Net_Address_T>(&value);
    Require(address, kErrSyntaxViolation);
    return {address->type, address->bytes};
}

DsValue FromStored(Syntax syntax, StoredValue stored) {
    switch (syntax) {
    case Syntax::kBoolean: return stored.number != 0;
    case Syntax::kOctetString: return Octet_String_T{std::move(stored.bytes)};
    case Syntax::kNetAddress:
        return Net_Address_T{static_cast<std::uint32_t>(stored.number), std::move(stored.bytes)};
    default: return static_cast<std::int32_t>(stored.number);
    }
}

}  // namespace

Account::Account(Network& network, EntryId entry) : network(network), key(entry) {}

Account::Account(Network& network, const Server& server, ObjectId id) : Account(network, id) {
    if (id >= kRootId) return;
    key = Bindery(network, server).KeyOf(id);
    Require(key != 0, kErrNoSuchObject);
    this->server = server;
}

Account Account::Authority() const {
    if (InDirectory()) return {network, network.GetDirectory().Get(EntryId(key)).parent};
    return {network, *server,
            Bindery(network, *server).Get(server->name, BinderyType::kFileServer).id};
}

std::vector<DsValue> Account::Values(std::string_view attribute) const {
    if (InDirectory()) return network.GetDirectory().Values(EntryId(key), attribute);

    const AttributeDefinition& definition = AttributeNamed(attribute);
    std::vector<DsValue> values;
    Query row = network.GetStore().Select(
        "SELECT number, bytes FROM bindery_account_values WHERE object = ? AND attribute = ?", key,
        definition.name);
    while (row.Next()) {
        values.push_back(FromStored(definition.syntax, {row.Integer(0), row.Get<std::string>(1)}));
    }
    return values;
}

bool Account::HasPassed(std::string_view attribute, std::time_t now) const {
    const std::optional<std::int32_t> time = Number(attribute);
    return time && *time <= now;
}

void Account::Set(std::string_view attribute, std::vector<DsValue> values) const {
    const AttributeDefinition& definition = AttributeNamed(attribute);
    if (InDirectory()) {
        Directory& directory = network.GetDirectory();
        if (!directory.Get(EntryId(key)).objectClass->Allows(definition.name)) return;
        directory.Set(EntryId(key), attribute, std::move(values));
        return;
    }

    Store& store = network.GetStore();
    store.Execute("DELETE FROM bindery_account_values WHERE object = ? AND attribute = ?", key,
                  definition.name);
    for (const DsValue& value : values) {
        Require(HasSyntax(value, definition.syntax), kErrSyntaxViolation);
        const StoredValue stored = ToStored(value);
        store.Execute("INSERT INTO bindery_account_values VALUES (?, ?, ?, ?)", key,
                      definition.name, stored.number, Blob{stored.bytes});
    }
}

void Account::SetTime(std::string_view attribute, std::time_t time) const {
    constexpr std::time_t kLatest = std::numeric_limits<std::int32_t>::max();
    Set(attribute, {static_cast<std::int32_t>(std::min(time, kLatest))});
}

}  // namespace network
