/*
 * Fills one dialog with the rights a trustee has to an entry, and refills it when the user browses
 * to another. Setup and browsing both end in ShowRights, which asks GetEffectiveRights for a mask
 * of bits and enables the labels whose bits are set. GetEffectiveRights works in fixed stages and
 * shows a stage's failure itself, so its caller only needs to know whether it succeeded. The
 * browse context and path change only after OK, so a cancelled browse leaves the next starting
 * place as it was.
 */
#include "pagectl/files/effective_rights_dialog.h"

#include "client/qxnet/names.h"
#include "dircore/model_ds.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pagectl/files/server_supervision.h"
#include "platform/windows/input.h"
#include "resources/pagectl/files.h"

using namespace file_effective_rights;

namespace {

enum Place {
    kPlaceTrusteeID = 1864,
    kPlaceConnection = 1865,
    kPlaceTrusteeRights = 1866,
    kPlaceUserRights = 1867,
    kPlaceServerRights = 1868,
    kPlaceUserName = 1869,
    kPlaceServerName = 1871,
};

/// The result of a failure that has been shown.
constexpr ServerResult kShown = kErrFailed;

ServerResult Report(int place, int error, int message = str::kCannotGetTrusteeRights) {
    NFatalMsgDlg::Display(str::kDirectoryModule, message, place, error);
    return kShown;
}

/// Failures are shown.
bool IsSupervisor(const NConnectionID& connection) {
    using enum ServerSupervision::Step;
    // An answer that carries a failure has supervisor false, so after the message the user counts
    // as no supervisor.
    const ServerSupervision answer = ServerSupervision::Of(connection);
    switch (answer.failed) {
    case kNone: break;
    case kServerName: Report(kPlaceServerName, answer.error); break;
    case kUserName:
        if (answer.error != kErrNoSuchEntry) Report(kPlaceUserName, answer.error);
        break;
    case kRights: Report(kPlaceServerRights, answer.error); break;
    }
    return answer.supervisor;
}

}  // namespace

NDlgUserGroupEffRights::NDlgUserGroupEffRights(TWindowsObject* parent, NModelFSEntry* entry,
                                               std::string_view trustee,
                                               std::string_view browseContext)
    : NDialog(parent, kTemplate),
      entry(entry),
      trustee(trustee),
      browseContext(browseContext),
      browseButton(this, kBrowse) {
    if (entry) {
        const std::string& name = entry->ObjectName();
        // For "SERVER/VOL:\DIR\FILE" browsing starts at "SERVER/VOL:\DIR", the directory that
        // holds the entry. A name without a backslash leaves the path empty.
        const std::size_t last = name.rfind('\\');
        if (last != name.npos)
            browsePath = entry->DSVolumeName().empty() ? "" : name.substr(0, last);
    }
    OnCommand(kBrowse, &NDlgUserGroupEffRights::Browse);
    BindHelp(kHelp, help::kEffectiveFileRights);
}

void NDlgUserGroupEffRights::SetupWindow() {
    NDialog::SetupWindow();
    if (entry) SetItemText(kEntry, entry->ObjectName());
    ShowRights(entry);
}

void NDlgUserGroupEffRights::ShowRights(NModelFSEntry* shown) {
    const WaitCursor wait;
    FileRights rights = 0;
    // The mask is cleared again on failure, so that nothing written before the failure can enable
    // a label.
    if (shown && GetEffectiveRights(*shown, rights) != kSuccess) rights = 0;
    for (const auto& [label, bit] : kRights) EnableItem(label, rights & bit);
}

ServerResult NDlgUserGroupEffRights::GetEffectiveRights(NModelFSEntry& shown, FileRights& rights) {
    const NConnectionID connection = shown.Connect();
    if (!connection.IsValid()) {
        return Report(kPlaceConnection, connection.Error(), str::kCannotGetConnection);
    }
    ObjectId trusteeID = 0;
    if (const DsResult result =
            QXDSMapNameToID(NModelDS::context, connection, trustee, trusteeID)) {
        return Report(kPlaceTrusteeID, result);
    }
    FileRights own = 0;
    if (const ServerResult result = shown.GetEffectiveRights(own)) {
        return Report(kPlaceUserRights, result);
    }
    // The user's own rights are read first because they decide whether the trustee's may be shown.
    // Supervision is asked for only when Access Control is missing, which spares the further
    // directory calls in the common case.
    if (!(own & kFileRightAccessControl) && !IsSupervisor(connection)) {
        ShowInformation(str::kNoRightToViewFileRights);
        return kShown;
    }
    if (const ServerResult result = shown.GetEffectiveRights(rights, trusteeID)) {
        return Report(kPlaceTrusteeRights, result);
    }
    return kSuccess;
}

void NDlgUserGroupEffRights::Browse() {
    NFSFlatBrowserXfer chosen{{.context = browseContext}, browsePath};
    NDlgFSFlatBrowser dialog(this, chosen, /*multiple=*/false, {.fileSystem = true},
                             {.objectsLabel = ResourceString(str::kFilesAndDirectoriesLabel)});
    if (dialog.Execute() == IDOK) {
        browseContext = chosen.context;
        browsePath = chosen.path;
        if (!chosen.models.empty()) {
            // The model is held by chosen, so this pointer is good only inside the block and is
            // not stored in entry. A model of another kind gives null, which empties the name and
            // grays the rights.
            auto* const shown = dynamic_cast<NModelFSEntry*>(chosen.models.front().Get());
            SetItemText(kEntry, shown ? shown->ObjectName() : "");
            ShowRights(shown);
        }
    }
    browseButton.Focus();
}
