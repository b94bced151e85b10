#include "dircore/listing.h"

#include <algorithm>
#include <unordered_map>

#include "client/qxnet/objects.h"
#include "client/qxnet/schema.h"
#include "client/qxnet/search.h"
#include "dircore/model_ds.h"
#include "framework/preferences/filter_prefs.h"
#include "framework/spinning_cursor.h"

namespace {

constexpr std::size_t kListingBufferSize = 4 * NModelDS::maxResponse;
constexpr unsigned kSpinDelaySeconds = 3;
constexpr std::string_view kAnyClass = "*";

using Records = NList<NModelInit>;

std::unique_ptr<NZRTInit> RecordOf(std::string_view name, std::string_view container,
                                   const DsObjectInfo& info) {
    return std::make_unique<NZRTInit>(JoinName(name, container), info);
}

DsResult ListAll(const std::string& container, Records& records) {
    return ForEachSubordinate(NModelDS::context, container, "",
                              [&](const auto& name, const auto& info) {
                                  records.push_back(RecordOf(name, container, info));
                              });
}

std::string NamePattern(const NBrowserFilterPrefs& filter) {
    std::uint32_t flags = kContextTypelessNames;
    QXDSGetContext(NModelDS::context, ContextKey::kFlags, flags);
    const std::string anyType = flags & kContextTypelessNames ? "" : "*=";
    return anyType + (filter.nameFilter.empty() ? "*" : filter.nameFilter);
}

DsResult ListFiltered(const std::string& container, const NBrowserFilterPrefs& filter,
                      Records& records) {
    std::unordered_map<std::string_view, Records> byClass;
    for (const std::string& className : filter.sortList.classes) {
        if (!filter.IsExcluded(className)) byClass.try_emplace(className);
    }

    const auto collect = [&](const std::string& name, const DsObjectInfo& info) {
        const auto group = byClass.find(info.baseClass);
        if (group != byClass.end()) group->second.push_back(RecordOf(name, container, info));
    };
    if (const DsResult result =
            ForEachSubordinate(NModelDS::context, container, NamePattern(filter), collect)) {
        return result;
    }

    for (const std::string& className : filter.sortList.classes) {
        auto group = byClass.extract(className);
        if (!group) continue;
        BROWSERSHELLSORT(group.mapped());
        std::ranges::move(group.mapped(), std::back_inserter(records));
    }
    return kSuccess;
}

}  // namespace

DsResult ForEachSubordinate(ContextHandle context, std::string_view container,
                            std::string_view pattern, const SubordinateVisitor& visit) {
    NSpinningCursor cursor(kSpinDelaySeconds);
    DsIteration iteration(context, DsOperation::kList);
    Buf_T reply(kListingBufferSize);
    std::string name;
    DsObjectInfo info;
    do {
        cursor.Spin();
        DsResult result = QXDSListByClassAndName(context, NameOrRoot(container), kAnyClass, pattern,
                                                 iteration, reply);
        std::uint32_t count = 0;
        if (result == kSuccess) result = QXDSGetObjectCount(context, reply, count);
        if (result != kSuccess) return result;

        for (std::uint32_t attributes = 0; count > 0; --count) {
            result = QXDSGetObjectName(context, reply, name, attributes, info);
            if (result != kSuccess) return result;
            visit(name, info);
        }
    } while (iteration.HasMore());
    return kSuccess;
}

int NModelDS::GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) {
    const DsResult result =
        filter ? ListFiltered(ObjectName(), *filter, records) : ListAll(ObjectName(), records);
    // A listing that broke off says nothing about how many there are.
    SetSubordCount(result == kSuccess ? std::optional(records.size()) : std::nullopt);
    return result;
}

int NModelDS::GetSubordsCount(std::size_t& count) {
    std::uint32_t found = 0;
    const DsResult result =
        QXDSGetCountByClassAndName(context, NameOrRoot(ObjectName()), "", "", found);
    count = found;
    return result;
}

int NModelDS::ListContainable(std::vector<std::string>& classNames) {
    DsIteration iteration(context, DsOperation::kListContainableClasses);
    Buf_T reply(maxResponse);
    do {
        DsResult result =
            QXDSListContainableClasses(context, NameOrRoot(ObjectName()), iteration, reply);
        std::uint32_t count = 0;
        if (result == kSuccess) result = QXDSGetClassItemCount(context, reply, count);
        if (result != kSuccess) return result;

        for (std::string name; count > 0; --count) {
            result = QXDSGetClassItem(context, reply, name);
            if (result != kSuccess) return result;
            if (name != classes::kBinderyObject) classNames.push_back(name);
        }
    } while (iteration.HasMore());
    return kSuccess;
}

DsResult FindObjectsOfClass(ContextHandle context, std::string_view base, bool subtree,
                            std::string_view className, std::vector<std::string>& found) {
    const FilterCursor::Item tokens[] = {
        {FilterToken::kAttribute, std::string("Object Class"), Syntax::kClassName},
        {FilterToken::kEqual, {}, Syntax::kUnknown},
        {FilterToken::kValue, std::string(className), Syntax::kClassName},
        {FilterToken::kEnd, {}, Syntax::kUnknown},
    };
    Buf_T filter;
    FilterCursor cursor;
    DsResult result = QXDSInitBuf(context, DsOperation::kSearchFilter, filter);
    for (const auto& [token, value, syntax] : tokens) {
        if (!result) result = QXDSAddFilterToken(cursor, token, value, syntax);
    }
    if (!result) result = QXDSPutFilter(context, filter, cursor);
    if (result) return result;

    NSpinningCursor spinning;
    Buf_T reply;
    DsIteration iteration(context, DsOperation::kSearch);
    const SearchScope scope = subtree ? SearchScope::kSubtree : SearchScope::kSubordinates;
    do {
        spinning.Spin();
        std::uint32_t count = 0;
        result = QXDSSearch(context, base, scope, /*searchAliases=*/true, filter, InfoType::kNames,
                            /*allAttributes=*/false, nullptr, iteration, reply);
        if (!result) result = QXDSGetObjectCount(context, reply, count);
        for (; !result && count > 0; --count) {
            std::string name;
            std::uint32_t attributes = 0;
            DsObjectInfo info;
            result = QXDSGetObjectName(context, reply, name, attributes, info);
            if (!result) found.push_back(std::move(name));
        }
    } while (!result && iteration.HasMore());
    return result;
}
