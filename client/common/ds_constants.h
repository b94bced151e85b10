#pragma once

// The names and numbers that the directory and its clients agree on.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kRootName = "[Root]";
inline constexpr std::string_view kPublicName = "[Public]";
/// The trustee of an ACL value that says which inherited rights pass.
inline constexpr std::string_view kInheritanceMaskName = "[Inheritance Mask]";
inline constexpr std::string_view kEntryRightsName = "[Entry Rights]";
inline constexpr std::string_view kAllAttributesName = "[All Attributes Rights]";

/// Of a full name without types.
inline constexpr std::size_t kMaxDnCharacters = 256;

// Rights to an object.
inline constexpr std::uint32_t kEntryBrowse = 0x01;
inline constexpr std::uint32_t kEntryCreate = 0x02;
inline constexpr std::uint32_t kEntryDelete = 0x04;
inline constexpr std::uint32_t kEntryRename = 0x08;
inline constexpr std::uint32_t kEntrySupervisor = 0x10;
inline constexpr std::uint32_t kAllEntryRights = 0x1F;

// Rights to an attribute.
inline constexpr std::uint32_t kAttrCompare = 0x01;
inline constexpr std::uint32_t kAttrRead = 0x02;
inline constexpr std::uint32_t kAttrWrite = 0x04;
inline constexpr std::uint32_t kAttrSelf = 0x08;
inline constexpr std::uint32_t kAttrSupervisor = 0x20;
inline constexpr std::uint32_t kAllAttrRights = 0x2F;

// Flags of an attribute's definition.
inline constexpr std::uint32_t kAttrSingleValued = 0x01;
/// The limits bound a number's value, a text's characters or an octet string's bytes.
inline constexpr std::uint32_t kAttrSized = 0x02;
/// Only servers change it once the object exists.
inline constexpr std::uint32_t kAttrServerWritten = 0x08;
/// Only servers read and write it.
inline constexpr std::uint32_t kAttrServerOnly = 0x10;
/// Reading it takes no right.
inline constexpr std::uint32_t kAttrPublicRead = 0x80;

// Flags of a class's definition.
inline constexpr std::uint32_t kClassContainer = 0x01;
/// Objects can be made of it.
inline constexpr std::uint32_t kClassEffective = 0x02;

// Flags of a syntax's definition.
inline constexpr std::uint16_t kSyntaxString = 0x01;
inline constexpr std::uint16_t kSyntaxOrdering = 0x04;
inline constexpr std::uint16_t kSyntaxEquality = 0x08;

enum class ChangeType : std::uint32_t {
    kAddAttribute = 0,     ///< The attribute must have no values yet.
    kRemoveAttribute = 1,  ///< It must have some.
    kAddValue = 2,         ///< The values must be new.
    kRemoveValue = 3,      ///< They must be there.
    kOverwriteValue =
        5,  ///< Replaces an equal value, or the only one of a single-valued attribute.
    kClearAttribute = 6,  ///< Removes whatever values there are.
    kClearValue = 7,      ///< Removes the values if they are there.
};

enum class SearchScope : std::uint32_t { kEntry = 0, kSubordinates = 1, kSubtree = 2 };

enum class StreamAccess : std::uint32_t { kRead = 1, kWrite = 2 };
