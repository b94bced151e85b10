#include "client/qxcalls/bindery.h"

#include "client/qxcalls/internal/call.h"
#include "network/servers/bindery.h"

using namespace qxcalls;
using network::Bindery;

namespace {

/// Runs `work(bindery)` with the rights of whoever is logged in on the connection.
template <typename Work>
ServerResult BinderyCall(std::string_view call, ConnectionHandle handle, Access access,
                         Work&& work) {
    return ServerCall(call, handle, access, [&](Network& network, const Connection& connection) {
        Bindery bindery(network, connection.server, connection.user);
        work(bindery);
    });
}

}  // namespace

ServerResult QXGetBinderyAccessLevel(ConnectionHandle connection, std::uint8_t& level) {
    return BinderyCall(__func__, connection, Access::kRead,
                       [&](Bindery& bindery) { level = bindery.AccessLevel(); });
}

ServerResult QXGetObjectID(ConnectionHandle connection, std::string_view name, BinderyType type,
                           ObjectId& id) {
    return BinderyCall(__func__, connection, Access::kRead,
                       [&](Bindery& bindery) { id = bindery.Get(name, type).id; });
}

ServerResult QXGetObjectName(ConnectionHandle connection, ObjectId id, std::string& name,
                             BinderyType* type) {
    return BinderyCall(__func__, connection, Access::kRead, [&](Bindery& bindery) {
        const std::optional<BinderyObject> object = bindery.Find(id);
        Require(object.has_value(), kErrNoSuchObject);
        name = object->name;
        if (type) *type = object->type;
    });
}

ServerResult QXScanObject(ConnectionHandle connection, std::string_view pattern, BinderyType type,
                          ObjectId& sequence, BinderyObject* found) {
    return BinderyCall(__func__, connection, Access::kRead, [&](Bindery& bindery) {
        const std::optional<BinderyObject> object = bindery.Scan(pattern, type, sequence);
        Require(object.has_value(), kErrNoSuchObject);
        sequence = object->id;
        if (found) *found = *object;
    });
}

ServerResult QXScanProperty(ConnectionHandle connection, std::string_view object, BinderyType type,
                            std::string_view pattern, std::uint32_t& sequence,
                            std::string* property) {
    return BinderyCall(__func__, connection, Access::kRead, [&](Bindery& bindery) {
        const auto names = bindery.Properties(bindery.Get(object, type).id, pattern);
        const std::uint32_t next = sequence == kScanStart ? 0 : sequence + 1;
        Require(next < names.size(), kErrNoSuchProperty);
        sequence = next;
        if (property) *property = names[next];
    });
}

ServerResult QXCreateProperty(ConnectionHandle connection, std::string_view object,
                              BinderyType type, std::string_view property, PropertyKind kind,
                              std::uint8_t security) {
    return BinderyCall(__func__, connection, Access::kWrite, [&](Bindery& bindery) {
        bindery.CreateProperty(bindery.Get(object, type).id, property, kind, security);
    });
}

ServerResult QXDeleteProperty(ConnectionHandle connection, std::string_view object,
                              BinderyType type, std::string_view property) {
    return BinderyCall(__func__, connection, Access::kWrite, [&](Bindery& bindery) {
        bindery.DeleteProperty(bindery.Get(object, type).id, property);
    });
}

ServerResult QXReadPropertyValue(ConnectionHandle connection, std::string_view object,
                                 BinderyType type, std::string_view property, int segment,
                                 PropertySegment& value, bool* more) {
    return BinderyCall(__func__, connection, Access::kRead, [&](Bindery& bindery) {
        const auto segments = bindery.Read(bindery.Get(object, type).id, property);
        Require(segment >= 1 && segment <= std::ssize(segments), kErrNoSuchSegment);
        value = segments[segment - 1];
        if (more) *more = segment < std::ssize(segments);
    });
}

ServerResult QXWritePropertyValue(ConnectionHandle connection, std::string_view object,
                                  BinderyType type, std::string_view property, int segment,
                                  const PropertySegment& value, bool more) {
    return BinderyCall(__func__, connection, Access::kWrite, [&](Bindery& bindery) {
        bindery.Write(bindery.Get(object, type).id, property, segment, value, more);
    });
}

ServerResult QXCreateObject(ConnectionHandle connection, std::string_view object,
                            BinderyType type) {
    return BinderyCall(__func__, connection, Access::kWrite,
                       [&](Bindery& bindery) { bindery.Add(object, type); });
}

ServerResult QXAddObjectToSet(ConnectionHandle connection, std::string_view object,
                              BinderyType type, std::string_view property, std::string_view member,
                              BinderyType memberType) {
    return BinderyCall(__func__, connection, Access::kWrite, [&](Bindery& bindery) {
        bindery.AddToSet(bindery.Get(object, type).id, property,
                         bindery.Get(member, memberType).id);
    });
}
