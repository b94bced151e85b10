#include "resources/browser/dialogs.h"

#include "platform/resources/define.h"
#include "resources/controls/elements.h"

using namespace res;

namespace {

const Strings kStrings{
    {str::kParentContextCaption, "Parent Context"},
    {str::kSelectedObjectsLabel, "Selected Objects:"},
    {str::kCannotGetClassList, "Unable to get class name list."},
    {str::kCannotSaveSortDefault, "Unable to save Browser filter preferences in QXSHELL.INI."},
    {str::kSpoolerOutOfDisk,
     "Not enough disk space is currently available for spooling, terminating print"},
    {str::kSpoolerOutOfMemory, "Not enough memory is available for spooling, terminating print"},
    {str::kPrintingPage, "Printing page %d of %d"},
};

Element IconList(int id) {
    return ListBox{id}.With(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS).Chars(38).Lines(16);
}

Element OkCancelHelp(int help) {
    return Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{help, "&Help"}};
}

constexpr char kTakesEffectLater[] = "Changes take effect when containers are expanded again.";

}  // namespace

// clang-format off

namespace add_dialog {

const Dialog kDialog{kTemplate, "New Object",
    [] { return Column{
        Form{{"Parent:", LongValue{kParent}}},
        "&Class of New Object:",
        IconList(kClasses).With(LBS_SORT),
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kContext, "C&ontext"},
                Button{kHelp, "&Help"}},
    }; }};

}  // namespace add_dialog

namespace set_context_dialog {

const Dialog kDialog{kTemplate, "Set Current Context",
    [] { return Column{
        Group{"Current Context", LongValue{kCurrent}.Chars(54), kCurrentGroup},
        "&New Context:",
        Joined{Edit{kNew}, BrowseButton(kBrowse)},
        OkCancelHelp(kHelp),
    }; }};

}  // namespace set_context_dialog

namespace include_dialog {

const Dialog kDialog{kTemplate, "Include",
    [] { return Column{
        "&Object Classes to Show:",
        Row{IconList(kClasses).With(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL),
            ButtonColumn{Button{kSave, "&Save as Default"}, Button{kRestore, "&Restore Default"}}},
        Form{
            {"&Directory Service Object Name Filter:", Edit{kNameFilter}},
            {"DOS &File Name Filter: ", Edit{kFileFilter}},
        },
        kTakesEffectLater,
        OkCancelHelp(kHelp),
    }; }};

}  // namespace include_dialog

namespace sort_dialog {

const Dialog kDialog{kTemplate, "Sort by Object Class",
    [] { return Column{
        "&Order of Object Classes:",
        Row{IconList(kClasses),
            Column{ButtonColumn{Button{kSave, "&Save as Default"},
                                Button{kRestore, "Restore &Default"}},
                   Row{ToolButton{kUp}.Pixels(32, 32), Space{}},
                   Row{ToolButton{kDown}.Pixels(32, 32), Space{}},
                   Space{}}.Fixed()},
        kTakesEffectLater,
        OkCancelHelp(kHelp),
    }; }};

}  // namespace sort_dialog

namespace not_found_dialog {
namespace {

Element Layout(const char* finding, const char* consequence, const char* mayContinue) {
    return Column{
        Text{finding}.Chars(76),
        consequence,
        IconList(kObjects).Lines(10),
        Row{Button{kCopy, "Copy &List to Clipboard"}, Button{kPrint, "&Print List ..."}, Space{}},
        Value{kMayContinue, mayContinue},
        Buttons{Default{IDOK, "&Continue"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    };
}

}  // namespace

const Dialog kForOne{kTemplateForOne, "Object No Longer Found",
    [] {
        return Layout(
            "The Tessark Administrator could not verify the existence of the object listed.",
            "The attempted operation will be cancelled.", "");
    }};

const Dialog kForSeveral{kTemplateForSeveral, "Objects No Longer Found",
    [] {
        return Layout(
            "The Tessark Administrator could not verify the existence of the objects listed.",
            "The operation will not be performed on these objects.",
            "You may choose to continue this operation with the remaining objects.");
    }};

}  // namespace not_found_dialog

// clang-format on
