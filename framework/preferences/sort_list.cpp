/*
 * Builds the class order of a browser from its stored line and the directory's schema, and sorts
 * the records of a listing by name. Stored names come first and keep their places; BuildClassList
 * then appends what the schema has besides.
 */
#include "framework/preferences/sort_list.h"

#include <algorithm>

#include "client/qxnet/schema.h"
#include "framework/containers/string.h"
#include "framework/model.h"
#include "framework/settings.h"
#include "platform/system/text.h"
#include "platform/system/text_order.h"

namespace {

constexpr std::string_view kSection = "BrowserSort";
/// An alias is listed under the class of the object that it stands for.
constexpr std::string_view kAliasClass = "Alias";

}  // namespace

// The outer loop asks for one reply after another until the iteration has no more, and the inner
// one takes the definitions out of each. Any failure ends both, with the classes found so far left
// in `found`.
DsResult ReadBrowsableClasses(std::vector<BrowsableClass>& found) {
    const DsContext context;
    DsIteration iteration(context, DsOperation::kReadClassDef);
    Buf_T reply;
    do {
        std::uint32_t count = 0;
        DsResult result =
            QXDSReadClassDef(context, SchemaInfo::kNames, true, nullptr, iteration, reply);
        if (result == kSuccess) result = QXDSGetClassDefCount(context, reply, count);
        for (; result == kSuccess && count > 0; --count) {
            BrowsableClass one;
            DsClassInfo info;
            // Each call takes the next definition, so unwanted classes have to be read too before
            // they are passed over.
            result = QXDSGetClassDef(context, reply, one.name, info);
            one.flags = info.flags;
            if (result == kSuccess && !IsMetaClass(one.name) && one.name != kAliasClass) {
                found.push_back(std::move(one));
            }
        }
        if (result != kSuccess) return result;
    } while (iteration.HasMore());
    return kSuccess;
}

NBrowserSortList::NBrowserSortList(unsigned browser) {
    // The answer is dropped: if the schema cannot be read, the list still has the stored names and
    // those read before the failure.
    RestoreFromIniFile(browser);
}

bool NBrowserSortList::RestoreFromIniFile(unsigned browser) {
    const std::string stored = ConsoleSettings().GetString(kSection, BrowserKey(browser));
    const std::vector<std::string_view> names = QXLSTRTOK(stored, ",");
    // Replaces the old list, and copies the names because the views end with `stored`. With
    // "User,Group" stored and Group, Printer and User in the schema, the result is User, Group,
    // Printer.
    classes.assign(names.begin(), names.end());
    return BuildClassList();
}

bool NBrowserSortList::SaveToIniFile(unsigned browser, int refusal) const {
    std::string value;
    for (const std::string& name : classes) value.append(value.empty() ? "" : ",").append(name);
    return SaveSetting(kSection, BrowserKey(browser), value, refusal);
}

bool NBrowserSortList::BuildClassList() {
    std::vector<BrowsableClass> found;
    const DsResult result = ReadBrowsableClasses(found);
    for (BrowsableClass& one : found) {
        // The search includes names appended in this loop, so a repeated name enters once, and
        // calling this again adds no duplicates.
        if (std::ranges::find(classes, one.name) == classes.end()) {
            classes.push_back(std::move(one.name));
        }
    }
    // Classes read before a failure have been added all the same.
    return result == kSuccess;
}

void BROWSERSHELLSORT(std::span<std::unique_ptr<NModelInit>> records) {
    // A listing gives the names in the order of their folded forms, which mostly is the
    // language's order too: then there is nothing to move.
    const std::vector<std::size_t> order = OrderIgnoringCase(
        records.size(), [&](std::size_t i) -> std::string_view { return records[i]->GetName(); });
    // Each entry of `order` is the old index of the record for that place: "b", "C", "a" give 2,
    // 0, 1. The records go through a second vector because moving them in place would overwrite
    // some that are still to be moved. The order must be complete before the first move, which
    // leaves empty pointers behind.
    std::vector<std::unique_ptr<NModelInit>> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order) sorted.push_back(std::move(records[index]));
    std::ranges::move(sorted, records.begin());
}
