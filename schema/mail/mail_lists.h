#pragma once

// The lists of the messaging service. None of them puts anything into its object's request: each
// changes all the objects and volumes concerned while the request is being built, and what it has
// done counts as read from then on. A failure is reported, and does not keep the request from
// being sent.

#include "schema/lists/dist_list.h"
#include "schema/values/simple_values.h"

/// An object's "Mailbox Location" if it is single-valued, and else a messaging server's "User".
/// The first also takes care of the list of "Mailbox ID", which must stand before it in the table.
class QX_API MBLocList : public DistList {
public:
    using DistList::DistList;
    DsResult UpdateAttrVals(Buf_T& request) override;

private:
    void MoveMailbox();
    void ChangeUsers();
};

/// An object's "Mailbox ID". While its "Mailbox Location" changes, that list writes the ID that the
/// new mailbox has; else it is written as any text.
class QX_API MailboxIdList : public ListOf<CiStr, Syntax::kCaseIgnoreString> {
public:
    using ListOf::ListOf;
    /// Takes the ID to be what the directory holds.
    void Stored(const std::string& id);

private:
    DsResult PutDifferences(Buf_T& request) const override;
};

/// A messaging server's "Message Routing Group", or a routing group's "Member".
class QX_API MSPipeList : public DistList {
public:
    using DistList::DistList;
    DsResult UpdateAttrVals(Buf_T& request) override;
};

/// A messaging server's "Postmaster".
class QX_API PMasterList : public DistList {
public:
    using DistList::DistList;
    DsResult UpdateAttrVals(Buf_T& request) override;
};

/// A routing group's "Owner".
class QX_API PMGList : public DistList {
public:
    using DistList::DistList;
    DsResult UpdateAttrVals(Buf_T& request) override;
};
