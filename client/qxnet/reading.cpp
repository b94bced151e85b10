// The calls of objects.h that read and list.

#include <limits>

#include "client/qxnet/internal/answer.h"
#include "client/qxnet/internal/object_report.h"
#include "client/qxnet/internal/settling.h"
#include "client/qxnet/objects.h"
#include "network/directory/listing.h"
#include "network/directory/rights.h"

using namespace qxnet;
using network::Directory;
using network::Entry;
using network::Listing;

namespace {

/// The largest buffer that a request can name.
constexpr std::size_t kLargestBufferSize = 64512;

// The container's name is turned into an ID once, when the listing is made; later replies go by
// that ID and need no name.
Listing ListingOf(const Directory& directory, const ContextState& state, std::string_view container,
                  std::string_view className, std::string_view pattern) {
    return Listing(directory.Get(state.Parse(container)).id, className, pattern);
}

Answer AnswerWithObjects(Listing listing) {
    // The answer owns the listing and with it the place reached, which must outlast a single
    // reply. Directory and state are parameters instead, since each reply is made in a call of its
    // own.
    return [listing = std::move(listing)](const Directory& directory, const ContextState& state,
                                          Message& reply) mutable {
        return listing.Continue(directory, [&](const Entry& entry, network::ObjectRights&) {
            // Only the object's own part of the name is stored. An object that does not fit adds 0
            // to the count, and the false returned stops the listing for this reply.
            const bool fits = reply.Append(ObjectItem{network::PartText(entry.name, state.Form()),
                                                      Describe(directory, state, entry)});
            reply.recordCount += fits;
            return fits;
        });
    };
}

// `call` carries the public function's name, since __func__ in here would be "List" for both
// callers.
DsResult List(std::string_view call, ContextHandle context, std::string_view container,
              std::string_view className, std::string_view pattern, IterationHandle& iteration,
              Buf_T& reply) {
    const auto start = [&](const Directory& directory, const ContextState& state) {
        return AnswerWithObjects(ListingOf(directory, state, container, className, pattern));
    };
    return IteratedCall(call, context, DsOperation::kList, iteration, reply, start);
}

/// The object and the user's rights to it. What the user may not browse does not exist for the
/// user, unless it is the user or the root.
std::pair<Entry, network::Rights> Visible(const Directory& directory, const ContextState& state,
                                          std::string_view object) {
    Entry entry = state.Resolve(directory, object);
    const network::EntryId caller = directory.GetCaller().id;
    network::Rights rights = directory.RightsOf(caller, entry.id);
    // A hidden object gets the same error as a missing one, so the answer does not betray that it
    // exists. The rights are returned too, which saves the reader from working them out again.
    Require(entry.id == caller || entry.id == network::kRootId || (rights.ToEntry() & kEntryBrowse),
            kErrNoSuchEntry);
    return {std::move(entry), std::move(rights)};
}

/// A read's request for the attributes.
DsResult AskFor(ContextHandle context, std::span<const std::string_view> attributes, Buf_T& names) {
    // The buffer must be set up for a read before names can be put into it. The first failure ends
    // the work, and the half-filled buffer is then not to be used.
    if (const DsResult result = QXDSInitBuf(context, DsOperation::kRead, names)) return result;
    for (const std::string_view attribute : attributes) {
        if (const DsResult result = QXDSPutAttrName(context, names, attribute)) return result;
    }
    return kSuccess;
}

/// The values that the report holds, by attribute.
AttributeValues TakeAll(AttributeReport& report) {
    // The limit is far beyond the size of a real report, so a single MoveInto takes everything and
    // no second round is needed.
    Message message(std::numeric_limits<std::size_t>::max() / 2);
    report.MoveInto(message);
    AttributeValues values;
    // Points into the map, which is sound because std::map does not move its elements when others
    // are inserted. Values belong to the last attribute head before them.
    std::vector<DsValue>* attribute = nullptr;
    for (const Item& item : message.Items()) {
        if (const auto* head = std::get_if<AttributeItem>(&item)) attribute = &values[head->name];
        if (const auto* value = std::get_if<ValueItem>(&item); value && attribute) {
            attribute->push_back(value->value);
        }
    }
    return values;
}

// Expects a reply with a single attribute, as the caller asks for just one. The element is added
// before its value is fetched, so a failure leaves a blank one at the end; the caller must clear
// the values then.
DsResult TakeValues(ContextHandle context, Buf_T& reply, std::vector<DsValue>& values) {
    std::string attribute;
    std::uint32_t count = 0;
    Syntax syntax{};
    DsResult result = QXDSGetAttrName(context, reply, attribute, count, syntax);
    for (; result == kSuccess && count > 0; --count) {
        result = QXDSGetAttrVal(context, reply, syntax, &values.emplace_back());
    }
    return result;
}

}  // namespace

DsResult QXDSRead(ContextHandle context, std::string_view object, InfoType infoType,
                  bool allAttributes, const Buf_T* names, IterationHandle& iteration,
                  Buf_T* reply) {
    // Runs for each reply and for the mere test as well, before the directory is read.
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    // The test goes through Visible like a real read, so an object that the user may not browse
    // counts as missing here too. The iteration is left untouched.
    if (!reply) {
        const auto test = [&](const Directory& directory, const ContextState& state) {
            Visible(directory, state, object);
        };
        return DirectoryCall(__func__, context, Access::kRead, test);
    }
    const auto start = [&](const Directory& directory, const ContextState& state) -> Answer {
        const AttributeRequest request{
            infoType, allAttributes,
            RequestedNames(allAttributes ? nullptr : names, DsOperation::kRead)};
        // The object and the rights are looked up when the iteration starts; the report made from
        // them then feeds the later replies.
        const auto [entry, rights] = Visible(directory, state, object);
        AttributeReport report(directory, state, entry, request, &rights);
        // Naming attributes of which none can be shown is an error. Asking for all attributes
        // leaves `request.names` empty, so an object with nothing to show gives an empty reply and
        // success.
        Require(!report.IsEmpty() || request.names.empty(), kErrNoSuchAttribute);
        return [report = std::move(report)](const auto&, const auto&, Message& message) mutable {
            // MoveInto takes out of the report what fits, so what is left is what the next reply
            // begins with. The iteration is done once nothing is left.
            message.recordCount = report.MoveInto(message);
            return report.IsEmpty();
        };
    };
    return IteratedCall(__func__, context, DsOperation::kRead, iteration, *reply, start);
}

DsResult ReadAttributeValues(ContextHandle context, std::string_view object,
                             std::string_view attribute, std::vector<DsValue>& values) {
    values.clear();
    Buf_T names;
    Buf_T reply(kLargestBufferSize);
    if (const DsResult result = AskFor(context, std::span(&attribute, 1), names)) return result;

    DsIteration iteration(context, DsOperation::kRead);
    DsResult result = kSuccess;
    // Each round appends to the same vector. Values spread over replies of 40, 40 and 5 end up as
    // 85 in their order.
    do {
        result = QXDSRead(context, object, InfoType::kValues, false, &names, iteration, &reply);
        if (result == kSuccess) result = TakeValues(context, reply, values);
    } while (result == kSuccess && iteration.HasMore());
    // All or nothing: what earlier replies brought, and a blank element from a failed fetch, must
    // not pass for the full set.
    if (result != kSuccess) values.clear();
    return result;
}

DsResult ReadAttributeValues(ContextHandle context, std::string_view object,
                             std::span<const std::string_view> attributes,
                             AttributeValues& values) {
    values.clear();
    Buf_T names;
    Buf_T reply(kLargestBufferSize);
    if (const DsResult result = AskFor(context, attributes, names)) return result;
    DsIteration iteration(context, DsOperation::kRead);
    DsResult result = kSuccess;
    do {
        result = QXDSRead(context, object, InfoType::kValues, false, &names, iteration, &reply);
        std::uint32_t count = 0;
        if (result == kSuccess) result = QXDSGetAttrCount(context, reply, count);
        for (; result == kSuccess && count > 0; --count) {
            std::string attribute;
            std::uint32_t valueCount = 0;
            Syntax syntax{};
            result = QXDSGetAttrName(context, reply, attribute, valueCount, syntax);
            // Looked up by name in each reply, so an attribute that continues finds its vector
            // again: 5 values and then 3 more make 8 under one key.
            std::vector<DsValue>& read = values[attribute];
            for (; result == kSuccess && valueCount > 0; --valueCount) {
                result = QXDSGetAttrVal(context, reply, syntax, &read.emplace_back());
            }
        }
    } while (result == kSuccess && iteration.HasMore());
    // None of the attributes being there is no failure here; the caller gets an empty map. The
    // overload for a single attribute does report kErrNoSuchAttribute.
    if (result == kErrNoSuchAttribute) result = kSuccess;
    if (result != kSuccess) values.clear();
    return result;
}

DsResult ReadAttributeValues(ContextHandle context, std::span<const std::string> objects,
                             std::span<const std::string_view> attributes,
                             std::vector<ObjectValues>& read) {
    // Drops old contents and gives each object its place, so `read[index]` is valid below and an
    // object without a refusal keeps kSuccess.
    read.assign(objects.size(), {});
    if (objects.empty()) return kSuccess;
    Buf_T names;
    if (const DsResult result = AskFor(context, attributes, names)) return result;
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    const auto readAll = [&](const Directory& directory, const ContextState& state) {
        // The request is the same for all objects, so the names are unpacked once, before the
        // loop.
        const AttributeRequest request{InfoType::kValues, false,
                                       RequestedNames(&names, DsOperation::kRead)};
        for (std::size_t index = 0; index < objects.size(); ++index) {
            // The try stands inside the loop so that a refusal costs only its own object and the
            // next is still read. Other exceptions leave the loop and fail the call.
            try {
                const auto [entry, rights] = Visible(directory, state, objects[index]);
                AttributeReport report(directory, state, entry, request, &rights);
                // An empty report is not refused here, unlike in QXDSRead: an object with none of
                // the attributes gets kSuccess and an empty map.
                read[index].values = TakeAll(report);
            } catch (const network::Refusal& refusal) {
                read[index].result = ToDsResult(refusal.Code());
            }
        }
    };
    const DsResult result = DirectoryCall(__func__, context, Access::kRead, readAll);
    if (result == kSuccess) return kSuccess;
    // Overwrites objects that had already been read, so no values remain beside a failed call.
    for (ObjectValues& object : read) object = {result, {}};
    return result;
}

DsResult QXDSReadObjectInfo(ContextHandle context, std::string_view object, std::string* storedName,
                            DsObjectInfo* info) {
    // The description tells whether the object is a partition's root.
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    const auto read = [&](const Directory& directory, const ContextState& state) {
        // Done before either output is written, so a refusal leaves both unchanged, and `object`
        // may view the string that `storedName` points to.
        const Entry entry = Visible(directory, state, object).first;
        if (info) *info = Describe(directory, state, entry);
        if (storedName) *storedName = state.Spell(directory.NameOf(entry.id));
    };
    return DirectoryCall(__func__, context, Access::kRead, read);
}

// Each reply settles, not only the first: a later one reads on in the store, and must tell the
// roots of partitions as the first did.
DsResult QXDSList(ContextHandle context, std::string_view container, IterationHandle& iteration,
                  Buf_T& reply) {
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    return List(__func__, context, container, {}, {}, iteration, reply);
}

DsResult QXDSListByClassAndName(ContextHandle context, std::string_view container,
                                std::string_view className, std::string_view pattern,
                                IterationHandle& iteration, Buf_T& reply) {
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    return List(__func__, context, container, className, pattern, iteration, reply);
}

DsResult QXDSGetCountByClassAndName(ContextHandle context, std::string_view container,
                                    std::string_view className, std::string_view pattern,
                                    std::uint32_t& count) {
    const auto countAll = [&](const Directory& directory, const ContextState& state) {
        Listing listing = ListingOf(directory, state, container, className, pattern);
        // Set only after the listing has been made, so a container that cannot be found leaves the
        // caller's count alone.
        count = 0;
        listing.Continue(directory, [&](const Entry&, network::ObjectRights&) {
            ++count;
            // Never stops the listing, so one Continue runs through all matches; no reply buffer
            // limits it.
            return true;
        });
    };
    return DirectoryCall(__func__, context, Access::kRead, countAll);
}

DsResult QXDSGetPartitionRoot(ContextHandle context, std::string_view object, std::string& root) {
    // A split or join that is due can change which root the object belongs to, so it is finished
    // before the lookup.
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    const auto find = [&](const Directory& directory, const ContextState& state) {
        const Entry entry = state.Resolve(directory, object);
        // PartitionOf gives the root as an ID, which still has to be named and then spelled as the
        // context asks.
        root = state.Spell(directory.NameOf(directory.PartitionOf(entry.id)));
    };
    return DirectoryCall(__func__, context, Access::kRead, find);
}
