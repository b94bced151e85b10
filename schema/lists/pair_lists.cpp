#include "schema/lists/pair_lists.h"

#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "resources/schema/model_strings.h"
#include "schema/models/model_ds_details.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

constexpr std::string_view kAcl = "ACL";
constexpr std::string_view kSecurityEquals = "Security Equals";

enum Location {
    kOtherSide = 1711,
    kAdding = 1713,
    kDeleting = 1715,
    kAddEquivalence = 1718,
    kRemoveEquivalence = 1719,
    kOwnGroup = 1721,
    kOwnRole = 1723,
};

/// A failure to learn who the user is shows `location`, and one to learn the rights the next.
bool UserMayModify(std::string_view object, std::string_view attribute, int location = kOtherSide) {
    const ContextHandle context = NModelDS::context;
    std::string user;
    if (!Check(QXDSWhoAmI(context, user), location, str::kOperationMayFail)) return false;
    std::uint32_t rights = 0;
    const DsResult result = QXDSGetEffectiveRights(context, user, object, attribute, rights);
    return Check(result, location + 1, str::kOperationMayFail) && AttrList::CanModify(rights);
}

}  // namespace

bool PairList::CanModify() const {
    return AttrList::CanModify() && (!partner || partner->CanModify());
}

bool PairList::CanModify(std::string_view other, std::string_view attribute) const {
    return UserMayModify(other, attribute);
}

bool PairList::CanAdd(std::string_view other) const {
    return UserMayModify(other, kAcl, kAdding);
}

bool PairList::CanDelete(std::string_view other) const {
    return AttrList::CanModify() || UserMayModify(other, kAcl, kDeleting);
}

bool PairList::AddPair(std::string_view other) {
    if (!Add(other)) return false;
    if (partner && !partner->GetIndex(other)) partner->Add(other);
    return true;
}

bool PairList::DeletePair(std::string_view other) {
    if (!DeleteAttr(other)) return false;
    if (partner) partner->DeleteAttr(other);
    return true;
}

bool PairList::DeletePair(std::size_t index) {
    return index < Count() && DeletePair(GetString(index));
}

bool GroupList::CanModify(std::string_view group) const {
    return AttrList::CanModify() && UserMayModify(group, "Member");
}

bool SecurityList::CanModify(std::string_view other) const {
    return AttrList::CanModify() && UserMayModify(other, kAcl);
}

DsResult SecurityList::UpdateAttrVals(Buf_T&) {
    WritePairs([this](const std::string& other, ChangeType change) {
        const bool adds = change == ChangeType::kOverwriteValue;
        return Check(DSModifySecurityEquiv(Model().ObjectName(), other, change),
                     adds ? kAddEquivalence : kRemoveEquivalence, str::kOperationMayFail);
    });
    return kSuccess;
}

bool MemberList::CanModify() const {
    return AttrList::CanModify() && UserMayModify(Model().ObjectName(), kAcl, kOwnGroup);
}

bool MemberList::CanModify(std::string_view user) const {
    return AttrList::CanModify() && UserMayModify(user, "Group Membership") &&
           UserMayModify(user, kSecurityEquals);
}

bool RoleList::CanModify() const {
    return AttrList::CanModify() && UserMayModify(Model().ObjectName(), kAcl, kOwnRole);
}

bool RoleList::CanModify(std::string_view occupant) const {
    return AttrList::CanModify() && UserMayModify(occupant, kSecurityEquals);
}
