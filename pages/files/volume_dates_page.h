#pragma once

#include "client/common/connection_handle.h"
#include "client/common/results.h"
#include "controls/buttons/browse_button.h"
#include "controls/details/mpew_dialog.h"
#include "controls/spin/date_spin_control.h"
#include "controls/spin/time_spin_control.h"
#include "platform/classes/edit.h"

class NModelFSEntry;
class NModelFSVolume;

namespace qxpagesc {

class VolumeObjectNames;

/// When the volume's root was made, changed and archived, who owns it and who archived it last.
/// A user with the right to modify the root changes the archive's date and time, the owner and
/// the archiver; OK writes them.
class MyVolumeDatesDialog : public MpewDialog {
public:
    MyVolumeDatesDialog(TWindowsObject* window, NModelFSVolume& volume);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void EnableControls();
    void ShowNames(const VolumeObjectNames& names);
    std::string PickName();
    void Browse(TEdit& edit, const NBrowseButton& button);
    void StoreDates();
    /// False when the name was not found; the user has been told.
    bool StoreName(const VolumeObjectNames& names, const TEdit& edit,
                   ServerResult (NModelFSEntry::*store)(ObjectId));

    NModelFSVolume& volume;
    std::string browseContext;
    NDateSpinControl createdOn;
    NTimeSpinControl createdAt;
    TEdit owner;
    NBrowseButton browseOwner;
    NDateSpinControl modifiedOn;
    NTimeSpinControl modifiedAt;
    NDateSpinControl archivedOn;
    NTimeSpinControl archivedAt;
    TEdit archiver;
    NBrowseButton browseArchiver;
};

}  // namespace qxpagesc
