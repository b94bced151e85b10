#pragma once

#include "client/common/file_records.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// The fields of an entry's record, be it a directory, a file or a deleted file. Dates and times
/// are the halves of a PackedDateTime; what a kind of entry lacks is 0.
class QX_API EntryFields {
public:
    /// The whole record, as the server has it; an empty one if it cannot be read.
    virtual const QXENTRY_INFO& Info(ServerResult* error = nullptr) = 0;

    std::uint32_t Attributes(ServerResult* error = nullptr) { return Info(error).attributes; }
    /// Whether any of them is set: kFileAttrReadOnly and the like.
    bool HasAttribute(std::uint32_t attributes, ServerResult* error = nullptr) {
        return Attributes(error) & attributes;
    }
    std::uint8_t Flags(ServerResult* error = nullptr) { return Info(error).flags; }
    std::uint32_t FileSize(ServerResult* error = nullptr) { return Info(error).size; }
    FileRights InheritedRightsMask(ServerResult* error = nullptr) {
        return Info(error).inheritedRightsMask;
    }

    std::uint16_t CreationDate(ServerResult* error = nullptr) { return Info(error).created.date; }
    std::uint16_t CreationTime(ServerResult* error = nullptr) { return Info(error).created.time; }
    ObjectId OwnerID(ServerResult* error = nullptr) { return Info(error).ownerID; }

    std::uint16_t ModifyDate(ServerResult* error = nullptr) { return Info(error).modified.date; }
    std::uint16_t ModifyTime(ServerResult* error = nullptr) { return Info(error).modified.time; }
    ObjectId LastModifierID(ServerResult* error = nullptr) { return Info(error).modifierID; }

    std::uint16_t LastArchivedDate(ServerResult* error = nullptr) {
        return Info(error).archived.date;
    }
    std::uint16_t LastArchivedTime(ServerResult* error = nullptr) {
        return Info(error).archived.time;
    }
    ObjectId LastArchiverID(ServerResult* error = nullptr) { return Info(error).archiverID; }

    std::uint16_t LastAccessDate(ServerResult* error = nullptr) {
        return Info(error).lastAccessDate;
    }

protected:
    ~EntryFields() = default;
};
