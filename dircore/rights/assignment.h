#pragma once

#include <optional>
#include <string_view>

#include "dircore/rights/acl_info.h"

namespace qxdirkit {

/// The rights of one trustee to one object, while they are edited. An inherited rights filter is
/// the assignment of kInheritanceMaskName.
class Assignment {
public:
    Assignment(std::string_view object, std::string_view trustee)
        : object(object), trustee(trustee) {}

    const std::string& Object() const { return object; }
    const std::string& Trustee() const { return trustee; }
    /// One for each attribute, including those that wait to be removed.
    const AclList& Entries() const { return entries; }

    /// As they will be once saved; none without an entry.
    std::optional<std::uint32_t> Rights(std::string_view attribute) const;
    bool HasSupervisor() const;
    /// Whether no entry will be left.
    bool IsEmpty() const;

    void SetRights(std::string_view attribute, std::uint32_t rights);
    void Clear(std::string_view attribute);
    void ClearAll();

    /// Takes note of what the directory holds for the attribute, in place of any edit.
    void SetStored(std::string_view attribute, std::optional<std::uint32_t> rights);

private:
    std::string object;
    std::string trustee;
    AclList entries;
};

}  // namespace qxdirkit
