/*
 * Shows which rights one trustee has to a file system entry by enabling the label of each right
 * held and graying the others. SetupWindow reads the user's own rights, ChooseTrustee settles
 * whose rights may be shown, and GetEffectiveRights looks that trustee up and updates the labels.
 * Browsing picks another trustee and repeats the last step. The server generation and
 * directoryRoute, both set in SetupWindow, steer the later branches: older servers are asked about
 * the user alone, newer ones about an object id found through the tree or the bindery.
 */
#include "pages/files/effective_rights_page.h"

#include "client/common/ds_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "client/qxnet/servers.h"
#include "dircore/model_ds.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/who_am_i.h"
#include "pages/files/bindery_picker.h"
#include "pages/files/file_entry_readable.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

using namespace fs_effective_rights;

namespace qxpagesc {
namespace {

enum Place {
    kPlaceOwnRights = 104,
    kPlaceTrusteeRights = 108,
    kPlaceTrusteeID = 109,
    kPlaceBinderyRights = 113,
    kPlaceBinderyID = 114,
    kPlaceUserRights = 115,
};

constexpr std::string_view kAclAttribute = "ACL";

/// Whether the user may change the trustees of the server's object, and so look at anybody's
/// rights to its files.
bool ManagesServer(const NConnectionID& connection) {
    const ContextHandle context = NModelDS::context;
    std::string server;
    std::string user;
    std::uint32_t rights = 0;
    // A failure of any of the three calls counts as not managing the server, so ChooseTrustee
    // falls back to the user's own rights. Either Write or Supervisor on the attribute is enough.
    return QXDSGetServerDN(context, connection, server) == kSuccess &&
           OURQXDSWHOAMI(context, user) == kSuccess &&
           QXDSGetEffectiveRights(context, user, server, kAclAttribute, rights) == kSuccess &&
           (rights & (kAttrWrite | kAttrSupervisor));
}

}  // namespace

NDlgFSEffRights::NDlgFSEffRights(TWindowsObject* parent, NModelFSEntry& entry, bool standAlone,
                                 std::string_view trustee, BinderyType type)
    : MpewDialog(parent, standAlone ? kDialogTemplate : kPageTemplate, nullptr, standAlone),
      entry(&entry),
      trustee(trustee),
      trusteeType(type),
      browseButton(this, kBrowse) {
    OnCommand(kBrowse, &NDlgFSEffRights::BrowseButtonProc);
    if (standAlone) BindHelp(kHelp, help::kFileEffectiveRights);
}

NDlgFSEffRights::~NDlgFSEffRights() = default;

// The order matters: ChooseTrustee tests userRights and directoryRoute, and GetEffectiveRights
// needs the trustee chosen. With an invalid connection userRights stays 0, which also keeps the
// browse button disabled.
void NDlgFSEffRights::SetupWindow() {
    const WaitCursor wait;
    MpewDialog::SetupWindow();
    const NConnectionID connection = entry->Connect();
    generation.type = connection.ServerType();
    // Without the connection's status the labels keep their state.
    if (const std::optional<bool> route =
            connection.IsValid() ? IsDirectoryRoute(connection) : std::nullopt) {
        directoryRoute = *route;
        if (const ServerResult result = entry->GetEffectiveRights(userRights)) {
            ReportUnreadRights(kPlaceOwnRights, result);
            // Posted rather than closed directly, so that the window finishes its setup before the
            // message is handled.
            Post(WM_CLOSE);
            return;
        }
        ChooseTrustee(connection);
        if (GetEffectiveRights() < 0) {
            Post(WM_CLOSE);
            return;
        }
    }
    // The old names are consecutive string resources, so their order has to match that of kRights:
    // the label at index 2 takes the string kOldRightNames + 2.
    if (generation.HasOldRights()) {
        for (int index = 0; index < fs_rights::kRightCount; ++index) {
            SetItemText(kRights[index].control, ResourceString(fs_rights::kOldRightNames + index));
        }
    }
    // UserRights answers true when any bit of the mask is held, so Access Control or Supervisor
    // alone will do.
    const bool mayBrowse = UserRights(kFileRightAccessControl | kFileRightSupervisor) &&
                           generation.type >= kServerTypeDirectory;
    EnableItem(kBrowse, mayBrowse);
}

// Replaces the caller's trustee with the user where the user may not look at others. On servers
// older than kServerTypeDirectory neither branch runs, and the name that the caller passed is
// shown as it is.
void NDlgFSEffRights::ChooseTrustee(const NConnectionID& connection) {
    if (generation.type >= kServerTypeDirectory && directoryRoute) {
        if (!ManagesServer(connection)) {
            std::string self;
            OURQXDSWHOAMI(NModelDS::context, self);
            trustee = self;
        }
    } else if (generation.type >= kServerTypeDirectory &&
               !UserRights(kFileRightAccessControl | kFileRightSupervisor)) {
        BinderyObject user;
        // If the user cannot be determined, the caller's trustee stays.
        if (LoggedInUser(connection, user) == kSuccess) {
            trustee = OemToAnsi(user.name);
            trusteeType = user.type;
        }
    }
    SetItemText(kTrustee, trustee);
}

// Returns -1 only when the tree cannot map the trustee's name. Other failures gray the rights and
// leave the dialog open.
int NDlgFSEffRights::GetEffectiveRights() {
    const NConnectionID connection = entry->Connect();
    // With nobody chosen yet there is nothing to look up, so the rights are grayed without a
    // message.
    if (generation.type >= kServerTypeDirectory && trustee.empty()) {
        ShowRights(std::nullopt);
        return 0;
    }
    FileRights rights = 0;
    bool unknownInTree = false;
    const ServerResult result = RightsOfTrustee(connection, rights, unknownInTree);
    ShowRights(result == kSuccess ? std::optional(rights) : std::nullopt);
    return unknownInTree ? -1 : 0;
}

// Reports its own failures, so the callers need not tell the user again. The rights are valid only
// when the result is kSuccess.
ServerResult NDlgFSEffRights::RightsOfTrustee(const NConnectionID& connection, FileRights& rights,
                                              bool& unknownInTree) {
    if (generation.type < kServerTypeDirectory) {
        // Older servers tell each user only its own rights.
        const ServerResult result = entry->GetEffectiveRights(rights);
        if (result == kErrNoSuchObject) {
            ShowInformation(str::kRightsObjectDeleted);
        } else if (result) {
            ReportFileError(kPlaceUserRights, str::kCannotGetFileEffectiveRights, result);
        }
        return result;
    }
    ObjectId id = 0;
    if (directoryRoute) {
        if (const DsResult result = QXDSMapNameToID(NModelDS::context, connection, trustee, id)) {
            unknownInTree = true;
            if (result == kErrNoSuchEntry) {
                ShowInformation(str::kRightsObjectDeleted);
            } else {
                ReportFileError(kPlaceTrusteeID, str::kCannotGetFileEffectiveRights, result);
            }
            return kErrNoSuchObject;
        }
    } else {
        const std::string name = AnsiToOem(trustee);
        ServerResult result = QXGetObjectID(connection, name, BinderyType::kUser, id);
        // A name that is not found as a user is tried as a group. The second call replaces the
        // result, so when both fail the error handled below is that of the group lookup.
        if (result) result = QXGetObjectID(connection, name, BinderyType::kGroup, id);
        if (result == kErrNoSuchObject) {
            ShowInformation(str::kRightsObjectDeleted);
            return result;
        }
        if (result) {
            ReportFileError(kPlaceBinderyID, str::kCannotGetFileEffectiveRights);
            return result;
        }
    }
    // Both routes end here with an id; the place in the report tells which of them was taken.
    const ServerResult result = entry->GetEffectiveRights(rights, id);
    if (result) {
        ReportFileError(directoryRoute ? kPlaceTrusteeRights : kPlaceBinderyRights,
                        str::kCannotGetFileEffectiveRights, result);
    }
    return result;
}

// An empty optional means that the rights are unknown and grays every label, just as rights of 0
// would. The bit is asked of the generation because one right's bit can depend on the server's
// age.
void NDlgFSEffRights::ShowRights(std::optional<FileRights> rights) const {
    for (const fs_rights::Right& right : kRights) {
        EnableItem(right.control, rights && (*rights & generation.BitOf(right)));
    }
}

void NDlgFSEffRights::BrowseButtonProc() {
    if (generation.type < kServerTypeDirectory) return;
    // Cancelling keeps the former trustee and its rights on show. The result of GetEffectiveRights
    // is not used here, so a name that the tree cannot map grays the labels but, unlike in
    // SetupWindow, does not close the dialog.
    if (directoryRoute ? ChooseFromDirectory() : ChooseFromBindery()) {
        SetItemText(kTrustee, trustee);
        GetEffectiveRights();
    }
    browseButton.Focus();
}

bool NDlgFSEffRights::ChooseFromDirectory() {
    // The first browse starts from the container of the volume's object; later ones start where
    // the user last was, even if that browse chose nothing.
    if (browseContext.empty()) {
        browseContext = entry->DSVolumeName();
        ALTERDSPATH(browseContext, "..");
    }
    NFlatBrowserXfer chosen = SelectObjects(
        this, {.context = browseContext, .showRoot = true, .showPublic = true}, /*multiple=*/false);
    if (!chosen.context.empty()) browseContext = chosen.context;
    if (chosen.names.empty()) return false;
    trustee = chosen.names.front();
    return true;
}

bool NDlgFSEffRights::ChooseFromBindery() {
    NDlgBindUserGroup picker(this, *entry, /*multiple=*/false, /*includeSupervisor=*/true);
    if (picker.Execute() != IDOK || picker.Chosen().empty()) return false;
    trustee = picker.Chosen().front().name;
    trusteeType = picker.Chosen().front().type;
    return true;
}

}  // namespace qxpagesc
