#pragma once

#include "controls/buttons/browse_button.h"
#include "framework/dialog.h"
#include "fsmodel/entry_model.h"

/// The "Effective Rights" dialog: what a directory object may really do with a file, a directory or
/// a volume's root. The rights that it lacks are grayed. Only a user with Access Control there, or
/// a supervisor of the server, may see them.
class QX_API NDlgUserGroupEffRights : public NDialog {
public:
    /// Without an entry, the user chooses one. Browsing starts at `browseContext`.
    NDlgUserGroupEffRights(TWindowsObject* parent, NModelFSEntry* entry, std::string_view trustee,
                           std::string_view browseContext);

protected:
    void SetupWindow() override;

private:
    /// Shows the rights, or grays them all after telling why they cannot be shown.
    void ShowRights(NModelFSEntry* shown);
    ServerResult GetEffectiveRights(NModelFSEntry& shown, FileRights& rights);
    void Browse();

    NModelFSEntry* entry;
    const std::string trustee;
    std::string browseContext;
    std::string browsePath;
    NBrowseButton browseButton;
};
