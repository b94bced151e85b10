#include <algorithm>

#include "browser/search/search_dialog.h"
#include "client/qxnet/objects.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "platform/system/text.h"
#include "resources/browser/search_dialog.h"

namespace qxtree {
namespace {

constexpr std::size_t kResultBufferSize = 16384;

/// Whether the results are in the order that SortResults gives them.
bool InOrder(const SearchResults& results) {
    const auto earlier = [](const auto& a, const auto& b) { return a->Rank() > b->Rank(); };
    for (std::size_t first = 0, end = 0; first < results.size(); first = end) {
        end = first + 1;
        while (end < results.size() && results[end]->Rank() == results[first]->Rank()) ++end;
        if (end < results.size() && !earlier(results[first], results[end])) return false;
        const auto name = [&](std::size_t i) -> std::string_view {
            return results[first + i]->GetName();
        };
        if (!InOrderIgnoringCase(end - first, name)) return false;
    }
    return true;
}

/// Classes in the browser's order, and each class's objects by name.
void SortResults(SearchResults& results, NSpinningCursor& cursor) {
    // A container's objects come in the order of their folded names, which mostly is the
    // language's order too.
    if (InOrder(results)) return;
    struct Keyed {
        unsigned rank;
        std::string_view name;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        cursor.Spin();
        keyed.push_back({results[i]->Rank(), results[i]->GetName(), i});
    }
    SortKeys keys;
    keys.Replace(keyed.size(), [&](std::size_t i) -> std::string_view& { return keyed[i].name; });
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.name < b.name;
    });
    SearchResults sorted;
    sorted.reserve(results.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(results[k.index]));
    results = std::move(sorted);
}

}  // namespace

bool SearchDialog::Search(SearchScope scope) {
    // Whatever an earlier run found, or half found, is no longer asked for.
    results.clear();
    FilterCursor cursor;
    if (!SetUpFilters(cursor)) return false;

    Buf_T filter;
    if (const DsResult result = QXDSInitBuf(context, DsOperation::kSearchFilter, filter)) {
        Error(kAtFilterRequest, result, str::kCannotPrepareFilter);
        return false;
    }
    if (const DsResult result = QXDSPutFilter(context, filter, cursor)) {
        CheckDsError(result);
        return false;
    }

    const std::string typed(Trim(startField.Text()));
    const std::string from = NameOrRoot(typed);
    if (IsRootName(from) && scope == SearchScope::kSubtree &&
        !Confirm(str::kConfirmSearchFromRoot)) {
        return false;
    }
    if (const DsResult result = QXDSReadObjectInfo(context, from, nullptr, nullptr)) {
        if (result == kErrNoSuchEntry) {
            ShowMessage({str::kStartNotAnObject, from}, MB_OK);
        } else {
            ShowMessage({str::kCannotCheckStart, result, from}, MB_OK);
        }
        return false;
    }
    return Run(from, scope, filter);
}

bool SearchDialog::Run(const std::string& from, SearchScope scope, const Buf_T& filter) {
    const bool aliasSearch = SelectedClass() == classes::kAlias;
    NSpinningCursor cursor;
    DsIteration iteration(context, DsOperation::kSearch);
    Buf_T reply(kResultBufferSize);
    SearchResults found;
    std::string rankedClass;
    unsigned rank = RankOf(rankedClass);
    do {
        cursor.Spin();
        DsResult result = QXDSSearch(context, from, scope, !aliasSearch, filter, InfoType::kNames,
                                     false, nullptr, iteration, reply);
        if (result) {
            ReportSearchFailure(result);
            return false;
        }
        std::uint32_t count = 0;
        result = QXDSGetObjectCount(context, reply, count);
        for (; !result && count > 0; --count) {
            cursor.Spin();
            std::string name;
            std::uint32_t attributeCount = 0;
            DsObjectInfo info;
            result = QXDSGetObjectName(context, reply, name, attributeCount, info);
            if (result) break;
            std::string className = info.baseClass;
            if (aliasSearch) {
                // The context follows aliases: it describes what the alias stands for.
                DsObjectInfo target;
                if (QXDSReadObjectInfo(context, name, nullptr, &target)) continue;
                className = std::move(target.baseClass);
                info.flags =
                    (info.flags & ~kObjectIsContainer) | (target.flags & kObjectIsContainer);
            }
            // Most results are of the class before them.
            if (className != rankedClass) rank = RankOf(rankedClass = className);
            found.push_back(std::make_unique<NSearchResultInit>(name, className, info, rank));
        }
        if (result) {
            CheckDsError(result);
            return false;
        }
    } while (iteration.HasMore());

    SortResults(found, cursor);
    results = std::move(found);
    return true;
}

void SearchDialog::ReportSearchFailure(DsResult result) const {
    const std::string value = valueField.Text();
    switch (result) {
    case kErrSyntaxViolation:
        if (const SearchProperty* property = SelectedProperty()) {
            const bool isName = property->syntax == Syntax::kDistinguishedName;
            ShowMessage({isName ? str::kValueNotAName : str::kValueOfWrongSyntax, value},
                        MB_ICONINFORMATION);
        }
        break;
    case kErrNoSuchClass: ShowMessage({str::kNotAClass, value}, MB_ICONINFORMATION); break;
    case kErrNotEnoughMemory:
    case kErrInsufficientMemory: Error(kAtResults, result, str::kOutOfMemoryAdvice); break;
    default: ShowMessage({str::kSearchFailed, result}, MB_OK);
    }
}

unsigned SearchDialog::RankOf(std::string_view className) const {
    const auto found = ranks.find(FoldCase(className));
    return found == ranks.end() ? 0 : found->second;
}

}  // namespace qxtree
