#include "browser/search/search_list.h"

#include "framework/spinning_cursor.h"

namespace qxtree {
namespace {

constexpr unsigned kSpinDelaySeconds = 3;

}  // namespace

NSearchList::NSearchList(NBrowser& browser, std::vector<std::unique_ptr<NModelInit>> found)
    : NBrwsList(browser, DrawStyle::kFullName) {
    NSpinningCursor cursor(kSpinDelaySeconds);
    for (auto& record : found) {
        cursor.Spin();
        Append(nullptr, std::make_unique<NBrwsListNode>(*this, std::move(record)));
    }
}

}  // namespace qxtree
