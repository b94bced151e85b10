#pragma once

#include <optional>

#include "network/directory/entry.h"

namespace network {

class Directory;

/// What one subject may do with one object. It is worked out from the root down, so that the rights
/// to each subordinate of a container take only one more step.
class QX_API Rights {
public:
    Rights(const Directory& directory, EntryId subject, EntryId object);

    Rights Below(EntryId subordinate) const;
    /// These are also the rights to each subordinate whose own ACL has no object rights.
    std::uint32_t ToEntry() const;
    /// `attribute` is spelled as the schema does, or is kAllAttributesName.
    std::uint32_t ToAttribute(std::string_view attribute) const;

    /// For kAttrRead or kAttrCompare, taking the attribute's own flags into account.
    bool MaySee(const AttributeDefinition& attribute, std::uint32_t right) const;

private:
    friend class Directory;

    /// One of those whose rights the subject has.
    struct Trustee {
        EntryId id;
        std::uint32_t entryRights = 0;
        std::uint32_t attributeRights = 0;
        /// Whether the attribute rights were assigned at this object, where no filter stops them.
        bool assignedHere = false;
    };

    struct Assignment {
        EntryId trustee;
        std::string attribute;
        std::uint32_t rights;
    };

    void Enter(EntryId object);
    const Assignment* Find(EntryId trustee, std::string_view attribute) const;
    std::uint32_t Filter(std::string_view attribute) const;

    const Directory* directory;
    bool isSystem;
    std::vector<Trustee> trustees;
    /// The object's own ACL values for those trustees, and its filters.
    std::vector<Assignment> assignments;
};

/// The caller's rights to one object, worked out once and only when first asked for: from those
/// to its container where they are known, else from the root.
class QX_API ObjectRights {
public:
    /// To an object that was not reached through its container.
    ObjectRights(const Directory& directory, EntryId object)
        : directory(directory), object(object) {}
    /// To a subordinate of a container, knowing whether its own ACL grants or filters entry rights.
    ObjectRights(const Directory& directory, EntryId object, const Rights& container,
                 bool hasOwnEntryRights)
        : directory(directory),
          object(object),
          container(&container),
          hasOwnEntryRights(hasOwnEntryRights) {}

    /// These may be the container's, which answer alike for the object; they do not go further
    /// down.
    const Rights& Get();

private:
    const Directory& directory;
    EntryId object;
    const Rights* container = nullptr;
    bool hasOwnEntryRights = true;
    std::optional<Rights> own;
    const Rights* rights = nullptr;
};

}  // namespace network
