#include "browser/search/search_list.h"

#include "browser/browser.h"
#include "dircore/names.h"
#include "framework/spinning_cursor.h"
#include "platform/system/text.h"

namespace qxtree {
namespace {

constexpr unsigned kSpinDelaySeconds = 3;

/// The length of the part of `name` that leads down to `container`, if it lies below it.
std::optional<std::size_t> PlaceBelow(std::string_view name, std::string_view container) {
    for (std::string above = ParentName(name); !IsRootName(above); above = ParentName(above)) {
        if (EqualsIgnoringCase(above, container)) return name.size() - above.size();
    }
    return std::nullopt;
}

}  // namespace

NSearchList::NSearchList(NBrowser& browser, std::vector<std::unique_ptr<NModelInit>> found)
    : NBrwsList(browser, DrawStyle::kFullName) {
    NSpinningCursor cursor(kSpinDelaySeconds);
    for (auto& record : found) {
        cursor.Spin();
        Append(nullptr, std::make_unique<NBrwsListNode>(*this, std::move(record)));
    }
}

void NSearchList::Renamed(const NModel& model, std::string_view before, std::string_view after) {
    if (model.BaseType() != "DS") return;
    bool followed = false;
    for (NBrwsListNode* node : Rows()) {
        const std::string name(node->GetName());
        if (const std::optional<std::size_t> place = PlaceBelow(name, before)) {
            node->Follow(name.substr(0, *place).append(after));
            followed = true;
        }
    }
    if (followed) GetView().ListBox().Invalidate();
}

}  // namespace qxtree
