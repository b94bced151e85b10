/*
 * Collects a filter token by token, stores it in a request buffer and runs a search with it. The
 * buffer holds tokens, not a tree, so the expression is parsed when it ends, when it is put and
 * again when the search begins. SearchAnswer keeps the search position and the unsent attributes
 * of one object between replies, and goes on from both each time it is called.
 */
#include "client/qxnet/search.h"

#include "client/qxnet/internal/answer.h"
#include "client/qxnet/internal/filter_parser.h"
#include "client/qxnet/internal/object_report.h"
#include "client/qxnet/internal/settling.h"
#include "network/directory/search.h"

using namespace qxnet;
using network::Directory;
using network::Filter;

namespace {

// Works from the operands up. A node whose attribute is unknown keeps its value as written; in the
// others the names are completed as the attribute's syntax requires.
void CompleteNames(Filter& filter, const ContextState& state) {
    for (Filter& operand : filter.operands) CompleteNames(operand, state);
    if (const network::AttributeDefinition* attribute = network::FindAttribute(filter.attribute)) {
        filter.value = state.ToFullNames(std::move(filter.value), attribute->syntax);
    }
}

// Names are completed in the context of the search, not that of QXDSPutFilter, which stores the
// tokens as they are.
Filter FilterIn(const Buf_T& request, const ContextState& state) {
    std::vector<FilterCursor::Item> tokens;
    for (const Item& item : Message::Of(request, DsOperation::kSearchFilter).Items()) {
        Require(std::holds_alternative<FilterCursor::Item>(item), kErrInvalidFilter);
        tokens.push_back(std::get<FilterCursor::Item>(item));
    }
    Filter filter = ParseFilter(tokens);
    CompleteNames(filter, state);
    return filter;
}

class SearchAnswer {
public:
    SearchAnswer(network::Search search, AttributeRequest request)
        : search(std::move(search)), request(std::move(request)) {}

    bool operator()(const Directory& directory, const ContextState& state, Message& reply) {
        // An object left over from the last reply comes first; if it does not end in this reply
        // either, the search must not move on.
        if (!rest.IsEmpty() && (!PutObject(reply) || !rest.IsEmpty())) return false;
        // Returns false for an entry that was not taken, and true for one that is in the reply or
        // is held in object and rest for the next.
        const auto put = [&](const network::Entry& entry, const network::Name& name,
                             const network::Rights& rights) {
            if (!rest.IsEmpty()) return false;
            object = {state.Spell(name), Describe(directory, state, entry)};
            if (request.all || !request.names.empty()) {
                rest = AttributeReport(directory, state, entry, request, &rights);
            }
            if (rest.IsEmpty()) return PutObject(reply);

            // Only an object that no reply could hold is split.
            const bool fits = reply.HasRoom(WireSize(object) + rest.Size());
            if (fits || reply.recordCount == 0) PutObject(reply);
            return true;
        };
        return search.Continue(directory, put) && rest.IsEmpty();
    }

private:
    bool PutObject(Message& reply) {
        // The object goes in before its attributes, so its count is filled in by index once known:
        // if 3 of 5 attributes fit, it says 3 and the other 2 stay in rest.
        const std::size_t index = reply.Items().size();
        if (!reply.Append(object)) return false;
        const std::uint32_t count = rest.MoveInto(reply);
        // Repeating an object without any of its remaining attributes would make no progress and
        // could go on for ever, so it is refused.
        Require(count > 0 || rest.IsEmpty(), kErrInsufficientBuffer);
        reply.At<ObjectItem>(index).attributeCount = count;
        ++reply.recordCount;
        return true;
    }

    network::Search search;
    AttributeRequest request;
    /// The object found last, and those of its attributes that are still to be sent.
    ObjectItem object;
    AttributeReport rest;
};

}  // namespace

DsResult QXDSAllocFilter(FilterCursor& cursor) {
    return LocalCall(__func__, [&] { cursor.items.clear(); });
}

DsResult QXDSAddFilterToken(FilterCursor& cursor, FilterToken token, DsValue value, Syntax syntax) {
    return LocalCall(__func__, [&] {
        cursor.items.push_back({token, std::move(value), syntax});
        // Parsed only to refuse a malformed expression; the tokens stay in the cursor either way.
        if (token == FilterToken::kEnd) ParseFilter(cursor.items);
    });
}

DsResult QXDSPutFilter(ContextHandle context, Buf_T& request, FilterCursor& cursor) {
    // Emptied before the call, so the cursor is spent even when the filter is refused or does not
    // fit.
    const std::vector<FilterCursor::Item> tokens = std::exchange(cursor.items, {});
    return LocalCall(__func__, context, [&](const ContextState&) {
        ParseFilter(tokens);
        Message& message = Message::Of(request, DsOperation::kSearchFilter);
        Require(message.AppendAll({tokens.begin(), tokens.end()}), kErrBufferFull);
    });
}

DsResult QXDSSearch(ContextHandle context, std::string_view base, SearchScope scope,
                    bool searchAliases, const Buf_T& filter, InfoType infoType, bool allAttributes,
                    const Buf_T* names, IterationHandle& iteration, Buf_T& reply) {
    // Every reply goes on from where the last stopped, and tells which found objects are roots of
    // partitions as the first did.
    SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    const auto start = [&](const Directory& directory, const ContextState& state) -> Answer {
        const auto aliases = searchAliases ? network::Aliases::kFollow : network::Aliases::kKeep;
        return SearchAnswer(
            {state.Resolve(directory, base).id, scope, aliases, FilterIn(filter, state)},
            {infoType, allAttributes,
             RequestedNames(allAttributes ? nullptr : names, DsOperation::kSearch)});
    };
    return IteratedCall(__func__, context, DsOperation::kSearch, iteration, reply, start);
}
