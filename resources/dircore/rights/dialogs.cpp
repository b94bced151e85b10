#include "resources/dircore/rights/dialogs.h"

#include "platform/resources/define.h"

using namespace res;

namespace {

constexpr WindowStyle kSortedList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT;
constexpr WindowStyle kMultipleChoice = kSortedList | LBS_EXTENDEDSEL;

Element TrusteeRight(int id, const char* name) {
    return CheckBox{id, name}.As(BS_3STATE);
}

/// Wide enough for the filter's glyph beside the box.
Element FilteredRight(int id, const char* name) {
    return CheckBox{id, name}.As(BS_OWNERDRAW).Chars(17);
}

Element EffectiveRight(int id, const char* name) {
    return Label{id, name}.Chars(12);
}

/// `belowObject` and `belowProperties` end the two columns of rights.
Element RightsGroups(const rights_dialog::Controls& ids, Element (*right)(int, const char*),
                     WindowStyle listStyle, const Element& belowObject = Space{}.Fixed(),
                     const Element& belowProperties = Space{}.Fixed()) {
    return Row{
        Group{"Object Rights",
              Column{
                  right(ids.objectSupervisor, "Supervisor"),
                  right(ids.browse, "Browse"),
                  right(ids.create, "Create"),
                  right(ids.remove, "Delete"),
                  right(ids.rename, "Rename"),
                  belowObject,
              }},
        Group{"Property Rights",
              Row{
                  Column{
                      Radio{ids.allProperties, "A&ll Properties"},
                      Radio{ids.selectedProperties, "&Selected Properties:"},
                      ListBox{ids.propertyList}.With(listStyle).Chars(36).Lines(6),
                  },
                  Column{
                      right(ids.propertySupervisor, "Supervisor"),
                      right(ids.compare, "Compare"),
                      right(ids.read, "Read"),
                      right(ids.write, "Write"),
                      right(ids.addSelf, "Add Self"),
                      belowProperties,
                  }
                      .Fixed(),
              }},
    };
}

}  // namespace

namespace trustees_dialog {

const Dialog kDialog{
    kTemplate, "Trustees of %s", [] {
        return Column{
            Label{kListLabel, "&Trustees:"}.Chars(24),
            Row{
                ListBox{kList}.With(kMultipleChoice).Chars(48).Lines(8),
                ButtonColumn{
                    Button{kEffectiveRights, "&Effective Rights..."},
                    Button{kAdd, "&Add Trustee..."},
                    Button{kDelete, "&Delete Trustee"}.Chars(22),
                },
            },
            RightsGroups(kRights, TrusteeRight, kMultipleChoice,
                         Button{kClearObjectRights, "Clear"},
                         Button{kClearPropertyRights, "Clear"}),
            Row{
                Button{kFilter, "&Inherited Rights Filter..."},
                Space{},
                Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
            },
        };
    }};

}  // namespace trustees_dialog

namespace rights_filter {

const Dialog kDialog{
    kTemplate, "Inherited Rights Filter", [] {
        return Column{
            RightsGroups(kRights, FilteredRight, kMultipleChoice),
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace rights_filter

namespace effective_rights {

const Dialog kDialog{kTemplate, "Effective Rights", [] {
                         return Column{
                             Row{"Object &Name:", Edit{kName}.ReadOnly(), ToolButton{kBrowse}},
                             RightsGroups(kRights, EffectiveRight, kSortedList),
                             Buttons{Default{IDCANCEL, "&Close"}, Button{kHelp, "&Help"}},
                         };
                     }};

}  // namespace effective_rights

namespace search_context {

const Dialog kDialog{
    kTemplate, "Search Context", [] {
        return Column{
            "&Context to Begin Search:",
            Row{Edit{kContext}.Chars(50), ToolButton{kBrowse}},
            CheckBox{kSubtree, "Search &Entire Subtree"},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace search_context
