/*
 * Works out what a subject may do with an object by starting at the root and folding in the ACL of
 * each object on the way down. The subject is first widened to a list of trustees, those whose
 * rights it has; Enter then updates what each trustee holds, and the answers are the union over
 * all of them. Directory keeps finished results by subject and object, while ObjectRights takes a
 * single step down from a container whose rights are known.
 */
#include "network/directory/rights.h"

#include <algorithm>
#include <ranges>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/directory/stored_value.h"
#include "network/directory/value_codec.h"
#include "network/store/kept_answers.h"
#include "network/store/store.h"

namespace network {
namespace {

/// Enough for the few objects that the calls of one window ask about again and again.
constexpr std::size_t kRightsKept = 64;

/// By subject and object.
struct KeptRights : KeptAnswers<KeptRights, std::pair<EntryId, EntryId>, Rights, kRightsKept> {};

}  // namespace

Rights::Rights(const Directory& directory, EntryId subject, EntryId object)
    : directory(&directory), isSystem(subject == kSystemId) {
    // The system subject needs no trustees, because ToEntry grants it all entry rights without
    // looking at them.
    if (isSystem) return;
    for (const EntryId id : directory.SecurityEquivalents(subject)) trustees.push_back({id});
    const std::vector<EntryId> lineage = directory.Lineage(object);
    for (const EntryId id : lineage | std::views::reverse) Enter(id);
}

// The Supervisor entry right grants every attribute right. To a subordinate whose ACL neither
// grants nor filters entry rights, it passes as it is, so such a one's rights answer every question
// as the container's do, and its ACL need not be read.
const Rights& ObjectRights::Get() {
    if (rights) return *rights;
    if (container && !hasOwnEntryRights && (container->ToEntry() & kEntrySupervisor)) {
        rights = container;
    } else {
        own = container ? container->Below(object)
                        : Rights(directory, directory.GetCaller().id, object);
        rights = &*own;
    }
    return *rights;
}

Rights Rights::Below(EntryId subordinate) const {
    Rights below = *this;
    if (!isSystem) below.Enter(subordinate);
    return below;
}

// A trustee's assignment replaces what that trustee inherits; filters stop only what is inherited.
void Rights::Enter(EntryId object) {
    // Only the current object's ACL values are held, so a right to one named attribute does not
    // pass down. What passes down is each trustee's entryRights and attributeRights.
    assignments.clear();
    Query row = directory->GetStore().Select(
        "SELECT reference, data FROM attribute_values WHERE entry = ? AND attribute = 'ACL'",
        object);
    while (row.Next()) {
        const auto id = row.Get<EntryId>(0);
        if (id != kInheritanceMaskId && !std::ranges::count(trustees, id, &Trustee::id)) continue;
        auto acl = std::get<Object_ACL_T>(DecodeValue(row.Text(1), Syntax::kObjectAcl));
        assignments.push_back({id, std::move(acl.attribute), acl.rights});
    }

    for (Trustee& trustee : trustees) {
        const Assignment* toEntry = Find(trustee.id, kEntryRightsName);
        const Assignment* toAll = Find(trustee.id, kAllAttributesName);
        // If Browse and Supervisor are inherited and the filter here lets only Browse through,
        // Browse remains. An assignment of 0 here leaves the trustee nothing, whatever it
        // inherited.
        trustee.entryRights =
            toEntry ? toEntry->rights : trustee.entryRights & Filter(kEntryRightsName);
        trustee.attributeRights =
            toAll ? toAll->rights : trustee.attributeRights & Filter(kAllAttributesName);
        trustee.assignedHere = toAll != nullptr;
    }
}

const Rights::Assignment* Rights::Find(EntryId trustee, std::string_view attribute) const {
    for (const Assignment& assignment : assignments) {
        if (assignment.trustee == trustee && assignment.attribute == attribute) return &assignment;
    }
    return nullptr;
}

std::uint32_t Rights::Filter(std::string_view attribute) const {
    const Assignment* filter = Find(kInheritanceMaskId, attribute);
    // Without a filter nothing is held back, whereas a filter of 0 stops all that is inherited.
    return filter ? filter->rights : ~0U;
}

std::uint32_t Rights::ToEntry() const {
    std::uint32_t rights = 0;
    for (const Trustee& trustee : trustees) rights |= trustee.entryRights;
    return isSystem || (rights & kEntrySupervisor) ? kAllEntryRights : rights & kAllEntryRights;
}

std::uint32_t Rights::ToAttribute(std::string_view attribute) const {
    if (ToEntry() & kEntrySupervisor) return kAllAttrRights;
    std::uint32_t rights = 0;
    for (const Trustee& trustee : trustees) {
        // An assignment for the named attribute outranks the trustee's rights to all attributes,
        // even when it grants less.
        if (const Assignment* own = Find(trustee.id, attribute)) {
            rights |= own->rights;
        } else {
            // Suppose a trustee inherits Read and Write to all attributes and a filter here passes
            // only Read for this one: Read is left. Had the two been assigned at this object, the
            // filter would not apply and both would stay.
            rights |= trustee.attributeRights & (trustee.assignedHere ? ~0U : Filter(attribute));
        }
    }
    if (rights & kAttrSupervisor) return kAllAttrRights;
    if (rights & kAttrRead) rights |= kAttrCompare;
    if (rights & kAttrWrite) rights |= kAttrSelf;
    return rights & kAllAttrRights;
}

bool Rights::MaySee(const AttributeDefinition& attribute, std::uint32_t right) const {
    // Tested before any rights, so not even Supervisor opens a server-only attribute such as
    // Private Key.
    if (attribute.flags & kAttrServerOnly) return isSystem;
    if (attribute.flags & kAttrPublicRead) return true;
    if (attribute.name == kObjectClass && (ToEntry() & kEntryBrowse)) return true;
    return ToAttribute(attribute.name) & right;
}

std::vector<EntryId> Directory::SecurityEquivalents(EntryId subject) const {
    std::vector<EntryId> equivalents = Lineage(subject);
    // Only the subject's own list is followed, not the lists of those it names.
    for (const EntryId id : References(subject, kSecurityEquals)) {
        if (!std::ranges::count(equivalents, id)) equivalents.push_back(id);
    }
    equivalents.push_back(kPublicId);
    return equivalents;
}

Rights Directory::RightsOf(EntryId subject, EntryId object) const {
    Rights rights = KeptRights::Find(store, std::pair{subject, object},
                                     [&] { return Rights(*this, subject, object); });
    // Another directory of the same store may have worked them out.
    rights.directory = this;
    return rights;
}

std::uint32_t Directory::EffectiveRights(EntryId subject, EntryId object,
                                         std::string_view what) const {
    const std::optional<std::string_view> name = ProtectedName(what);
    Require(name.has_value(), kErrNoSuchAttribute);
    const Rights rights = RightsOf(subject, object);
    return name == kEntryRightsName ? rights.ToEntry() : rights.ToAttribute(*name);
}

void Directory::RequireRights(EntryId object, std::string_view what, std::uint32_t rights) const {
    // All the bits asked for must be present, not just one of them.
    Require((EffectiveRights(caller.id, object, what) & rights) == rights, kErrNoAccess);
}

}  // namespace network
