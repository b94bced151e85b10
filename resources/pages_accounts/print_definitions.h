/*
 * Numbers and names shared by the templates and the code that drives them. Control numbers repeat
 * freely between the two feature namespaces, as kModify does, because Windows looks a control up
 * within its own dialog; they must differ only inside one template. Names in str and help are
 * different: other headers add to the same namespaces, so they carry the kind of definition they
 * belong to.
 */
#pragma once

// The templates, controls, strings and help topics of a container's printer forms and print
// devices pages, and of their editors.

#include "resources/help_context.h"

/// Shown on both pages in place of a failure when the user may not read the definitions.
namespace print_definition_pages {

// Both page templates use this number, so no other control on either page may take 511. The
// function editor does use 511 for a label, which is harmless in a separate template.
inline constexpr int kUnreadable = 511;

}  // namespace print_definition_pages

namespace printer_forms {

inline constexpr char kPageTemplate[] = "FORMPAGE";
inline constexpr char kEditorTemplate[] = "FORMDETAIL";

inline constexpr int kList = 303;
inline constexpr int kCreate = 401;
inline constexpr int kModify = 402;
inline constexpr int kDelete = 403;

// The editor's.
inline constexpr int kLength = 201;
inline constexpr int kName = 202;
inline constexpr int kNumber = 203;
inline constexpr int kWidth = 205;
inline constexpr int kHelp = 407;

}  // namespace printer_forms

namespace print_devices {

inline constexpr char kPageTemplate[] = "DEVICEPAGE";
inline constexpr char kDeviceTemplate[] = "DEVICEDETAIL";
inline constexpr char kFunctionTemplate[] = "FUNCTIONDETAIL";
inline constexpr char kModeTemplate[] = "MODEDETAIL";

inline constexpr int kList = 302;
inline constexpr int kCreate = 401;
// Used on the page and again in the device editor; kDelete is also used in the mode editor. A
// handler has to know which window the command came from.
inline constexpr int kModify = 402;
inline constexpr int kDelete = 403;
inline constexpr int kExport = 405;
inline constexpr int kImport = 408;

// The editors'.
inline constexpr int kName = 202;
// Typed in the function editor only, whereas kName is the name edit of all three editors.
inline constexpr int kSequence = 204;
inline constexpr int kFunctions = 304;
inline constexpr int kModes = 306;
inline constexpr int kCreateFunction = 406;
inline constexpr int kCreateMode = 409;
inline constexpr int kHelp = 407;
// Shows the device's name in the function and mode editors; the device editor has the kName edit
// instead.
inline constexpr int kDeviceName = 501;
// Functions the device offers, listed in the mode editor beside kModeFunctions. The device
// editor's own function list is kFunctions, 304.
inline constexpr int kDeviceFunctions = 301;
inline constexpr int kModeFunctions = 305;
inline constexpr int kAddAbove = 410;
inline constexpr int kAddBelow = 404;

}  // namespace print_devices

namespace str {

inline constexpr int kPrinterFormsPage = 760;
inline constexpr int kPrintDevicesPage = 761;

inline constexpr int kCreateDeviceTitle = 762;
inline constexpr int kCreateFormTitle = 763;
inline constexpr int kCreateFunctionTitle = 764;
inline constexpr int kCreateModeTitle = 765;
inline constexpr int kModifyDeviceTitle = 766;
inline constexpr int kModifyFormTitle = 767;
inline constexpr int kModifyFunctionTitle = 768;
inline constexpr int kModifyModeTitle = 769;
inline constexpr int kDeleteDeviceTitle = 770;
inline constexpr int kDeleteFormTitle = 771;
inline constexpr int kDeleteFunctionTitle = 772;
inline constexpr int kDeleteModeTitle = 773;

inline constexpr int kPrintDevicesCaption = 774;
inline constexpr int kPrinterFormsCaption = 775;

inline constexpr int kActionUnclear = 776;
inline constexpr int kBadDeviceName = 778;
inline constexpr int kFocusUnclear = 779;
// Zero is a valid form number according to this text, but not a valid length or width: those start
// at 1.
inline constexpr int kBadFormNumber = 780;
inline constexpr int kBadFormName = 781;
// The text also sets the notation for codes below space (32) or above ~ (126): an escape
// character, code 27, is typed as <027>, always with three digits.
inline constexpr int kFunctionIncomplete = 782;
inline constexpr int kBadFunctionName = 783;
inline constexpr int kBadModeName = 784;
inline constexpr int kEmptyModeName = 785;
inline constexpr int kCannotFreeDefinitionContext = 786;
inline constexpr int kCannotSetDefinitionContext = 787;
inline constexpr int kCannotAddDevice = 788;
inline constexpr int kCannotAddForm = 789;
inline constexpr int kCannotAddFunction = 790;
inline constexpr int kCannotAddMode = 791;
// Reports a partial result: the mode itself is stored, but some of its functions are missing.
inline constexpr int kCannotAddModeFunction = 792;
inline constexpr int kCannotDeleteDevice = 793;
inline constexpr int kCannotDeleteForm = 794;
inline constexpr int kCannotDeleteFunction = 795;
inline constexpr int kCannotDeleteMode = 796;
inline constexpr int kCannotExportDevice = 797;
inline constexpr int kCannotImportDevice = 798;
inline constexpr int kCannotReadDevice = 799;
// The only text of this group with a %s, so it must be formatted with one string before it is
// shown.
inline constexpr int kCannotReadForm = 800;
inline constexpr int kCannotReadFunction = 801;
inline constexpr int kCannotReadMode = 802;
inline constexpr int kCannotUpdateDevice = 803;
inline constexpr int kCannotUpdateForm = 804;
inline constexpr int kCannotUpdateFunction = 805;
// Devices, forms and functions have an update message, but modes have none. A changed mode is
// reported through its add, add-function and delete calls instead, by this message and the next
// two.
inline constexpr int kCannotAddChangedMode = 806;
inline constexpr int kCannotAddChangedModeFunction = 807;
inline constexpr int kCannotDeleteChangedMode = 808;
inline constexpr int kResetModeName = 809;

inline constexpr int kBadFormLength = 1088;
inline constexpr int kBadFormWidth = 1089;
// The text says that nothing was written and that the user's entries are still shown, so use it
// only where the write was held back and the editor stays open.
inline constexpr int kDefinitionChanged = 1090;

}  // namespace str

namespace help {

inline constexpr HelpContext kPrinterForms{14501};
inline constexpr HelpContext kCreateForm{14502};
inline constexpr HelpContext kModifyForm{14503};
inline constexpr HelpContext kDeleteForm{14504};
inline constexpr HelpContext kPrintDevices{14505};
inline constexpr HelpContext kDeleteDevice{14508};
inline constexpr HelpContext kModifyDevice{14509};
inline constexpr HelpContext kCreateDevice{14510};
inline constexpr HelpContext kCreateFunction{14512};
inline constexpr HelpContext kModifyFunction{14513};
inline constexpr HelpContext kDeleteFunction{14514};
inline constexpr HelpContext kCreateMode{14516};
inline constexpr HelpContext kModifyMode{14517};
inline constexpr HelpContext kDeleteMode{14518};

}  // namespace help
