#pragma once

#include "dircore/rights/assignment.h"
#include "dircore/rights/rights_dialog.h"

/// The "Inherited Rights Filter" dialog. It edits a copy, and writes nothing to the directory.
class NDlgACLMask : public NRightsDialog {
public:
    /// `userRights` are the user's to the object's ACL. Supervisor can only be filtered if the
    /// object is `supervised` by a User of its own.
    NDlgACLMask(TWindowsObject* parent, std::uint32_t userRights, qxdirkit::Assignment filter,
                bool supervised, bool container, const PropertyList& properties);

    const qxdirkit::Assignment& Filter() const { return filter; }

private:
    void SetupWindow() override;
    void Refresh() override;
    void SetACLMask(RightKind kind, std::uint32_t bit, bool passes);
    std::uint32_t PassingRights(std::string_view attribute) const;

    const bool editable;
    const bool supervised;
    const PropertyList& properties;
    qxdirkit::Assignment filter;
};
