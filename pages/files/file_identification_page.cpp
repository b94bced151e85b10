#include "pages/files/file_identification_page.h"

#include "framework/fatal_message_dialog.h"
#include "fsmodel/entry_model.h"
#include "pages/files/file_entry_readable.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

using namespace entry_identification;

namespace qxpagesc {
namespace {

// Where an unexpected failure is said to have happened.
constexpr int kPlaceDirectoryRights = 7;
constexpr int kPlaceFileRights = 9;
constexpr int kPlaceNames = 10;

constexpr WindowStyle kGridStyle = LBS_NOTIFY;

}  // namespace

NFSDlgDirFileID::NFSDlgDirFileID(TWindowsObject* parent, NModelFSEntry& model, Kind kind)
    : MpewDialog(parent, kind == Kind::kDirectory ? kDirectoryTemplate : kFileTemplate),
      model(model),
      kind(kind),
      grid(this, kGridStyle, kind == Kind::kDirectory ? kDirectoryGrid : kFileGrid, 2) {}

void NFSDlgDirFileID::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    FileRights rights = 0;
    if (const ServerResult result = model.GetEffectiveRights(rights)) {
        ReportUnreadRights(kind == Kind::kDirectory ? kPlaceDirectoryRights : kPlaceFileRights,
                           result);
        PostMessage(Handle(), WM_CLOSE);
        return;
    }
    std::vector<NNameSpaceNames> names;
    if (const ServerResult result = model.AllNSNames(names)) {
        NFatalMsgDlg::Display(str::kFileSystemModule, str::kCannotInitIdentification, kPlaceNames,
                              result);
        PostMessage(Handle(), WM_CLOSE);
        return;
    }

    // Less the room of the vertical scroll bar, which a long list shows.
    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    grid.SetColWidth(0, width / 4);
    grid.SetColWidth(1, width - width / 4);
    grid.DisableUpdate();
    for (const NNameSpaceNames& entry : names) {
        grid.AddRow();
        grid.AddString(entry.nameSpace);
        grid.AddString(OemToAnsi(entry.name));
    }
    grid.EnableUpdate();
}

}  // namespace qxpagesc
