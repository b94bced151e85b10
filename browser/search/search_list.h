#pragma once

#include <memory>
#include <vector>

#include "browser/lists/node_list.h"

namespace qxtree {

/// The found objects, one row each under its full name, in the order given. Rows never expand,
/// and an object that is created elsewhere does not join them.
class NSearchList : public NBrwsList {
public:
    NSearchList(NBrowser& browser, std::vector<std::unique_ptr<NModelInit>> found);
};

}  // namespace qxtree
