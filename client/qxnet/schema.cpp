/*
 * Answers questions about the schema: attribute, class and syntax definitions, and the classes a
 * container may hold. A read call selects definitions, turns each into a record and passes the
 * records as an answer to IteratedCall, together with the caller's reply. The get calls then take
 * items out of that reply in the order they were put in, so a change to how a record is built also
 * changes how callers must read it.
 */
#include "client/qxnet/schema.h"

#include <algorithm>

#include "client/qxnet/internal/answer.h"
#include "network/directory/placement.h"
#include "platform/system/text.h"

using namespace qxnet;
using network::ClassDefinition;
using network::Directory;
using network::ObjectClass;

namespace {

// The braces fill DsAttrInfo by position, so swapping its lower and upper would still compile and
// silently exchange the bounds.
Record AttributeRecord(const network::AttributeDefinition& attribute) {
    return {DefinitionItem<DsAttrInfo>{
        std::string(attribute.name),
        {attribute.flags, attribute.syntax, attribute.lower, attribute.upper}}};
}

Record SyntaxRecord(const network::SyntaxDefinition& syntax) {
    return {DefinitionItem<DsSyntaxInfo>{std::string(syntax.name), {syntax.id, syntax.flags}}};
}

// Writes the definition and then five lists, each a count followed by its names. A class with one
// super class, two containment names and three empty lists takes 1 + 5 + 3 = 9 items. With kNames
// it takes 6, since the zero counts are still written and readers can step through five lists
// either way.
Record ClassRecord(const ObjectClass& objectClass, SchemaInfo info) {
    static const ClassDefinition noLists;
    // objectClass holds the lists with inherited names and own those without; any value but kNames
    // and kDefinitions selects the former.
    const ClassDefinition& lists = info == SchemaInfo::kNames         ? noLists
                                   : info == SchemaInfo::kDefinitions ? *objectClass.own
                                                                      : objectClass;
    Record record{DefinitionItem<DsClassInfo>{std::string(objectClass.name), {objectClass.flags}}};
    // Keep this order equal to that of ClassList, since a ListItem is given a count but nothing
    // that says which list it starts.
    for (const ClassDefinition::Names* names : {&lists.superClasses, &lists.containment,
                                                &lists.naming, &lists.mandatory, &lists.optional}) {
        record.emplace_back(ListItem{static_cast<std::uint32_t>(names->size())});
        for (const std::string_view name : *names) record.emplace_back(NameItem{std::string(name)});
    }
    return record;
}

/// All definitions, or those that the request names; refuses if it names none that exists.
template <typename Definition>
std::vector<const Definition*> Select(std::vector<const Definition*> definitions, bool all,
                                      const Buf_T* request, DsOperation operation, int noneFound) {
    if (all) return definitions;
    std::vector<const Definition*> selected;
    // Keeps the requested order, and selects a name twice if it is asked for twice. Unknown names
    // are passed over: of three names with one unknown, two definitions come back.
    for (const std::string& name : RequestedNames(request, operation)) {
        const auto found = std::ranges::find_if(definitions, [&](const Definition* one) {
            return EqualsIgnoringCase(one->name, name);
        });
        if (found != definitions.end()) selected.push_back(*found);
    }
    Require(!selected.empty(), noneFound);
    return selected;
}

// Gives attributes and syntaxes the form that directory.Classes() has, so that Select serves all
// three. The pointers lead to the span's elements, which must outlive them.
template <typename Definition>
std::vector<const Definition*> AddressesOf(std::span<const Definition> definitions) {
    std::vector<const Definition*> addresses;
    for (const Definition& one : definitions) addresses.push_back(&one);
    return addresses;
}

// Builds all records at once, so toRecord may refer to the caller's locals.
Answer AnswerWithEach(const auto& definitions, const auto& toRecord) {
    std::vector<Record> records;
    for (const auto* definition : definitions) records.push_back(toRecord(*definition));
    return AnswerWith(std::move(records));
}

template <typename Info>
DsResult GetDefinition(std::string_view call, ContextHandle context, Buf_T& reply,
                       std::string& name, Info& info) {
    return LocalCall(call, context, [&](const ContextState&) {
        // Info decides which kind of definition is looked for, so one body serves attributes,
        // classes and syntaxes.
        auto definition = Message::Of(reply).SkipTo<DefinitionItem<Info>>();
        name = std::move(definition.name);
        info = definition.info;
    });
}

/// Makes each reply of an answer that consists of names one list.
Answer AsLists(Answer names) {
    return [names = std::move(names)](const Directory& directory, const ContextState& state,
                                      Message& reply) {
        // The count is not known until the names have been appended, so an empty list item goes in
        // first and is corrected afterwards. If 12 names fit, recordCount is 12 and becomes the
        // count. Index 0 is right only because the list is the first item of the reply.
        Require(reply.Append(ListItem{}), kErrInsufficientBuffer);
        const bool isComplete = names(directory, state, reply);
        reply.At<ListItem>(0).count = reply.recordCount;
        return isComplete;
    };
}

}  // namespace

DsResult QXDSGetSyntaxID(ContextHandle context, std::string_view attribute, Syntax& syntax) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        syntax = network::AttributeNamed(attribute).syntax;
    });
}

// The SchemaInfo goes unused: flags, syntax and bounds come with each name even for kNames.
DsResult QXDSReadAttrDef(ContextHandle context, SchemaInfo, bool all, const Buf_T* names,
                         IterationHandle& iteration, Buf_T& reply) {
    constexpr DsOperation kOperation = DsOperation::kReadAttrDef;
    const auto start = [&](const Directory&, const ContextState&) {
        return AnswerWithEach(Select(AddressesOf(network::AllAttributes()), all, names, kOperation,
                                     kErrNoSuchAttribute),
                              AttributeRecord);
    };
    return IteratedCall(__func__, context, kOperation, iteration, reply, start);
}

DsResult QXDSGetAttrDef(ContextHandle context, Buf_T& reply, std::string& name, DsAttrInfo& info) {
    return GetDefinition(__func__, context, reply, name, info);
}

DsResult QXDSReadClassDef(ContextHandle context, SchemaInfo info, bool all, const Buf_T* names,
                          IterationHandle& iteration, Buf_T& reply) {
    constexpr DsOperation kOperation = DsOperation::kReadClassDef;
    const auto start = [&](const Directory& directory, const ContextState&) {
        return AnswerWithEach(
            Select(directory.Classes(), all, names, kOperation, kErrNoSuchClass),
            [&](const ObjectClass& objectClass) { return ClassRecord(objectClass, info); });
    };
    return IteratedCall(__func__, context, kOperation, iteration, reply, start);
}

DsResult QXDSGetClassDefCount(ContextHandle context, Buf_T& reply, std::uint32_t& count) {
    return GetRecordCount(__func__, context, reply, count);
}

DsResult QXDSGetClassDef(ContextHandle context, Buf_T& reply, std::string& name,
                         DsClassInfo& info) {
    return GetDefinition(__func__, context, reply, name, info);
}

DsResult QXDSGetClassItemCount(ContextHandle context, Buf_T& reply, std::uint32_t& count) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        // Names of the current list that were not taken are passed over, so a caller who wants
        // only the mandatory attributes calls this four times and then reads names.
        count = Message::Of(reply).SkipTo<ListItem>().count;
    });
}

DsResult QXDSGetClassItem(ContextHandle context, Buf_T& reply, std::string& name) {
    return LocalCall(__func__, context,
                     [&](const ContextState&) { name = Message::Of(reply).Take<NameItem>().name; });
}

DsResult QXDSListContainableClasses(ContextHandle context, std::string_view container,
                                    IterationHandle& iteration, Buf_T& reply) {
    const auto start = [&](const Directory& directory, const ContextState& state) {
        const network::Entry parent = directory.Get(state.Parse(container));
        std::vector<const ObjectClass*> classes = directory.Classes();
        // A class without kClassEffective is dropped even where the container could hold it. The
        // erasing works on a copy of the list, so the directory keeps its classes.
        std::erase_if(classes, [&](const ObjectClass* one) {
            return !(one->flags & kClassEffective) || !CanContain(parent, *one);
        });
        return AsLists(AnswerWithEach(classes, [](const ObjectClass& one) {
            return Record{NameItem{std::string(one.name)}};
        }));
    };
    return IteratedCall(__func__, context, DsOperation::kListContainableClasses, iteration, reply,
                        start);
}

DsResult QXDSReadSyntaxes(ContextHandle context, SchemaInfo, bool all, const Buf_T* names,
                          IterationHandle& iteration, Buf_T& reply) {
    constexpr DsOperation kOperation = DsOperation::kReadSyntaxes;
    const auto start = [&](const Directory&, const ContextState&) {
        return AnswerWithEach(
            Select(AddressesOf(network::AllSyntaxes()), all, names, kOperation, kErrBadSyntax),
            SyntaxRecord);
    };
    return IteratedCall(__func__, context, kOperation, iteration, reply, start);
}

DsResult QXDSGetSyntaxCount(ContextHandle context, Buf_T& reply, std::uint32_t& count) {
    return GetRecordCount(__func__, context, reply, count);
}

DsResult QXDSGetSyntaxDef(ContextHandle context, Buf_T& reply, std::string& name,
                          DsSyntaxInfo& info) {
    return GetDefinition(__func__, context, reply, name, info);
}
