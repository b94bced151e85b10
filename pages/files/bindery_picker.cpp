/*
 * Fills a list with a server's bindery users and groups and hands back the selected rows as name
 * and type pairs. SetupWindow runs one scan per type through List, which stores the converted name
 * as the row's hidden string and the type as its item data. CanClose reads both back into the
 * result, so the rows themselves carry all that is needed. Selection gives the single and the
 * multiple list one form, on which the buttons, the double click and CanClose rely.
 */
#include "pages/files/bindery_picker.h"

#include <ranges>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "framework/fatal_message_dialog.h"
#include "framework/list_box.h"
#include "fsmodel/model_fs.h"
#include "platform/system/text.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "resources/pages_files/bindery_picker.h"
#include "resources/pictures/pictures.h"
#include "resources/shared_strings.h"

using namespace bindery_picker;

namespace qxpagesc {
namespace {

// Passed to the failure message, so that it tells which of the two scans went wrong.
constexpr int kPlaceUsers = 213;
constexpr int kPlaceGroups = 214;

}  // namespace

NDlgBindUserGroup::NDlgBindUserGroup(TWindowsObject* parent, const NModelFS& model, bool multiple,
                                     bool includeSupervisor)
    : NDialog(parent, multiple ? kMultipleTemplate : kSingleTemplate),
      model(model),
      multiple(multiple),
      includeSupervisor(includeSupervisor),
      list(this, kList),
      okButton(this, IDOK),
      cancelButton(this, IDCANCEL) {
    BindHelp(kHelp, help::kBinderyPicker);
    OnChild(kList, LBN_SELCHANGE, &NDlgBindUserGroup::EnableControls);
    OnChild(kList, LBN_DBLCLK, [this] {
        if (!Selection().empty()) CloseWindow();
    });
    OnMessage(kListReturnMessage, [this](TMessage& message) {
        if (message.wParam == kList && !Selection().empty()) CloseWindow();
    });
}

void NDlgBindUserGroup::SetupWindow() {
    NDialog::SetupWindow();
    const WaitCursor wait;
    const NConnectionID connection = model.Connect();
    // Without a usable connection the list stays empty, and EnableControls below then disables OK.
    if (connection.IsValid() && connection.ConnectionType() != LoginState::kAuthenticated) {
        list.StopDraw();
        // A failed scan for users skips the one for groups, so one message appears at most.
        const bool listed =
            List(BinderyType::kUser, LoadBitmap(ConsoleResources(), bitmaps::kBinderyUser),
                 kPlaceUsers) &&
            List(BinderyType::kGroup, LoadBitmap(ConsoleResources(), bitmaps::kBinderyGroup),
                 kPlaceGroups);
        list.StartDraw();
        if (!listed) return EndWith(IDCANCEL);
    }
    EnableControls();
}

bool NDlgBindUserGroup::List(BinderyType type, const Bitmap& picture, int place) {
    const NConnectionID connection = model.Connect();
    ObjectId sequence = kScanStart;
    BinderyObject found;
    ServerResult result = kSuccess;
    while ((result = QXScanObject(connection, "*", type, sequence, &found)) == kSuccess) {
        // Skipping is harmless to the scan, as the loop condition fetches the next object.
        if (!includeSupervisor && type == BinderyType::kUser && found.id == kSupervisorId) continue;
        const std::string name = OemToAnsi(found.name);
        list.AddString(name, name, picture, static_cast<LPARAM>(type));
    }
    // This result is the normal end of a scan, also when the server has no object of the type.
    if (result == kErrNoSuchObject) return true;
    NFatalMsgDlg::Display(str::kFileSystemModule, str::kCannotListBindery, place, result);
    return false;
}

void NDlgBindUserGroup::EnableControls() {
    const bool some = !Selection().empty();
    EnableItem(IDOK, some);
    okButton.SetDefault(some);
    cancelButton.SetDefault(!some);
}

std::vector<int> NDlgBindUserGroup::Selection() const {
    if (multiple) return list.GetSelIndexes();
    const int row = list.GetSelIndex();
    return row < 0 ? std::vector<int>{} : std::vector<int>{row};
}

bool NDlgBindUserGroup::CanClose() {
    // Cleared first, so that a repeated call does not list a choice twice. If Selection gives rows
    // 1, 4 and 6, the choices come out as 6, 4, 1.
    chosen.clear();
    for (const int row : std::views::reverse(Selection())) {
        chosen.push_back(
            {list.GetHiddenString(row), static_cast<BinderyType>(list.GetItemData(row))});
    }
    return true;
}

}  // namespace qxpagesc
