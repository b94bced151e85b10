#include "resources/pictures/pictures.h"

#include "platform/resources/define.h"

namespace {

/// The names of a class's three pictures; empty for a form that the class does not have.
struct ClassForms {
    std::string_view drawing;
    std::string_view plain;
    std::string_view alias;
    std::string_view readOnly;
};

struct ClassBitmaps {
    ClassBitmaps(std::initializer_list<ClassForms> classes) {
        for (const auto& [drawing, plain, alias, readOnly] : classes) {
            Add({plain, {drawing}});
            Add({alias, {drawing, "alias_badge"}});
            Add({readOnly, {drawing, "read_only_badge"}});
        }
    }

    static void Add(const res::Picture& picture) {
        if (picture.name.IsEmpty()) return;
        res::AddPictures(res::OwnCatalog(), PictureKind::kBitmap, {picture});
    }
};

const ClassBitmaps kClasses{
    {"afpserv16", "AFPServ16", "AFPServAlias", "AFPServ16RO"},
    {"aliassmall", "AliasSmall", "", "Alias16RO"},
    {"bag", "Bag", "AliasBag", "BagReadOnly"},
    {"bindobj16", "BindObj16", "BindObjAlias", "BindObj16RO"},
    {"commexecsmall", "CommExecSmall", "CommExecAlias", ""},
    {"computersmall", "ComputerSmall", "ComputerAlias", "Computer16RO"},
    {"countrysmall", "CountrySmall", "CountryAlias", "Country16RO"},
    {"directorysmall", "DirectorySmall", "", "Directory16RO"},
    {"dirmapsmall", "DirMapSmall", "DirMapAlias", "DirMap16RO"},
    {"dirqueue16", "DirQueue16", "", "DirQueue16RO"},
    {"exentitysmall", "ExEntitySmall", "ExEntityAlias", "ExEntity16RO"},
    {"filesmall", "FileSmall", "", "File16RO"},
    {"group_of_namessmall", "Group_of_NamesSmall", "Group_of_NamesAlias", "Group16RO"},
    {"job_queuesmall", "Job_QueueSmall", "Job_QueueAlias", "Job_Queue16RO"},
    {"job_serversmall", "Job_ServerSmall", "Job_ServerAlias", "Job_Server16RO"},
    {"jwr_serversmall", "JWR_ServerSmall", "JWR_ServerAlias", "JWR_Server16RO"},
    {"listsmall", "ListSmall", "ListAlias", "List16RO"},
    {"localitysmall", "LocalitySmall", "LocalityAlias", "Locality16RO"},
    {"msg_serversmall", "MSG_ServerSmall", "MSG_ServerAlias", "MSG_Server16RO"},
    {"msgpipesmall", "MsgPipeSmall", "MsgPipeAlias", "MsgPipe16RO"},
    {"organizational_rolesmall", "Organizational_RoleSmall", "Organizational_RoleAlias",
     "Organizational_Role16RO"},
    {"organizational_unitsmall", "Organizational_UnitSmall", "Organizational_UnitAlias",
     "Organizational_Unit16RO"},
    {"organizationsmall", "OrganizationSmall", "OrganizationAlias", "Organization16RO"},
    {"print_serversmall", "Print_ServerSmall", "Print_ServerAlias", "Print_Server16RO"},
    {"printersmall", "PrinterSmall", "PrinterAlias", "Printer16RO"},
    {"profilesmall", "ProfileSmall", "ProfileAlias", "Profile16RO"},
    {"public16", "Public16", "", "Public16RO"},
    {"quedrin_serversmall", "Quedrin_ServerSmall", "Quedrin_ServerAlias", "Quedrin_Server16RO"},
    {"queuesmall", "QueueSmall", "QueueAlias", "Queue16RO"},
    {"topsmall", "TopSmall", "", "Root16RO"},
    {"unknownsmall", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"usersmall", "UserSmall", "UserAlias", "User16RO"},
    {"volumesmall", "VolumeSmall", "VolumeAlias", "Volume16RO"},
};

const res::Bitmaps kOtherObjects{
    {"UpLevelSmall", {"uplevelsmall"}},
    {"Directory16", {"directorysmall"}},
    {"File16", {"filesmall"}},
    {"Volume16", {"volumesmall"}},
    {"RedPrinterSmall", {"printersmall", "problem_badge"}},
    {"RedPrint_ServerSmall", {"print_serversmall", "problem_badge"}},
    {"RedQueueSmall", {"queuesmall", "problem_badge"}},
    {bitmaps::kBinderyGroup, {"group_of_namessmall", "bindery_badge"}},
    {bitmaps::kBinderyUser, {"usersmall", "bindery_badge"}},
};

const res::Bitmaps kMarks{
    {"BlankSmall", {"blanksmall"}},
    {"InvisibleSmall", {"blanksmall"}},
    {"Check", {"check"}},
    {"Uncheck", {"blanksmall"}},
};

/// Named after the box-drawing characters: 179 is a vertical line, 192 a corner and 195 a tee.
const res::Bitmaps kTreeLines{
    {"Alt179Small", {"alt179small"}},
    {"Alt192Small", {"alt192small"}},
    {"Alt195Small", {"alt195small"}},
    {"DottedAlt192Small", {"dottedalt192small"}},
    {"DottedAlt195Small", {"dottedalt195small"}},
};

const res::Bitmaps kRightsFilter{
    {"IRFMaskBitmap13", {"irfmaskbitmap13"}},
    {"IRFNoMaskBitmap13", {"irfnomaskbitmap13"}},
    {"IRFMaskUnknownBitmap13", {"irfmaskunknownbitmap13"}},
    {"CheckBoxUncheckedBitmap13", {"check_box"}},
    {"CheckBoxUncheckedFocusBitmap13", {"check_box", "check_box_pressed"}},
    {"CheckBoxCheckedBitmap13", {"check_box", "check_box_tick"}},
    {"CheckBoxCheckedFocusBitmap13", {"check_box", "check_box_pressed", "check_box_tick"}},
    {"CheckBoxGrayStateBitmap13", {"check_box", "check_box_unknown"}},
};

const res::Bitmaps kButtons{
    {bitmaps::kBrowse, {"button", "browse"}},
    {bitmaps::kBrowsePressed, {"button_pressed", "browse"}},
    {bitmaps::kBrowseFocused, {"button", "button_focus", "browse"}},
    {bitmaps::kBrowseDisabled, {"button", "browse_disabled"}},

    {"TREEUP", {"button", "browse"}},
    {"TREEDOWN", {"button_pressed", "browse"}},
    {"TREEFOCUS", {"button", "button_focus", "browse"}},

    {"MVEBBUP", {"button", "more_values"}},
    {"MVEBBDOWN", {"button_pressed", "more_values"}},
    {"MVEBBFOCUS", {"button", "button_focus", "more_values"}},

    {"BrwsSortUpArrowUp32", {"button", "move_up"}},
    {"BrwsSortUpArrowDown32", {"button_pressed", "move_up"}},
    {"BrwsSortUpArrowFocus32", {"button", "button_focus", "move_up"}},
    {"BrwsSortUpArrowGray32", {"button", "move_up_disabled"}},

    {"BrwsSortDownArrowUp32", {"button", "move_down"}},
    {"BrwsSortDownArrowDown32", {"button_pressed", "move_down"}},
    {"BrwsSortDownArrowFocus32", {"button", "button_focus", "move_down"}},
    {"BrwsSortDownArrowGray32", {"button", "move_down_disabled"}},

    {bitmaps::kSpinUp, {"spin", "spin_up"}},
    {bitmaps::kSpinUpPressed, {"spin_pressed", "spin_up"}},
    {bitmaps::kSpinUpFocused, {"spin", "spin_up"}},
    {bitmaps::kSpinUpDisabled, {"spin", "spin_up_disabled"}},

    {bitmaps::kSpinDown, {"spin", "spin_down"}},
    {bitmaps::kSpinDownPressed, {"spin_pressed", "spin_down"}},
    {bitmaps::kSpinDownFocused, {"spin", "spin_down"}},
    {bitmaps::kSpinDownDisabled, {"spin", "spin_down_disabled"}},

    {bitmaps::kDateControlTool, {"date_tool"}},
    {bitmaps::kTimeControlTool, {"time_tool"}},
};

constexpr Point kTip{0, 0};
constexpr Point kCentre{16, 16};

const res::Cursors kCursors{
    {cursors::kDragOne, {"pointer", "drag_one"}, kTip},
    {cursors::kDragSeveral, {"pointer", "drag_several"}, kTip},
    {"order_curs", {"pointer", "order_curs"}, kTip},
    {"order_drag_curs", {"pointer", "order_drag_curs"}, kTip},
    {"order_drop_curs", {"pointer", "order_drag_curs", "order_drop_curs"}, kTip},
    {"width_curs", {"width_curs"}, kCentre},
    {"spin_cursor_0", {"spin_ring", "spin_cursor_0"}, kCentre},
    {"spin_cursor_1", {"spin_ring", "spin_cursor_1"}, kCentre},
    {"spin_cursor_2", {"spin_ring", "spin_cursor_2"}, kCentre},
    {"spin_cursor_3", {"spin_ring", "spin_cursor_3"}, kCentre},
    {"spin_cursor_4", {"spin_ring", "spin_cursor_4"}, kCentre},
    {"spin_cursor_5", {"spin_ring", "spin_cursor_5"}, kCentre},
    {"spin_cursor_6", {"spin_ring", "spin_cursor_6"}, kCentre},
    {"spin_cursor_7", {"spin_ring", "spin_cursor_7"}, kCentre},
};

const res::Icons kIcons{
    {icons::kConsole, {"console"}},
    {icons::kView, {"view"}},
};

}  // namespace
