#pragma once

// The lists of the messaging service. None of them puts anything into its object's request: each
// changes all the objects and volumes concerned while the request is being built. A failure is
// reported, and does not keep the request from being sent.

#include "schema/lists/dist_list.h"

/// An object's "Mailbox Location" if it is single-valued, and else a messaging server's "User".
/// The first also takes care of the list of "Mailbox ID", which must stand before it in the table.
class QX_API MBLocList : public DistList {
public:
    using DistList::DistList;
    DsResult UpdateAttrVals(Buf_T& request) override;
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
