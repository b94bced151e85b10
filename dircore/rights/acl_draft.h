#pragma once

#include <map>

#include "client/qxnet/context.h"
#include "dircore/rights/assignment.h"

namespace qxdirkit {

/// The assignments that a dialog edits, of any number of objects. One that the user has deleted
/// stays here, empty, so that its removal is written. Case does not matter in names.
class AclDraft {
public:
    /// Made empty if it is not known yet. It keeps its address.
    Assignment& Of(std::string_view object, std::string_view trustee);
    /// Takes in an entry that was read from the directory, and answers its assignment.
    Assignment& Load(const ZRTACLInfo& stored);

    /// Each object stands before its containers, from which the user's own rights may come.
    std::vector<std::string> ChangedObjects() const;
    AclList Changes(std::string_view object) const;

    /// What has been written is no longer a change, even if the rest fails.
    DsResult Save(ContextHandle context, std::string_view object, std::string_view user);

private:
    /// By object and trustee.
    std::map<std::pair<std::string, std::string>, Assignment> assignments;
};

}  // namespace qxdirkit
