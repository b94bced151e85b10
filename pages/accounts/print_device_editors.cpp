#include "pages/accounts/print_device_editors.h"

#include "client/qxpsrv/print_definitions.h"
#include "pages/accounts/control_sequence.h"
#include "pages/accounts/print_devices_page.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/print_definitions.h"

using namespace print_devices;

namespace qxpagesb {
namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr int kNameLength = 32;
/// The mode that every device has, under the name that the network keeps it by.
constexpr std::string_view kResetMode = "(Re-initialize)";
/// The action that an editor without one reports, as the code of its message.
constexpr int kDeviceWithoutAction = 1;
constexpr int kFunctionWithoutAction = 3;
constexpr int kModeWithoutAction = 4;
/// The codes of the message that neither list has a selection.
constexpr int kModifyWithoutFocus = 0;
constexpr int kDeleteWithoutFocus = 1;

bool StartsWithLetterOrDigit(std::string_view name) {
    return !name.empty() && IsLetterOrDigit(CharacterAt(name, 0));
}

bool IsReset(std::string_view name) {
    return EqualsIgnoringCase(name, kResetMode);
}

/// Adds the names of the functions of the page's device to the list.
void ListFunctionsOf(MpewDialog_DevPage& page, const TListBox& list) {
    const int result = ForEachScanned(
        [&](ScanHandle& scan, std::string& found) {
            return page.Keep(
                QXPSPDFGETFIRSTFUNCTION(kConfigMode, page.Context(), page.device, scan, found));
        },
        [&](ScanHandle scan, std::string& found) {
            return page.Keep(QXPSPDFGETNEXTFUNCTION(scan, found));
        },
        [&](const std::string& found) { list.AddString(found); });
    if (result) page.Tell(str::kCannotReadFunction, result);
}

}  // namespace

// The device editor.

TDialog_DevDetail::TDialog_DevDetail(MpewDialog_DevPage* page)
    : NDialog(page, kDeviceTemplate, page->GetModule()),
      page(*page),
      name(this, kName, kNameLength + 1),
      functions(this, kFunctions),
      modes(this, kModes) {
    for (const int notification : {LBN_SELCHANGE, LBN_SETFOCUS, LBN_KILLFOCUS}) {
        OnChild(kFunctions, notification, &TDialog_DevDetail::FunctionChosen);
        OnChild(kModes, notification, &TDialog_DevDetail::ModeChosen);
    }
    OnCommand(kCreateFunction, &TDialog_DevDetail::CreateFunction);
    OnCommand(kCreateMode, &TDialog_DevDetail::CreateMode);
    OnCommand(kModify, &TDialog_DevDetail::Modify);
    OnCommand(kDelete, &TDialog_DevDetail::Delete);
    BindHelp(kHelp,
             HelpFor(page->action, help::kCreateDevice, help::kModifyDevice, help::kDeleteDevice));
}

void TDialog_DevDetail::Tell(int textId, int code) const {
    page.Tell(textId, code);
}

void TDialog_DevDetail::SetupWindow() {
    SetCaption(page.title);
    NDialog::SetupWindow();
    name.SetText(page.device);
    EnableItems({kModify, kDelete}, false);
    ListFunctions();
    ListModes();
    if (page.action == Action::kChange) return;
    // A new device gets its functions and modes once it exists.
    EnableItems({kFunctions, kModes, kCreateFunction, kCreateMode, kModify, kDelete}, false);
    if (page.action == Action::kDelete) EnableItem(kName, false);
}

void TDialog_DevDetail::ListFunctions() {
    ListFunctionsOf(page, functions);
}

void TDialog_DevDetail::ListModes() {
    const int result = ForEachScanned(
        [this](ScanHandle& scan, std::string& found) {
            return page.Keep(
                QXPSPDFGETFIRSTMODE(kConfigMode, page.Context(), page.device, scan, found));
        },
        [this](ScanHandle scan, std::string& found) {
            return page.Keep(QXPSPDFGETNEXTMODE(scan, found));
        },
        [this](const std::string& found) {
            modes.AddString(IsReset(found) ? page.resetName : found);
        });
    if (result) page.Tell(str::kCannotReadMode, result);
}

void TDialog_DevDetail::FunctionChosen() {
    if (functions.GetSelIndex() < 0) {
        EnableItems({kModify, kDelete}, false);
        focus = Focus::kNone;
        return;
    }
    EnableItems({kModify, kDelete});
    focus = Focus::kFunctions;
    modes.SetSelIndex(-1);
}

void TDialog_DevDetail::ModeChosen() {
    if (modes.GetSelIndex() < 0) {
        EnableItems({kModify, kDelete}, false);
        focus = Focus::kNone;
        return;
    }
    EnableModeButtons(true);
    focus = Focus::kModes;
    functions.SetSelIndex(-1);
}

void TDialog_DevDetail::EnableModeButtons(bool selected) {
    const std::string row = modes.GetSelString();
    EnableItem(kModify, selected);
    EnableItem(kDelete, selected && !EqualsIgnoringCase(row, page.resetName) && !IsReset(row));
}

template <typename Editor>
bool TDialog_DevDetail::RunEditor(Action editorAction, int titleId, std::string_view words) {
    action = editorAction;
    title = EditorTitle(titleId, words);
    const bool done = Editor(this).Execute() == IDOK;
    action = Action::kNone;
    return done;
}

void TDialog_DevDetail::FunctionsRelisted(int row) {
    functions.SetSelIndex(row);
    const bool selected = functions.GetSelIndex() >= 0;
    EnableItems({kModify, kDelete}, selected);
    if (!selected) return;
    focus = Focus::kFunctions;
    modes.SetSelIndex(-1);
}

void TDialog_DevDetail::ModesRelisted(int row) {
    modes.SetSelIndex(row);
    const bool selected = modes.GetSelIndex() >= 0;
    EnableModeButtons(selected);
    if (!selected) return;
    focus = Focus::kModes;
    functions.SetSelIndex(-1);
}

void TDialog_DevDetail::CreateFunction() {
    function.clear();
    sequence.clear();
    if (!RunEditor<TDialog_FuncDetail>(Action::kCreate, str::kCreateFunctionTitle,
                                       "Create New Function")) {
        return;
    }
    Relist(functions, [this] { ListFunctions(); });
    FunctionsRelisted(functions.FindString(find));
}

void TDialog_DevDetail::CreateMode() {
    mode.clear();
    if (!RunEditor<TDialog_ModeDetail>(Action::kCreate, str::kCreateModeTitle, "Create New Mode")) {
        return;
    }
    Relist(modes, [this] { ListModes(); });
    ModesRelisted(modes.FindString(find));
}

void TDialog_DevDetail::Modify() {
    switch (focus) {
    case Focus::kFunctions:
        ModifyFunction(Action::kChange, str::kModifyFunctionTitle, "Modify Existing Function");
        return;
    case Focus::kModes:
        ModifyMode(Action::kChange, str::kModifyModeTitle, "Modify Existing Mode");
        return;
    case Focus::kNone: Tell(str::kFocusUnclear, kModifyWithoutFocus); return;
    }
}

void TDialog_DevDetail::Delete() {
    switch (focus) {
    case Focus::kFunctions:
        ModifyFunction(Action::kDelete, str::kDeleteFunctionTitle, "Delete Existing Function");
        return;
    case Focus::kModes:
        ModifyMode(Action::kDelete, str::kDeleteModeTitle, "Delete Existing Mode");
        return;
    case Focus::kNone: Tell(str::kFocusUnclear, kDeleteWithoutFocus); return;
    }
}

void TDialog_DevDetail::ModifyFunction(Action editorAction, int titleId, std::string_view words) {
    const int selected = functions.GetSelIndex();
    function = functions.GetSelString();
    std::string bytes;
    if (const int result = page.Keep(
            QXPSPdfReadFunction(kConfigMode, page.Context(), page.device, function, bytes))) {
        Tell(str::kCannotReadFunction, result);
        return;
    }
    sequence = ConvertASCIIToEscSeqString(bytes);
    if (!RunEditor<TDialog_FuncDetail>(editorAction, titleId, words)) return;
    Relist(functions, [this] { ListFunctions(); });
    FunctionsRelisted(editorAction == Action::kDelete ? RowBefore(selected)
                                                      : functions.FindString(find));
}

void TDialog_DevDetail::ModifyMode(Action editorAction, int titleId, std::string_view words) {
    const int selected = modes.GetSelIndex();
    mode = modes.GetSelString();
    if (editorAction == Action::kChange) {
        const std::string stored =
            EqualsIgnoringCase(mode, page.resetName) ? std::string(kResetMode) : mode;
        std::uint16_t count = 0;
        if (const int result = page.Keep(
                QXPSPdfReadMode(kConfigMode, page.Context(), page.device, stored, count))) {
            Tell(str::kCannotReadMode, result);
            return;
        }
    }
    if (!RunEditor<TDialog_ModeDetail>(editorAction, titleId, words)) return;
    Relist(modes, [this] { ListModes(); });
    ModesRelisted(editorAction == Action::kDelete ? RowBefore(selected) : modes.FindString(find));
}

void TDialog_DevDetail::Ok() {
    page.SetChanged();
    const WaitCursor wait;
    if (Write()) EndWith(IDOK);
}

bool TDialog_DevDetail::Write() {
    const std::string entered = name.Text();
    if (entered.empty() && page.action != Action::kDelete) {
        Tell(str::kBadDeviceName);
        return false;
    }
    page.find = entered;
    int result = 0;
    switch (page.action) {
    case Action::kCreate:
        if (!StartsWithLetterOrDigit(entered)) {
            Tell(str::kBadDeviceName);
            return false;
        }
        result = page.Keep(QXPSPdfAddDevice(kConfigMode, page.Context(), entered));
        if (result) {
            Tell(IsResult(result, kErrObjectExists) ? str::kBadDeviceName : str::kCannotAddDevice,
                 result);
        }
        return !result;
    case Action::kChange:
        if (!StartsWithLetterOrDigit(entered)) {
            Tell(str::kBadDeviceName, page.LastCode());
            return false;
        }
        result = page.Keep(QXPSPdfUpdateDevice(kConfigMode, page.Context(), page.device, entered));
        if (result) Tell(str::kCannotUpdateDevice, result);
        return !result;
    case Action::kDelete:
        result = page.Keep(QXPSPdfDeleteDevice(kConfigMode, page.Context(), page.device));
        if (result) Tell(str::kCannotDeleteDevice, result);
        return !result;
    case Action::kNone: break;
    }
    Tell(str::kActionUnclear, kDeviceWithoutAction);
    return false;
}

// The function editor.

TDialog_FuncDetail::TDialog_FuncDetail(TDialog_DevDetail* device)
    : NDialog(device, kFunctionTemplate, device->GetModule()),
      device(*device),
      name(this, kName, kNameLength + 1),
      sequence(this, kSequence, static_cast<int>(kMostSequenceText) + 1) {
    BindHelp(kHelp, HelpFor(device->action, help::kCreateFunction, help::kModifyFunction,
                            help::kDeleteFunction));
}

void TDialog_FuncDetail::SetupWindow() {
    SetCaption(device.title);
    NDialog::SetupWindow();
    SetItemText(kDeviceName, device.page.device);
    name.SetText(device.function);
    sequence.SetText(device.sequence);
    if (device.action == Action::kDelete) EnableItems({kName, kSequence}, false);
}

void TDialog_FuncDetail::Ok() {
    const WaitCursor wait;
    if (Write()) EndWith(IDOK);
}

bool TDialog_FuncDetail::Write() {
    MpewDialog_DevPage& page = device.page;
    const std::string entered = name.Text();
    const std::string text = sequence.Text();
    if ((entered.empty() || text.empty()) && device.action != Action::kDelete) {
        page.Tell(str::kFunctionIncomplete, 0);
        return false;
    }
    const std::string bytes = StringToBytes(text);
    device.find = entered;
    int result = 0;
    switch (device.action) {
    case Action::kCreate:
        if (!StartsWithLetterOrDigit(entered)) {
            page.Tell(str::kBadFunctionName, 0);
            return false;
        }
        result =
            page.Keep(QXPSPdfAddFunction(kConfigMode, page.Context(), page.device, entered, bytes));
        if (result) {
            page.Tell(IsResult(result, kErrObjectExists) ? str::kBadFunctionName
                                                         : str::kCannotAddFunction,
                      result);
        }
        return !result;
    case Action::kChange:
        if (!StartsWithLetterOrDigit(entered)) {
            page.Tell(str::kBadFunctionName, page.LastCode());
            return false;
        }
        result = page.Keep(QXPSPdfUpdateFunction(
            kConfigMode, page.Context(), page.device, device.function,
            name.IsModified() ? std::optional<std::string_view>(entered) : std::nullopt, bytes));
        if (result) {
            page.Tell(IsResult(result, kErrObjectExists) ? str::kBadFunctionName
                                                         : str::kCannotUpdateFunction,
                      result);
        }
        return !result;
    case Action::kDelete:
        result = page.Keep(
            QXPSPdfDeleteFunction(kConfigMode, page.Context(), page.device, device.function));
        if (result) page.Tell(str::kCannotDeleteFunction, result);
        return !result;
    case Action::kNone: break;
    }
    page.Tell(str::kActionUnclear, kFunctionWithoutAction);
    return false;
}

// The mode editor.

TDialog_ModeDetail::TDialog_ModeDetail(TDialog_DevDetail* device)
    : NDialog(device, kModeTemplate, device->GetModule()),
      device(*device),
      name(this, kName, kNameLength + 1),
      deviceFunctions(this, kDeviceFunctions),
      modeFunctions(this, kModeFunctions) {
    for (const int notification : {LBN_SELCHANGE, LBN_SETFOCUS, LBN_KILLFOCUS}) {
        OnChild(kDeviceFunctions, notification, &TDialog_ModeDetail::DeviceFunctionChosen);
        OnChild(kModeFunctions, notification, &TDialog_ModeDetail::ModeFunctionChosen);
    }
    OnCommand(kAddAbove, [this] { Insert(false); });
    OnCommand(kAddBelow, [this] { Insert(true); });
    OnCommand(kDelete, &TDialog_ModeDetail::Remove);
    BindHelp(kHelp,
             HelpFor(device->action, help::kCreateMode, help::kModifyMode, help::kDeleteMode));
}

void TDialog_ModeDetail::Tell(int textId, int code) const {
    device.page.Tell(textId, code);
}

std::string TDialog_ModeDetail::StoredName(std::string_view shown) const {
    return std::string(EqualsIgnoringCase(shown, device.page.resetName) ? kResetMode : shown);
}

void TDialog_ModeDetail::SetupWindow() {
    SetCaption(device.title);
    NDialog::SetupWindow();
    MpewDialog_DevPage& page = device.page;
    SetItemText(kDeviceName, page.device);
    name.SetText(device.mode);
    EnableItems({kAddAbove, kAddBelow, kDelete}, false);
    ListFunctionsOf(page, deviceFunctions);
    const std::string stored = StoredName(device.mode);
    const int result = ForEachScanned(
        [&](ScanHandle& scan, std::string& found) {
            return page.Keep(QXPSPDFGETFIRSTMODEFUNCTION(kConfigMode, page.Context(), page.device,
                                                         stored, scan, found));
        },
        [&](ScanHandle scan, std::string& found) {
            return page.Keep(QXPSPDFGETNEXTMODEFUNCTION(scan, found));
        },
        [this](const std::string& found) {
            modeFunctions.InsertString(found, -1);
            original.push_back(found);
        });
    // A mode written back from a list that was cut short would lose the functions missing from it.
    readWhole = result == 0;
    if (!readWhole) {
        page.Tell(str::kCannotReadMode, result);
        EnableItem(IDOK, false);
    }
    if (device.action != Action::kCreate) standing = stored;
    if (IsReset(stored)) EnableItem(kName, false);
    if (device.action == Action::kDelete) {
        EnableItems({kName, kDeviceFunctions, kModeFunctions, kAddAbove, kAddBelow, kDelete},
                    false);
    }
}

void TDialog_ModeDetail::DeviceFunctionChosen() {
    EnableItems({kAddAbove, kAddBelow}, deviceFunctions.GetSelIndex() >= 0);
}

void TDialog_ModeDetail::ModeFunctionChosen() {
    EnableItem(kDelete, modeFunctions.GetSelIndex() >= 0);
}

void TDialog_ModeDetail::Insert(bool below) {
    const std::string chosen = deviceFunctions.GetSelString();
    if (chosen.empty()) return;
    const int selected = modeFunctions.GetSelIndex();
    const int at = selected < 0 ? 0 : selected + (below ? 1 : 0);
    const int inserted = modeFunctions.InsertString(chosen, at);
    modeFunctions.SetSelIndex(inserted);
    ModeFunctionChosen();
}

void TDialog_ModeDetail::Remove() {
    const int selected = modeFunctions.GetSelIndex();
    const int left = selected < 0 ? LB_ERR : modeFunctions.DeleteString(selected);
    if (left <= 0) {
        modeFunctions.SetSelIndex(-1);
        EnableItem(kDelete, false);
        return;
    }
    modeFunctions.SetSelIndex(selected > 0 ? selected - 1 : 0);
}

void TDialog_ModeDetail::Ok() {
    if (!readWhole) return;
    const WaitCursor wait;
    if (Write()) EndWith(IDOK);
}

int TDialog_ModeDetail::AddFunctions(const std::string& stored,
                                     const std::vector<std::string>& steps) {
    MpewDialog_DevPage& page = device.page;
    for (const std::string& step : steps) {
        if (const int result = page.Keep(QXPSPdfAddModeFunction(kConfigMode, page.Context(),
                                                                page.device, stored, step, -1))) {
            return result;
        }
    }
    return kSuccess;
}

int TDialog_ModeDetail::Replace(const std::string& newName) {
    MpewDialog_DevPage& page = device.page;
    // A change that failed before may have deleted the mode already.
    if (standing) {
        if (const int result =
                page.Keep(QXPSPdfDeleteMode(kConfigMode, page.Context(), page.device, *standing))) {
            Tell(str::kCannotDeleteChangedMode, result);
            return result;
        }
        const std::string deleted = *std::exchange(standing, std::nullopt);
        if (const int result =
                page.Keep(QXPSPdfAddMode(kConfigMode, page.Context(), page.device, newName))) {
            Tell(str::kCannotAddChangedMode, result);
            // The mode is put back as it was, so that nothing is lost. Once it stands again, a
            // second try replaces it, even if not all its functions could be put back.
            if (!QXPSPdfAddMode(kConfigMode, page.Context(), page.device, deleted)) {
                standing = deleted;
                AddFunctions(deleted, original);
            }
            return result;
        }
    } else if (const int result =
                   page.Keep(QXPSPdfAddMode(kConfigMode, page.Context(), page.device, newName))) {
        Tell(str::kCannotAddChangedMode, result);
        return result;
    }
    standing = newName;
    return kSuccess;
}

bool TDialog_ModeDetail::ReplaceResetFunctions(const std::string& stored) {
    MpewDialog_DevPage& page = device.page;
    std::uint16_t count = 0;
    if (const int result =
            page.Keep(QXPSPdfReadMode(kConfigMode, page.Context(), page.device, stored, count))) {
        Tell(str::kCannotReadMode, result);
        return false;
    }
    // The functions are added only once all the old ones are gone, so that none stays among them.
    bool emptied = true;
    for (int index = count - 1; index >= 0; --index) {
        if (const int result = page.Keep(QXPSPDFDELETEMODEFUNCTION(kConfigMode, page.Context(),
                                                                   index, page.device, stored))) {
            Tell(str::kCannotDeleteChangedMode, result);
            emptied = false;
            // Each further function would be refused as this one was.
            if (IsResult(result, kErrDefinitionChanged)) break;
        }
    }
    return emptied;
}

bool TDialog_ModeDetail::Write() {
    MpewDialog_DevPage& page = device.page;
    const std::string oldStored = StoredName(device.mode);
    const std::string entered = name.Text();
    if (entered.empty() && device.action != Action::kDelete) {
        Tell(str::kEmptyModeName);
        return false;
    }
    const std::string newStored = StoredName(entered);
    device.find = entered;
    const std::vector<std::string> steps = modeFunctions.GetStrings();
    int result = 0;
    switch (device.action) {
    case Action::kCreate:
        if (!StartsWithLetterOrDigit(entered)) {
            Tell(str::kBadModeName);
            return false;
        }
        if ((result =
                 page.Keep(QXPSPdfAddMode(kConfigMode, page.Context(), page.device, newStored)))) {
            Tell(IsResult(result, kErrObjectExists) ? str::kBadModeName : str::kCannotAddMode,
                 result);
            return false;
        }
        if ((result = AddFunctions(newStored, steps))) {
            Tell(str::kCannotAddModeFunction, result);
            return false;
        }
        return true;
    case Action::kChange: {
        const bool renamed =
            name.IsModified() && !(standing && EqualsIgnoringCase(*standing, newStored));
        if (renamed && !QXPSPDFSCANMODE(kConfigMode, page.Context(), page.device, newStored)) {
            Tell(str::kBadModeName);
            return false;
        }
        const bool replaced =
            IsReset(oldStored) ? ReplaceResetFunctions(newStored) : Replace(newStored) == kSuccess;
        if (!replaced) return false;
        if ((result = AddFunctions(newStored, steps))) {
            Tell(str::kCannotAddChangedModeFunction, result);
            return false;
        }
        return true;
    }
    case Action::kDelete:
        if ((result = page.Keep(
                 QXPSPdfDeleteMode(kConfigMode, page.Context(), page.device, oldStored)))) {
            Tell(str::kCannotDeleteMode, result);
            return false;
        }
        return true;
    case Action::kNone: break;
    }
    Tell(str::kActionUnclear, kModeWithoutAction);
    return false;
}

}  // namespace qxpagesb
