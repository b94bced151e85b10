#pragma once

#include "schema/lists/dist_list.h"

/// Names of objects that are kept in step with this one, so that a change takes rights to them too.
class QX_API PairList : public DistList {
public:
    using DistList::CanModify;
    using DistList::DistList;

    /// Whether this list and its partner may be modified.
    bool CanModify() const override;
    /// Whether both sides of the pair with that object may be modified.
    virtual bool CanModify(std::string_view other) const = 0;
    /// Whether the user may modify that attribute of the other object.
    bool CanModify(std::string_view other, std::string_view attribute) const;
    virtual bool CanAdd(std::string_view other) const;
    virtual bool CanDelete(std::string_view other) const;

    /// Another list of the same object, which AddPair and DeletePair change as well.
    void SetPair(AttrList* list) { partner = list; }
    bool AddPair(std::string_view other);
    bool DeletePair(std::string_view other);
    bool DeletePair(std::size_t index);

private:
    AttrList* partner = nullptr;
};

/// "Group Membership".
class QX_API GroupList : public PairList {
public:
    using PairList::CanModify;
    using PairList::PairList;
    bool CanModify() const override { return true; }
    bool CanModify(std::string_view group) const override;
};

/// "Security Equals". It changes the equivalences itself while the request is being built.
class QX_API SecurityList : public PairList {
public:
    using PairList::CanModify;
    using PairList::PairList;
    bool CanModify() const override { return true; }
    bool CanModify(std::string_view other) const override;
    DsResult UpdateAttrVals(Buf_T& request) override;
};

/// A group's "Member".
class QX_API MemberList : public PairList {
public:
    using PairList::CanModify;
    using PairList::PairList;
    bool CanModify() const override;
    bool CanModify(std::string_view user) const override;
    bool CanAdd(std::string_view) const override { return true; }
    bool CanDelete(std::string_view) const override { return true; }
};

/// "Role Occupant".
class QX_API RoleList : public PairList {
public:
    using PairList::CanModify;
    using PairList::PairList;
    bool CanModify() const override;
    bool CanModify(std::string_view occupant) const override;
};
