// The calls of objects.h that change the directory.

#include "client/qxnet/internal/call.h"
#include "client/qxnet/internal/message.h"
#include "client/qxnet/internal/settling.h"
#include "client/qxnet/objects.h"
#include "network/directory/stream.h"
#include "platform/system/text.h"

using namespace qxnet;
using network::Aliases;
using network::Change;
using network::Directory;
using network::Name;

namespace {

/// The attributes of a request to add an object count as additions of values.
std::vector<Change> ChangesIn(const Message& request, const ContextState& state) {
    std::vector<Change> changes;
    for (const Item& item : request.Items()) {
        if (const auto* change = std::get_if<ChangeItem>(&item)) {
            changes.push_back({change->type, change->name});
        } else if (const auto* attribute = std::get_if<NameItem>(&item)) {
            changes.push_back({ChangeType::kAddValue, attribute->name});
        } else {
            const Syntax syntax = network::AttributeNamed(changes.back().attribute).syntax;
            changes.back().values.push_back(
                state.ToFullNames(std::get<ValueItem>(item).value, syntax));
        }
    }
    if (request.lastValueRefused && changes.back().values.empty()) changes.pop_back();
    return changes;
}

network::NamePart FirstPartOf(std::string_view name) {
    const Name parsed = Name::Parse(name);
    Require(!parsed.IsRoot(), kErrIllegalName);
    return parsed.Leaf();
}

network::EntryId ObjectItself(const Directory& directory, const ContextState& state,
                              std::string_view name) {
    return directory.Get(state.Parse(name), Aliases::kKeep).id;
}

}  // namespace

DsResult QXDSAddObject(ContextHandle context, std::string_view object, const Buf_T& request) {
    const auto add = [&](Directory& directory, const ContextState& state) {
        std::string className;
        std::vector<network::Attribute> attributes;
        for (Change& change : ChangesIn(Message::Of(request, DsOperation::kAddObject), state)) {
            if (!EqualsIgnoringCase(change.attribute, network::kObjectClass)) {
                attributes.push_back({std::move(change.attribute), std::move(change.values)});
            } else if (className.empty() && !change.values.empty()) {
                Require(HasSyntax(change.values.front(), Syntax::kClassName), kErrSyntaxViolation);
                className = std::get<std::string>(change.values.front());
            }
        }
        Require(!className.empty(), kErrMissingMandatory);
        directory.Add(state.Parse(object), className, std::move(attributes));
    };
    return DirectoryCall(__func__, context, Access::kWrite, add);
}

DsResult QXDSModifyObject(ContextHandle context, std::string_view object, const Buf_T& request) {
    const auto modify = [&](Directory& directory, const ContextState& state) {
        const network::EntryId id = state.Resolve(directory, object).id;
        directory.Modify(id, ChangesIn(Message::Of(request, DsOperation::kModifyObject), state));
    };
    return DirectoryCall(__func__, context, Access::kWrite, modify);
}

DsResult QXDSModifyRDN(ContextHandle context, std::string_view object, std::string_view newName,
                       bool deleteOldName) {
    const auto rename = [&](Directory& directory, const ContextState& state) {
        directory.Rename(ObjectItself(directory, state, object), FirstPartOf(newName),
                         !deleteOldName);
    };
    return DirectoryCall(__func__, context, Access::kWrite, rename);
}

DsResult QXDSMoveObject(ContextHandle context, std::string_view object, std::string_view container,
                        std::string_view newName) {
    // Whether a partition may move, and whether it is one, depends on what has finished.
    SettlePartitions(Access::kWriteUnsynced, network::Then::kWrites);
    const auto move = [&](Directory& directory, const ContextState& state) {
        directory.Move(ObjectItself(directory, state, object),
                       directory.Get(state.Parse(container)).id, FirstPartOf(newName));
    };
    return DirectoryCall(__func__, context, Access::kWrite, move);
}

DsResult QXDSRemoveObject(ContextHandle context, std::string_view object) {
    SettlePartitions(Access::kWriteUnsynced, network::Then::kWrites);
    const auto remove = [&](Directory& directory, const ContextState& state) {
        directory.Remove(ObjectItself(directory, state, object));
    };
    return DirectoryCall(__func__, context, Access::kWrite, remove);
}

DsResult QXDSOpenStream(ContextHandle context, std::string_view object, std::string_view attribute,
                        StreamAccess access, std::unique_ptr<File>& file) {
    // A stream that the caller still holds is stored in a transaction of its own.
    file.reset();
    const auto open = [&](const Directory& directory, const ContextState& state) {
        file = OpenStream(directory, state.Resolve(directory, object).id, attribute, access);
    };
    return DirectoryCall(__func__, context, Access::kRead, open);
}

DsChangesTogether::DsChangesTogether() : calls(std::make_unique<network::CallsTogether>()) {}

DsChangesTogether::~DsChangesTogether() = default;

DsResult DsChangesTogether::Finish() {
    return ToDsResult(calls->Finish());
}
