#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What is to become of an entry when its list is saved.
enum : std::uint8_t { DIRTY_ADDED = 1, DIRTY_DELETED = 2, DIRTY_CHANGED = 4 };

/// One value of an object's "ACL": the rights of one trustee to the object or to a property.
struct ZRTACLInfo {
    std::string objectName{};
    std::string trusteeName{};
    std::string protectedAttribute{};
    /// As last read from the directory.
    std::uint32_t oldPrivileges = 0;
    std::uint32_t newPrivileges = 0;
    std::uint8_t dirty = 0;
};

using AclList = std::vector<ZRTACLInfo>;
