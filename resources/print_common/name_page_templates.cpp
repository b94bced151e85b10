#include "platform/resources/define.h"
#include "resources/print_common/name_pages.h"

using namespace res;

namespace print_names_page {
namespace {

Element Names(const char* label, int list) {
    return Column{
        label,
        ListBox{list}
            .With(LBS_SORT | LBS_EXTENDEDSEL | WS_HSCROLL)
            .Chars(48)
            .Lines(12)
            .Wide()
            .Tall(),
        Buttons{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
        Text{kUnreadable, "You may not read this list, so it cannot be shown."},
    };
}

const Page kQueueOperatorPage{kQueueOperatorTemplate,
                              [] { return Names("&Operators:", kQueueOperators); }};
const Page kQueueUserPage{kQueueUserTemplate, [] { return Names("&Users:", kQueueUsers); }};
const Page kServerOperatorPage{kServerOperatorTemplate,
                               [] { return Names("&Operators:", kServerOperators); }};
const Page kServerUserPage{kServerUserTemplate, [] { return Names("&Users:", kServerUsers); }};

}  // namespace
}  // namespace print_names_page
