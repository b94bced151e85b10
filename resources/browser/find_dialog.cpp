#include "resources/browser/find_dialog.h"

#include "platform/resources/define.h"

using namespace res;

namespace {

// clang-format off
const Dialog kFind{find_dialog::kTemplate, "Go To:",
    [] { return Column{
        Edit{find_dialog::kText}.Chars(28),
        Buttons{Default{IDCANCEL, "&Select"}, Button{find_dialog::kNext, "&Next"}},
    }; }};
// clang-format on

}  // namespace
