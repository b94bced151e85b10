#pragma once

#include <string>

#include "client/common/server_constants.h"
#include "controls/buttons/browse_button.h"
#include "controls/details/mpew_dialog.h"
#include "framework/use.h"
#include "fsmodel/entry_model.h"
#include "pages/files/file_rights.h"

namespace qxpagesc {

/// Which of the eight rights a trustee really has to a directory, a file or a volume's root: what
/// the server grants through the trustee's groups, its security equivalences and the filters down
/// the path. The rights that it lacks are grayed. It only reads.
///
/// A dialog of the trustee page, or a page of a file's details window on the oldest servers.
class QX_API NDlgFSEffRights : public MpewDialog {
public:
    /// `trustee` may be empty. Only the bindery route uses `type`.
    NDlgFSEffRights(TWindowsObject* parent, NModelFSEntry& entry, bool standAlone,
                    std::string_view trustee = {}, BinderyType type = BinderyType::kAny);
    ~NDlgFSEffRights() override;

protected:
    void SetupWindow() override;

private:
    /// Whose rights may be shown: any trustee's, or only the user's own.
    void ChooseTrustee(const NConnectionID& connection);
    /// Negative when the dialog had better close: the trustee's name cannot be looked up in the
    /// tree. The user has been told.
    int GetEffectiveRights();
    /// `unknownInTree` tells that the tree cannot map the trustee's name to an object.
    ServerResult RightsOfTrustee(const NConnectionID& connection, FileRights& rights,
                                 bool& unknownInTree);
    void BrowseButtonProc();
    /// Whether a trustee was chosen, who is then the one whose rights are shown.
    bool ChooseFromDirectory();
    bool ChooseFromBindery();
    void ShowRights(std::optional<FileRights> rights) const;
    bool UserRights(FileRights mask) const { return (userRights & mask) != 0; }

    Use<NModelFSEntry> entry;
    std::string trustee;
    BinderyType trusteeType;
    std::string browseContext;
    FileRights userRights = 0;
    ServerGeneration generation;
    bool directoryRoute = false;
    NBrowseButton browseButton;
};

}  // namespace qxpagesc
