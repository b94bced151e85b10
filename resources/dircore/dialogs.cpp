#include "resources/dircore/dialogs.h"

#include "platform/resources/define.h"

using namespace res;

namespace {

constexpr WindowStyle kIconList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT;
constexpr WindowStyle kSeveral = LBS_MULTIPLESEL | LBS_EXTENDEDSEL;

}  // namespace

namespace server_login {

const Dialog kDialog{
    kTemplate, "Server Login", [] {
        return Column{
            Form{
                // Wide enough for a server's longest name in ordinary letters; one of wide letters
                // scrolls.
                {"Login to Server:", LongValue{kServer}.Chars(48)},
                {"User Name:", Edit{kUser}.With(ES_UPPERCASE).Chars(28)},
                {"Password:", Edit{kPassword}.With(ES_PASSWORD | ES_UPPERCASE)},
            },
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace server_login

namespace select_object {
namespace {

// The caller may give the labels of the selection and of the lists other texts, so they take the
// whole width of their column.
Element Layout(const char* selectionLabel, WindowStyle selectionStyle) {
    return Column{
        Label{kSelectionLabel, selectionLabel}.Wide(),
        Edit{kSelection}.ReadOnly(),
        Row{Column{"Current Context:", Space{}}.Fixed(),
            Text{kContext, "<none>"}.With(SS_NOPREFIX).Lines(2).Wide()},
        Row{
            Column{
                Label{kNameFilterLabel, "&Name Filter:"},
                Edit{kNameFilter},
                Label{kObjectsLabel, "&Objects:"}.Wide(),
                ListBox{kObjects}.With(kIconList | selectionStyle).Chars(36).Lines(14),
            },
            Column{
                Label{kContextFilterLabel, "Directory Context &Filter:"},
                Edit{kContextFilter},
                Label{kNavigationLabel, "&Directory Context:"}.Wide(),
                ListBox{kNavigation}.With(kIconList).Chars(36).Lines(14),
            },
        },
        Row{Button{kChangeContext, "&Change Context..."}.Fixed(), Space{},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}},
    };
}

const Dialog kMultiple{kMultipleTemplate, "Select Object",
                       [] { return Layout("&Selected Objects:", kSeveral); }};
const Dialog kSingle{kSingleTemplate, "Select Object",
                     [] { return Layout("&Selected Object:", 0); }};

}  // namespace
}  // namespace select_object

namespace change_context {

const Dialog kDialog{
    kTemplate, "Change Context", [] {
        return Column{
            "New Context:",
            Edit{kContext}.Chars(56),
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace change_context

namespace move_objects {

const Dialog kDialog{
    kTemplate, "Move", [] {
        return Column{
            "&From:",
            ListBox{kSources}.With(kIconList | kSeveral).Chars(56).Lines(8),
            "&Destination:",
            Joined{Edit{kDestination}, ToolButton{kBrowse}},
            CheckBox{kLeaveAlias, "&Create Alias In Place of Moved Container"},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace move_objects
