#pragma once

// A server's bindery. Names ignore case and come back in capitals; patterns take "*" and "?".

#include <string>
#include <string_view>

#include "client/common/results.h"
#include "client/common/server_constants.h"
#include "platform/system/export.h"

constexpr std::uint16_t QXWordSwap(std::uint16_t value) {
    return __builtin_bswap16(value);
}
constexpr std::uint32_t QXLongSwap(std::uint32_t value) {
    return __builtin_bswap32(value);
}

/// kAccessSupervisor and the like.
QX_API ServerResult QXGetBinderyAccessLevel(ConnectionHandle connection, std::uint8_t& level);

/// These answer kErrNoSuchObject if there is none.
QX_API ServerResult QXGetObjectID(ConnectionHandle connection, std::string_view name,
                                  BinderyType type, ObjectId& id);
QX_API ServerResult QXGetObjectName(ConnectionHandle connection, ObjectId id, std::string& name,
                                    BinderyType* type = nullptr);
/// Finds the next object after `sequence`, which starts as kScanStart and becomes the object's ID.
QX_API ServerResult QXScanObject(ConnectionHandle connection, std::string_view pattern,
                                 BinderyType type, ObjectId& sequence,
                                 BinderyObject* found = nullptr);

/// Finds the object's next property; `sequence` starts as kScanStart. Ends with kErrNoSuchProperty.
QX_API ServerResult QXScanProperty(ConnectionHandle connection, std::string_view object,
                                   BinderyType type, std::string_view pattern,
                                   std::uint32_t& sequence, std::string* property = nullptr);
QX_API ServerResult QXCreateProperty(ConnectionHandle connection, std::string_view object,
                                     BinderyType type, std::string_view property, PropertyKind kind,
                                     std::uint8_t security);
QX_API ServerResult QXDeleteProperty(ConnectionHandle connection, std::string_view object,
                                     BinderyType type, std::string_view property);
/// Segments count from 1. The first one of a property that was never written reads as zeros.
QX_API ServerResult QXReadPropertyValue(ConnectionHandle connection, std::string_view object,
                                        BinderyType type, std::string_view property, int segment,
                                        PropertySegment& value, bool* more = nullptr);
/// Unless `more` is set, the segment becomes the last.
QX_API ServerResult QXWritePropertyValue(ConnectionHandle connection, std::string_view object,
                                         BinderyType type, std::string_view property, int segment,
                                         const PropertySegment& value, bool more = false);
/// Only a supervisor equivalent makes objects: kErrNoObjectCreateRights for others, and
/// kErrObjectExists for one that is there.
QX_API ServerResult QXCreateObject(ConnectionHandle connection, std::string_view object,
                                   BinderyType type);
QX_API ServerResult QXAddObjectToSet(ConnectionHandle connection, std::string_view object,
                                     BinderyType type, std::string_view property,
                                     std::string_view member, BinderyType memberType);
