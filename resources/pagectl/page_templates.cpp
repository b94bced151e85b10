#include "platform/resources/define.h"
#include "resources/pagectl/fields.h"

using namespace res;

namespace postal_address {
namespace {

Element LabelLine(int line) {
    return Edit{kFirstLine + line}.Chars(32);
}

const Page kPage{
    kTemplate, [] {
        return Row{
            Column{
                Form{{"&Street:", Edit{kStreet}.Chars(32)},
                     {"Post Office &Box:", Edit{kBox}},
                     {"&City:", Edit{kCity}},
                     {"State or &Province:", Edit{kState}},
                     {"P&ostal (Zip) Code:", Edit{kCode}}},
                Row{Space{}, Button{kCopy, "Copy &to Label"}.Fixed()},
                Space{},
            },
            Group{"Mailing &Label Information", Column{LabelLine(0), LabelLine(1), LabelLine(2),
                                                       LabelLine(3), LabelLine(4), LabelLine(5)}},
        };
    }};

}  // namespace
}  // namespace postal_address

namespace stream_page {
namespace {

const Page kLoginScript{kLoginScriptTemplate, [] {
                            return Column{"&Login Script:",
                                          MultiLineEdit{kText}
                                              .With(ES_WANTRETURN | WS_HSCROLL | WS_VSCROLL)
                                              .Chars(60)
                                              .Lines(14)
                                              .Wide()
                                              .Tall()};
                        }};

}  // namespace
}  // namespace stream_page
