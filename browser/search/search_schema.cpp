#include "browser/search/search_schema.h"

#include <map>

namespace qxtree {
namespace {

/// Calls `take` with each definition of the reply, and reads on until the last reply.
template <typename Read, typename Count, typename Take>
DsResult ForEachDefinition(ContextHandle context, DsOperation operation, Read read, Count count,
                           Take take) {
    DsIteration iteration(context, operation);
    Buf_T reply;
    do {
        std::uint32_t left = 0;
        DsResult result = read(iteration, reply);
        if (!result) result = count(context, reply, left);
        for (; !result && left > 0; --left) result = take(reply);
        if (result) return result;
    } while (iteration.HasMore());
    return kSuccess;
}

DsResult ReadSyntaxFlags(ContextHandle context, std::map<Syntax, std::uint16_t>& flags) {
    const auto read = [&](IterationHandle& iteration, Buf_T& reply) {
        return QXDSReadSyntaxes(context, SchemaInfo::kDefinitions, true, nullptr, iteration, reply);
    };
    return ForEachDefinition(
        context, DsOperation::kReadSyntaxes, read, QXDSGetSyntaxCount, [&](Buf_T& reply) {
            std::string name;
            DsSyntaxInfo info;
            const DsResult result = QXDSGetSyntaxDef(context, reply, name, info);
            flags[info.id] = info.flags;
            return result;
        });
}

}  // namespace

DsResult ReadClassNames(ContextHandle context, std::vector<std::string>& classNames) {
    const auto read = [&](IterationHandle& iteration, Buf_T& reply) {
        return QXDSReadClassDef(context, SchemaInfo::kNames, true, nullptr, iteration, reply);
    };
    return ForEachDefinition(
        context, DsOperation::kReadClassDef, read, QXDSGetClassDefCount, [&](Buf_T& reply) {
            DsClassInfo info;
            const DsResult result =
                QXDSGetClassDef(context, reply, classNames.emplace_back(), info);
            if (result) classNames.pop_back();
            return result;
        });
}

DsResult ReadSearchProperties(ContextHandle context, std::vector<SearchProperty>& properties) {
    std::map<Syntax, std::uint16_t> syntaxFlags;
    if (const DsResult result = ReadSyntaxFlags(context, syntaxFlags)) return result;
    const auto read = [&](IterationHandle& iteration, Buf_T& reply) {
        return QXDSReadAttrDef(context, SchemaInfo::kDefinitions, true, nullptr, iteration, reply);
    };
    return ForEachDefinition(
        context, DsOperation::kReadAttrDef, read, QXDSGetAttrCount, [&](Buf_T& reply) {
            std::string name;
            DsAttrInfo info;
            const DsResult result = QXDSGetAttrDef(context, reply, name, info);
            const auto syntax = syntaxFlags.find(info.syntax);
            if (result || info.flags & kAttrServerOnly || syntax == syntaxFlags.end()) {
                return result;
            }
            properties.push_back({std::move(name), info.syntax, syntax->second});
            return kSuccess;
        });
}

}  // namespace qxtree
