#pragma once

#include "schema/models/model_ds_details.h"

/// A group. Its "Member" is a MemberList; each member's "Group Membership" and equivalence to the
/// group are written after the group's own request.
class QX_API ModelDSGROUP final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kGroup;

    explicit ModelDSGROUP(const NModelInit& init);

    /// The tree's root may read the new group's members. Empty after a failure, which has been
    /// reported.
    static Use<ModelDSGROUP> AddObject(std::string_view container, std::string_view name);

private:
    void UpdatePairs() override;
    bool CheckSyntaxErrors() override;

    /// Makes the member equivalent to the group and writes the group into its memberships, or
    /// undoes both, the equivalence first.
    bool ModifyPair(std::string_view member, ChangeType change);
};
