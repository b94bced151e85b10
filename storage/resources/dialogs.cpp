#include "platform/resources/define.h"
#include "storage/resources/ids.h"

using namespace res;
using namespace vktr::ctl;

namespace {

Element Shown(int id, int chars = 30) {
    return Value{id}.With(SS_NOPREFIX).Chars(chars).Wide();
}

/// A number and the arrows that step it.
/// Only the arrows, or Up and Down, change the value.
Element Stepped(int id, int spin, const char* unit = "") {
    return Row{Joined{Edit{id}.Chars(4).ReadOnly().Fixed(), Spin{spin}}, Label{unit}.Fixed(),
               Space{}};
}

Element Number(int id) {
    return Row{Edit{id}.Chars(8).Fixed(), Space{}};
}

// clang-format off

const Dialog kLoadDialog{vktr::dialog::kLoad, "Load Medium",
    [] { return Column{
        Text{"Put the medium into the jukebox's mail slot, then choose Load. The medium "
             "manager then shows its two sides."}.Chars(46).Lines(2),
        Form{{"Medium in the drive:", Value{kLoadNote, "(none yet)"}.Chars(20).Wide()}},
        Buttons{Default{kLoad, "&Load"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kUnloadDialog{vktr::dialog::kUnload, "Unload Medium",
    [] { return Column{
        Form{{"Storage directory:", Shown(kUnloadDirectory)}},
        "&Media (side 1, side 2):",
        ListBox{kUnloadList}.With(LBS_USETABSTOPS | WS_VSCROLL).Chars(46).Lines(8).Wide().Tall(),
        Buttons{Default{IDOK, "&Unload"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kMediaManagerDialog{vktr::dialog::kMediaManager, "Medium Manager",
    [] { return Column{
        Form{{"Side 1:", Shown(kSide1, 24)},
             {"Side 2:", Shown(kSide2, 24)}},
        Text{kMediumState, ""}.Chars(46).Lines(3),
        Buttons{Default{IDOK, "Close"}, Button{kFormat, "&Format..."},
                     Button{kAssign, "&Assign..."}, Button{IDCANCEL, "&Give Back"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kFormatDialog{vktr::dialog::kFormat, "Format Medium",
    [] { return Column{
        Form{{"Side &1 label:", Row{Edit{kSide1}.Chars(12).Fixed(), Space{}}},
             {"Side &2 label:", Row{Edit{kSide2}.Chars(12).Fixed(), Space{}}}},
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kAssignDialog{vktr::dialog::kAssign, "Assign Medium",
    [] { return Column{
        Form{{"Side 1:", Shown(kSide1, 24)},
             {"Side 2:", Shown(kSide2, 24)},
             {"&Storage directory:", DropList{kAssignDirectory}.Chars(30).Wide()}},
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kDeciderDialog{vktr::dialog::kDecider, "Migration Settings",
    [] { return Column{
        Form{{"Volume:", Shown(kVolume)}},
        Row{
            Column{
                Group{"Watermarks", Form{
                    {Label{kHighLabel, "H&igh watermark:"}, Stepped(kHighWatermark, kHighSpin, "%")},
                    {Label{kLowLabel, "Lo&w watermark:"}, Stepped(kLowWatermark, kLowSpin, "%")}}},
                Group{"Daily start", Column{
                    // The hidden labels name the hour and the minute in the server's refusals.
                    Row{Stack{Label{"Start time:"}, Label{kHourLabel, "Start hour"}.Hidden(),
                              Label{kMinuteLabel, "Start minute"}.Hidden()}.Fixed(),
                        Joined{Edit{kHour}.Chars(2).ReadOnly().As(ES_RIGHT).Fixed(),
                               Value{kTimeSeparator}.Chars(1).As(SS_CENTER).Fixed(),
                               Edit{kMinute}.Chars(2).ReadOnly().Fixed(),
                               Value{kDesignator}.Chars(5).Fixed(),
                               Spin{kTimeSpin}},
                        Space{}},
                    CheckBox{kNoStartTime, "&No start time (midnight)"}}},
                Group{"Options", Column{
                    CheckBox{kOption1, "&Keep a copy on the volume"},
                    CheckBox{kOption2, "&Compress files before migrating"},
                    CheckBox{kOption3, "Migrate &large files first"},
                    CheckBox{kOption4, "&Verify each migrated file"}}},
            },
            Group{"Limits", Form{
                {Label{kValue1Label, "Days since last &access:"}, Number(kValue1)},
                {Label{kValue1Label + 1, "Days since last chan&ge:"}, Number(kValue2)},
                {Label{kValue1Label + 2, "Smallest &file (KB):"}, Number(kValue3)},
                {Label{kValue1Label + 3, "Share t&o scan:"}, Stepped(kValue4, kValue4Spin, "%")},
                {Label{kValue1Label + 4, "&Scan interval (min):"}, Number(kValue5)},
                {Label{kValue1Label + 5, "&Retry interval (min):"}, Number(kValue6)},
                {Label{kValue1Label + 6, "&Time limit (min):"}, Number(kValue7)},
                {Label{kValue1Label + 7, "Files per r&un (0 = all):"}, Number(kValue8)}}},
        },
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kCreateDialog{vktr::dialog::kCreate, "Create Storage Directory",
    [] { return Column{
        Form{{"Volume:", Shown(kParentName)},
             {"Class:", Shown(kParentClass)},
             {"&Directory name:", Row{Edit{kDirectoryName}.Chars(12).Fixed(), Space{}}}},
        CheckBox{kCreateAnother, "Create &another storage directory"},
        Buttons{Default{IDOK, "&Create"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kDeleteDialog{vktr::dialog::kDelete, "Delete Storage Directory",
    [] { return Column{
        "Delete this storage directory from the storage volume?",
        Form{{"Directory:", Shown(kDeletedPath)}},
        Buttons{Default{IDOK, "&Delete"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kAboutDialog{vktr::dialog::kAbout, "About Storage",
    [] { return Column{
        Value{kAboutVersion, "Storage commands, version %s"}.Chars(40).Wide(),
        Value{kAboutMode}.Chars(40).Wide(),
        Value{kAboutMemory, "KB of memory free"}.Chars(40).Wide(),
        Value{kAboutResources, "% of system resources free"}.Chars(40).Wide(),
        Value{kAboutProcessor}.Chars(40).Wide(),
        Row{Label{"System version:"}.Fixed(), Value{kAboutSystem}.Chars(10).Wide()},
        Buttons{Default{IDOK, "OK"}},
    }; }};

// clang-format on

}  // namespace
