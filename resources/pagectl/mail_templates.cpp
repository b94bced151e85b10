#include "platform/resources/define.h"
#include "resources/controls/elements.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"

using namespace res;

namespace email_page {
namespace {

constexpr WindowStyle kSeveral = LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_HSCROLL;

const Page kPage{
    kTemplate, [] {
        return Column{
            Group{"Foreign EMail Address",
                  Row{Edit{kAddress}.ReadOnly().Wide(),
                      Buttons{Button{kSet, "&Set..."}, Button{kClear, "&Clear"}}.Fixed()},
                  kAddressGroup},
            Group{"Foreign EMail Aliases",
                  Row{ListBox{kAliases}.With(kSeveral).Chars(40).Lines(8).Wide().Tall(),
                      ButtonColumn{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}}.Fixed()},
                  kAliasGroup}
                .Tall(),
        };
    }};

const Dialog kEntry{kEntryTemplate, "Foreign EMail Address", [] {
                        return Column{
                            Form{{"&Address:", Edit{input_dialog::kText}.Chars(48)},
                                 {"&Type:", ComboBox{input_dialog::kChoice}.With(CBS_SORT)}},
                            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                                    Button{input_dialog::kHelp, "&Help"}},
                        };
                    }};

}  // namespace
}  // namespace email_page

namespace address_name {
namespace {

const Dialog kDialog{
    kTemplate, "EMail Address", [] {
        return Column{
            Form{{"&Name:", Edit{kName}.Chars(40)}, {Label{kTypeLabel, "&Type:"}, Value{kType}}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace address_name

namespace mailbox_page {
namespace {

const Page kPage{
    kTemplate, [] {
        return Column{
            Form{{"Mailbox &Location:", Joined{Edit{kLocation}.ReadOnly(), BrowseButton(kBrowse)}},
                 {"&Mailbox ID:", Edit{kName}.With(ES_UPPERCASE).Chars(12).Fixed()}},
            Space{},
            Group{"", Column{Text{"The addresses of this object in other mail systems"},
                             Text{"are on the page Foreign EMail Address."}}},
        };
    }};

const Strings kStrings{
    {str::kForeignEmailAddress, "Foreign EMail Address"},
    {str::kOtherMailSystem, "Other"},
    {str::kMailboxIdNotAllowed,
     "The Mailbox ID %s is not valid. It may have at most 8 characters, fewer if some are "
     "accented, and none of them may be a blank or one of \" * + , . / : ; < = > ? [ \\ ] |."},
    {str::kMailboxPage, "Mailbox"},
    {str::kForeignEmailAlias, "Foreign EMail Alias"},
};

}  // namespace
}  // namespace mailbox_page
