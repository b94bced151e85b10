/*
 * Turns a directory object's ACL values into ZRTACLInfo entries and sends edited entries back as
 * changes to single attribute values. ReadAcl reads one object and SearchAcls a container, and
 * both build entries whose old and new privileges agree, so that they start out unedited. WriteAcl
 * takes entries after editing, packs them into modify requests and sends these one after another.
 * NModelDS wraps the reading and the writing for its own object, and passes on only entries that
 * are dirty.
 */
#include "dircore/rights/acl_storage.h"

#include <algorithm>
#include <iterator>

#include "client/qxnet/search.h"
#include "dircore/model_ds.h"
#include "framework/spinning_cursor.h"
#include "platform/system/text.h"

namespace qxdirkit {
namespace {

constexpr char kAnyAttribute[] = "*";

// The old rights must stay as they were read, since PutEntry later names them to remove the value.
// Editing changes the new rights alone.
ZRTACLInfo StoredEntry(std::string_view object, Object_ACL_T value) {
    return {.objectName = NameOrRoot(object),
            .trusteeName = std::move(value.trustee),
            .protectedAttribute = std::move(value.attribute),
            .oldPrivileges = value.rights,
            .newPrivileges = value.rights};
}

// A put holds two parts, the kind of change and then the value it applies to. If the first fails,
// the value is not put.
DsResult PutValue(ContextHandle context, Buf_T& request, ChangeType type, const ZRTACLInfo& entry,
                  std::uint32_t rights) {
    if (const DsResult result = QXDSPutChange(context, request, type, kAclAttribute)) return result;
    return QXDSPutAttrVal(context, request, Syntax::kObjectAcl,
                          Object_ACL_T{entry.protectedAttribute, entry.trusteeName, rights});
}

// A removal names the rights as they were read, so it fails if somebody else has changed them.
DsResult PutEntry(ContextHandle context, Buf_T& request, const ZRTACLInfo& entry) {
    // The flags are tested as bits, and deletion wins. An added entry skips the removal, a deleted
    // one stops after it, and any other does both.
    const bool deleted = entry.dirty & DIRTY_DELETED;
    if (deleted || !(entry.dirty & DIRTY_ADDED)) {
        // One ACL value holds attribute, trustee and rights together, so rights cannot be altered
        // in place. A change from 1 to 3 removes the value with 1, then adds the value with 3.
        const DsResult result =
            PutValue(context, request, ChangeType::kRemoveValue, entry, entry.oldPrivileges);
        if (result || deleted) return result;
    }
    return PutValue(context, request, ChangeType::kAddValue, entry, entry.newPrivileges);
}

/// Makes a request of as many entries as fit, and shortens `entries` to those.
DsResult FillRequest(ContextHandle context, Buf_T& request, std::span<const ZRTACLInfo>& entries) {
    DsResult result = QXDSInitBuf(context, DsOperation::kModifyObject, request);
    for (std::size_t count = 0; !result && count < entries.size(); ++count) {
        result = PutEntry(context, request, entries[count]);
        // Overflow on the very first entry is returned as an error. Shortening to no entries
        // instead would give WriteAcl an empty batch, and its loop would never advance.
        if (count > 0 && (result == kErrBufferFull || result == kErrInsufficientBuffer)) {
            // Half of that entry may be in the request already, and a put cannot be taken back.
            entries = entries.first(count);
            // The buffer is initialized again and filled with only the entries that fitted. If the
            // eighth of ten overflows, count is 7 and the new request holds the first seven.
            return FillRequest(context, request, entries);
        }
    }
    return result;
}

DsResult PutTrusteeFilter(ContextHandle context, Buf_T& filter, std::string_view trustee) {
    // The tokens read as "ACL approximately equals this value", where the value names the trustee
    // and any attribute. TakeFoundObject still compares the trustee of each value, as a found
    // object returns its other ACL values too.
    const FilterCursor::Item tokens[] = {
        {FilterToken::kAttribute, std::string(kAclAttribute), Syntax::kObjectAcl},
        {FilterToken::kApproximate, {}, Syntax::kUnknown},
        {FilterToken::kValue, Object_ACL_T{kAnyAttribute, std::string(trustee)},
         Syntax::kObjectAcl},
        {FilterToken::kEnd, {}, Syntax::kUnknown},
    };
    FilterCursor cursor;
    DsResult result = QXDSInitBuf(context, DsOperation::kSearchFilter, filter);
    for (const auto& [token, value, syntax] : tokens) {
        // After a failure the remaining tokens are skipped, and the first error is the one
        // returned.
        if (!result) result = QXDSAddFilterToken(cursor, token, value, syntax);
    }
    return result ? result : QXDSPutFilter(context, filter, cursor);
}

DsResult TakeFoundObject(ContextHandle context, Buf_T& reply, std::string_view trustee,
                         AclList& entries) {
    std::string object;
    std::uint32_t attributeCount = 0;
    DsObjectInfo info;
    DsResult result = QXDSGetObjectName(context, reply, object, attributeCount, info);
    // An object that came without the attribute is no error; it adds nothing and the search goes
    // on.
    if (result || attributeCount == 0) return result;

    std::string attribute;
    std::uint32_t valueCount = 0;
    Syntax syntax{};
    result = QXDSGetAttrName(context, reply, attribute, valueCount, syntax);
    for (; !result && valueCount > 0; --valueCount) {
        Object_ACL_T value;
        // The reply is read in sequence, so values of other trustees must be fetched as well
        // before they are dropped. Otherwise the next object would be read from the wrong place.
        result = QXDSGetAttrVal(context, reply, Syntax::kObjectAcl, value);
        if (!result && EqualsIgnoringCase(value.trustee, trustee)) {
            entries.push_back(StoredEntry(object, std::move(value)));
        }
    }
    return result;
}

}  // namespace

DsResult ReadAcl(ContextHandle context, std::string_view object, AclList& entries) {
    std::vector<DsValue> values;
    const DsResult result = ReadAttributeValues(context, NameOrRoot(object), kAclAttribute, values);
    // A missing attribute means an empty ACL and counts as success. Other errors return before the
    // list is cleared, so the caller keeps its earlier entries.
    if (result && result != kErrNoSuchAttribute) return result;

    entries.clear();
    for (DsValue& value : values) {
        entries.push_back(StoredEntry(object, std::get<Object_ACL_T>(std::move(value))));
    }
    return kSuccess;
}

DsResult WriteAcl(ContextHandle context, std::string_view object,
                  std::span<const ZRTACLInfo> changes, std::size_t& written) {
    Buf_T request(NModelDS::maxResponse);
    // The count advances only after a request has succeeded, so on failure the entries before it
    // are stored and the rest are not. If seven of ten fit, the next batch starts at index 7.
    // Without changes nothing is sent.
    for (written = 0; written < changes.size();) {
        std::span batch = changes.subspan(written);
        DsResult result = FillRequest(context, request, batch);
        if (!result) result = QXDSModifyObject(context, NameOrRoot(object), request);
        if (result) return result;
        written += batch.size();
    }
    return kSuccess;
}

DsResult SearchAcls(ContextHandle context, std::string_view trustee, std::string_view container,
                    SearchScope scope, AclList& entries) {
    Buf_T filter;
    Buf_T names;
    DsResult result = PutTrusteeFilter(context, filter, trustee);
    if (!result) result = QXDSInitBuf(context, DsOperation::kSearch, names);
    if (!result) result = QXDSPutAttrName(context, names, kAclAttribute);
    if (result) return result;

    NSpinningCursor cursor;
    Buf_T reply;
    DsIteration iteration(context, DsOperation::kSearch);
    // Results come in several replies, and the iteration carries the position between calls.
    // Entries are appended to what the list already holds, and those found before a failure stay
    // in it.
    do {
        cursor.Spin();
        std::uint32_t count = 0;
        result = QXDSSearch(context, container, scope, /*searchAliases=*/true, filter,
                            InfoType::kValues, /*allAttributes=*/false, &names, iteration, reply);
        if (!result) result = QXDSGetObjectCount(context, reply, count);
        for (; !result && count > 0; --count) {
            result = TakeFoundObject(context, reply, trustee, entries);
        }
    } while (!result && iteration.HasMore());
    return result;
}

}  // namespace qxdirkit

int NModelDS::GetACL(AclList& entries) {
    const DsResult result = qxdirkit::ReadAcl(Context(), ObjectName(), entries);
    // The same int carries the error code on failure and the number of entries on success.
    return result ? result : static_cast<int>(entries.size());
}

DsResult NModelDS::PutACL(const AclList& entries) {
    AclList changes;
    // The member itself is the predicate, so an entry with any nonzero flag is taken, in the
    // original order.
    std::ranges::copy_if(entries, std::back_inserter(changes), &ZRTACLInfo::dirty);
    std::size_t written = 0;
    return qxdirkit::WriteAcl(Context(), ObjectName(), changes, written);
}
