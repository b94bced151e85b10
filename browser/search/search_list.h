#pragma once

#include <memory>
#include <vector>

#include "browser/lists/node_list.h"
#include "framework/model.h"

namespace qxtree {

/// The found objects, one row each under its full name, in the order given. Rows never expand,
/// and an object that is created elsewhere does not join them. A row of an object below one that
/// is renamed or moved shows it where it now is.
class NSearchList : public NBrwsList, private NNameWatch {
public:
    NSearchList(NBrowser& browser, std::vector<std::unique_ptr<NModelInit>> found);

private:
    void Renamed(const NModel& model, std::string_view before, std::string_view after) override;
};

}  // namespace qxtree
