/*
 * Lays out the printer forms page with its one editor, the print devices page with its three
 * editors, and the texts for both. The device editor lists functions and modes, each of which has
 * a detail dialog of its own. Three helpers at the top give the list boxes, the form editor's
 * number edits and the closing button rows a common shape. The templates and the string table are
 * file-local constants that take effect by being constructed, while running code reaches their
 * controls and texts through the numbers in the header.
 */
#include "platform/resources/define.h"
#include "resources/pages_accounts/print_definitions.h"

using namespace res;

namespace {

// The style argument replaces LBS_SORT rather than adding to it, so a caller that wants sorting
// along with another style must pass both, and 0 gives an unsorted list. WS_HSCROLL is added in
// every case, but Windows scrolls a list box sideways only once code has set a horizontal extent
// wider than the box.
Element Listing(int id, WindowStyle style = LBS_SORT) {
    return ListBox{id}.With(style | WS_HSCROLL).Chars(40).Lines(10).Wide().Tall();
}

// Five characters leave room for the three digits that the largest values need: 255 for a form's
// number or length and 999 for its width. Nothing here enforces those ranges; the kBadForm
// messages state them.
Element Number(int id) {
    return Row{Edit{id}.Chars(5).Fixed(), Space{}};
}

// IDOK and IDCANCEL are the standard Windows numbers, and the dialog manager sends IDCANCEL for
// Escape too, so a handler for Cancel also covers that key. Help has no such standard number here,
// so each caller passes its own.
Element EditorButtons(int help, const char* ok = "OK") {
    return Buttons{Default{IDOK, ok}, Button{IDCANCEL, "Cancel"}, Button{help, "&Help"}};
}

}  // namespace

namespace printer_forms {
namespace {

// Each row holds a number and a name, as the label shows, and LBS_USETABSTOPS lets the list box
// expand a tab between them into columns. LBS_SORT is repeated because passing a style drops the
// helper's default. It sorts rows as text, so 10 comes before 2 unless the numbers are padded.
const Page kPage{kPageTemplate, [] {
                     return Column{
                         Label{502, "&Number   Name:"},
                         Listing(kList, LBS_SORT | LBS_USETABSTOPS),
                         Buttons{Button{kCreate, "&Create..."}, Button{kModify, "&Modify..."},
                                 Button{kDelete, "&Delete..."}},
                         Text{print_definition_pages::kUnreadable,
                              "You may not read this container's printer forms, so they cannot "
                              "be shown."},
                     };
                 }};

// One template serves a new form and an existing one, so its caption favours neither; the create
// and modify titles are separate strings. All three numeric fields go through Number and look
// alike, though their lower limits differ.
const Dialog kEditor{kEditorTemplate, "Form Detail", [] {
                         return Column{
                             Form{
                                 {"&Name:", Edit{kName}.Chars(16)},
                                 {"Num&ber:", Number(kNumber)},
                                 {"&Length:", Number(kLength)},
                                 {"&Width:", Number(kWidth)},
                             },
                             EditorButtons(kHelp, "Ok"),
                         };
                     }};

}  // namespace
}  // namespace printer_forms

namespace print_devices {
namespace {

// The list and the notice for unreadable definitions are both part of the template, so code must
// choose which one the user sees. The label comes directly before the list because Windows passes
// a label's Alt key on to the next control that can take the focus: Alt+N lands in the list.
const Page kPage{kPageTemplate, [] {
                     return Column{
                         Label{502, "&Name:"},
                         Listing(kList),
                         Buttons{Button{kCreate, "&Create..."}, Button{kModify, "&Modify..."},
                                 Button{kDelete, "&Delete..."}, Button{kImport, "&Import..."},
                                 Button{kExport, "&Export..."}},
                         Text{print_definition_pages::kUnreadable,
                              "You may not read this container's print devices, so they cannot "
                              "be shown."},
                     };
                 }};

// A single Modify and a single Delete button serve both lists, so the code behind them must work
// out whether a function or a mode is meant; kFocusUnclear is worded for the case where it cannot.
// The access keys are spread to avoid clashes: M belongs to Modes, so Modify takes O, and C
// belongs to Create Function, so Create Mode takes R. A new button needs a letter that is still
// free.
const Dialog kDeviceEditor{
    kDeviceTemplate, "Device Detail", [] {
        return Column{
            Form{{Label{509, "&Name:"}, Edit{kName}.Chars(34)}},
            Row{
                Column{Label{504, "&Functions:"}, Listing(kFunctions)},
                Column{Label{508, "&Modes:"}, Listing(kModes)},
            },
            Buttons{Button{kCreateFunction, "&Create Function..."},
                    Button{kCreateMode, "C&reate Mode..."}, Button{kModify, "M&odify..."},
                    Button{kDelete, "&Delete..."}},
            EditorButtons(kHelp),
        };
    }};

// The device's name is shown as a value, not an edit, because a function is entered for a device
// that is already chosen. The control sequence edit is the widest, at 48 characters, since one
// unprintable code takes five characters, as in <027>.
const Dialog kFunctionEditor{
    kFunctionTemplate, "Function Detail", [] {
        return Column{
            Value{kDeviceName}.Chars(34),
            Form{
                {Label{509, "&Function Name:"}, Edit{kName}.Chars(34)},
                {Label{511, "&Control Sequence:"}, Edit{kSequence}.Chars(48)},
            },
            EditorButtons(kHelp),
        };
    }};

// The left list offers the device's functions and is sorted; the right one holds the mode's
// functions and passes 0 to stay unsorted. Add Above and Add Below choose a position in it, and
// LBS_SORT would move added strings into alphabetical order and lose that sequence. Both lists ask
// for 30 characters instead of the helper's 40, as they stand side by side. Device Functions uses
// V as its access key because D belongs to Delete.
const Dialog kModeEditor{
    kModeTemplate, "Mode Detail", [] {
        return Column{
            Value{kDeviceName}.Chars(34),
            Form{{Label{507, "Mode &Name:"}, Edit{kName}.Chars(34)}},
            Row{
                Column{Label{503, "De&vice Functions"}, Listing(kDeviceFunctions).Chars(30)},
                Column{Label{506, "&Mode Functions"}, Listing(kModeFunctions, 0).Chars(30)},
            },
            Buttons{Button{kAddAbove, "Add &Above"}, Button{kAddBelow, "Add &Below"},
                    Button{kDelete, "&Delete"}},
            EditorButtons(kHelp),
        };
    }};

}  // namespace
}  // namespace print_devices

namespace {

// Each entry carries its own number, so the order here is free: kDefinitionChanged, 1090, stands
// between 799 and 800. Two texts are tied together by wording: kBadModeName quotes the reserved
// mode name that kResetModeName defines, so a change to one must be made in the other.
// kEmptyModeName repeats the naming rule without that remark. The %s in kCannotReadForm must
// survive any rewording, as the caller supplies a string for it.
const Strings kStrings{
    {str::kPrinterFormsPage, "Printer Forms"},
    {str::kPrintDevicesPage, "Print Devices"},
    {str::kCreateDeviceTitle, "Create New Device"},
    {str::kCreateFormTitle, "Create New Form"},
    {str::kCreateFunctionTitle, "Create New Function"},
    {str::kCreateModeTitle, "Create New Mode"},
    {str::kModifyDeviceTitle, "Modify Existing Device"},
    {str::kModifyFormTitle, "Modify Existing Form"},
    {str::kModifyFunctionTitle, "Modify Existing Function"},
    {str::kModifyModeTitle, "Modify Existing Mode"},
    {str::kDeleteDeviceTitle, "Delete Existing Device"},
    {str::kDeleteFormTitle, "Delete Existing Form"},
    {str::kDeleteFunctionTitle, "Delete Existing Function"},
    {str::kDeleteModeTitle, "Delete Existing Mode"},
    {str::kPrintDevicesCaption, "Print Devices Definition"},
    {str::kPrinterFormsCaption, "Printer Forms Definition"},
    {str::kActionUnclear,
     "An internal action was unclear. Auto recovery has been attempted. If problems continue, you "
     "may want to restart this program and Windows if necessary."},
    {str::kBadDeviceName,
     "The Device Name must be unique and must start with an alphanumeric character."},
    {str::kFocusUnclear,
     "An internal focus was unclear. Auto recovery has been attempted. Reselect the item from the "
     "lists and try again."},
    {str::kBadFormNumber, "The Form Number must be unique number from 0 to 255."},
    {str::kBadFormName,
     "The Form Name must be unique and must start with an alphabetic character."},
    {str::kFunctionIncomplete,
     "The Function Name must be unique and must start with an alphanumeric character. The "
     "Control Sequence must not be empty. Any code values less than space or greater than ~ must "
     "be entered as <###> with ### representing the 3-digit decimal value."},
    {str::kBadFunctionName,
     "The Function Name must be unique and must start with an alphanumeric character."},
    {str::kBadModeName,
     "The Mode Name must be unique and must start with an alphanumeric character. You cannot "
     "modify or delete the (Re-initialize) mode name."},
    {str::kEmptyModeName,
     "The Mode Name must be unique and must start with an alphanumeric character."},
    {str::kCannotFreeDefinitionContext,
     "The QXDSFreeContext call was unsuccessful. If you have difficulty restarting this program, "
     "then you may need to restart Windows."},
    {str::kCannotSetDefinitionContext,
     "The QXDSSetContext call was unsuccessful. You should check your search drives and program "
     "files. The Print Definition functions may not work properly."},
    {str::kCannotAddDevice,
     "The QXPSPdfAddDevice call was unsuccessful. You may try again now, or save your input data "
     "and try again later, after checking for a problem."},
    {str::kCannotAddForm,
     "The QXPSPdfAddForm call was unsuccessful. You may try again now, or save your input data and "
     "try again later, after checking for a problem."},
    {str::kCannotAddFunction,
     "The QXPSPdfAddFunction call was unsuccessful. You may try again now, or save your input "
     "data and try again later, after checking for a problem."},
    {str::kCannotAddMode,
     "The QXPSPdfAddMode call was unsuccessful. You may try again now, or save your input data and "
     "try again later, after checking for a problem."},
    {str::kCannotAddModeFunction,
     "The QXPSPdfAddModeFunction call was unsuccessful. The mode is okay, but one or more mode "
     "functions are not. You will need to modify this item later and add any missing mode "
     "functions. Save your input data and try again, after checking for a problem."},
    {str::kCannotDeleteDevice,
     "The QXPSPdfDeleteDevice call was unsuccessful. You may try again now, or save your data and "
     "try again later, after checking for a problem."},
    {str::kCannotDeleteForm,
     "The QXPSPdfDeleteForm call was unsuccessful. You may try again now, or save your data and "
     "try again later, after checking for a problem."},
    {str::kCannotDeleteFunction,
     "The QXPSPdfDeleteFunction call was unsuccessful. You may try again now, or save your data "
     "and try again later, after checking for a problem."},
    {str::kCannotDeleteMode,
     "The QXPSPdfDeleteMode was unsuccessful. You may try again now, or save your data and try "
     "again later, after checking for a problem."},
    {str::kCannotExportDevice,
     "The QXPSPdfExportDevice call was unsuccessful. The export filename may already exist or you "
     "may not have rights in the directory. Try again with another name or directory."},
    {str::kCannotImportDevice,
     "The QXPSPdfImportDevice call was unsuccessful. The device to be imported may already "
     "exist..."},
    {str::kCannotReadDevice,
     "The QXPSPdfReadDevice call was unsuccessful. The device list may not be accurate for all "
     "devices. You may not be able to modify some devices. If this difficulty continues, then you "
     "may want to restart this program."},
    {str::kDefinitionChanged,
     "This was changed at another workstation after it was read here, so your change was not "
     "written: it would have undone that one. What you entered is still shown. To see what is "
     "stored now, choose Cancel and open it again."},
    {str::kCannotReadForm,
     "The QXPSPdfReadForm call was unsuccessful. The form list may not be accurate for all forms "
     "(%s). You may not be able to modify some forms. If this difficulty continues, then you may "
     "want to restart this program."},
    {str::kCannotReadFunction,
     "The QXPSPdfReadFunction call was unsuccessful. The device function list may not be accurate "
     "for all functions. You may not be able to modify some functions. If this difficulty "
     "continues, then you may want to restart this program."},
    {str::kCannotReadMode,
     "The QXPSPdfReadMode call was unsuccessful. The mode list may not be accurate for all modes. "
     "You may not be able to modify some modes. If this difficulty continues, then you may want "
     "to restart this program."},
    {str::kCannotUpdateDevice,
     "The QXPSPdfUpdateDevice call was unsuccessful. You may try again now, or save your input "
     "data and try again later, after checking for a problem."},
    {str::kCannotUpdateForm,
     "The QXPSPdfUpdateForm call was unsuccessful. You may try again now, or save your input data "
     "and try again later, after checking for a problem."},
    {str::kCannotUpdateFunction,
     "The QXPSPdfUpdateFunction call was unsuccessful. You may try again now, or save your input "
     "data and try again later, after checking for a problem."},
    {str::kCannotAddChangedMode,
     "The QXPSPdfAddMode update call was unsuccessful. You may try again now, or save your input "
     "data and try again later, after checking for a problem."},
    {str::kCannotAddChangedModeFunction,
     "The QXPSPdfAddModeFunction update call was unsuccessful. The mode is okay, but one or more "
     "functions are not. You will need to modify this item later and add any missing functions. "
     "Save your input data and try again, after checking for a problem."},
    {str::kCannotDeleteChangedMode,
     "The QXPSPdfDeleteMode update call was unsuccessful. You may try again now, or save your "
     "input data and try again later, after checking for a problem."},
    {str::kResetModeName, "(Re-initialize)"},
    {str::kBadFormLength, "The Form Length must be a number from 1 to 255."},
    {str::kBadFormWidth, "The Form Width must be a number from 1 to 999."},
};

}  // namespace
