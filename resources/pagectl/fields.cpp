#include "resources/pagectl/fields.h"

#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"

using namespace res;

namespace value_list {
namespace {

const Dialog kDialog{
    kTemplate, "Values", [] {
        return Row{
            ListBox{kValues}
                .With(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_HSCROLL)
                .Chars(44)
                .Lines(10),
            ButtonColumn{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kAdd, "&Add..."},
                         Button{kDelete, "&Delete"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace value_list

namespace input_dialog {
namespace {

const Dialog kDialog{
    kTemplate, "Add Text", [] {
        return Column{
            "&Value:",
            Edit{kText}.Chars(48),
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace input_dialog

namespace rename_object {
namespace {

const Element kButtons =
    Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}};
const char kLeaveAliasText[] = "&Create Alias in Place of Renamed Container";

const Dialog kDialog{kTemplate, "Rename", [] {
                         return Column{
                             Form{{"&New Name:", Edit{kName}.Chars(44)}},
                             CheckBox{kSaveOldName, "&Save Old Name"},
                             CheckBox{kLeaveAlias, kLeaveAliasText},
                             kButtons,
                         };
                     }};

const Dialog kCountry{kCountryTemplate, "Rename", [] {
                          return Column{
                              Form{{"&New Name:", Row{Edit{kName}.Chars(4).Fixed(), Space{}}}},
                              CheckBox{kLeaveAlias, kLeaveAliasText},
                              kButtons,
                          };
                      }};

}  // namespace
}  // namespace rename_object

namespace list_page {
namespace {

const Page kSeeAlso{kSeeAlsoTemplate, [] { return ValueListLayout("&See Also:"); }};
const Page kOperator{kOperatorTemplate, [] { return ValueListLayout("&Operators:"); }};

}  // namespace
}  // namespace list_page
