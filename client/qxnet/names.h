#pragma once

// Names of directory objects. An output may be the very string that was passed in.

#include "client/common/connection_handle.h"
#include "client/qxnet/context.h"

/// The user's name as it was at login; kErrNotLoggedIn if nobody has logged in.
QX_API DsResult QXDSWhoAmI(ContextHandle context, std::string& name);

/// The full name, typed or not as the context asks. The object need not exist.
QX_API DsResult QXDSCanonicalizeName(ContextHandle context, std::string_view name,
                                     std::string& fullName);
/// A full name made relative to the name context; each trailing dot climbs one container.
QX_API DsResult QXDSAbbreviateName(ContextHandle context, std::string_view fullName,
                                   std::string& name);
/// The same text without its "CN=" and the like.
QX_API DsResult QXDSRemoveAllTypes(ContextHandle context, std::string_view name,
                                   std::string& typeless);

/// Between names, "[Root]" and "[Public]" included, and the IDs that a server of the tree uses.
QX_API DsResult QXDSMapNameToID(ContextHandle context, ConnectionHandle connection,
                                std::string_view name, ObjectId& id);
QX_API DsResult QXDSMapIDToName(ContextHandle context, ConnectionHandle connection, ObjectId id,
                                std::string& name);
/// A connection to a server that holds the object, and the object's ID there.
QX_API DsResult QXDSAuditGetObjectID(ContextHandle context, std::string_view name,
                                     ConnectionHandle& connection, ObjectId& id);
