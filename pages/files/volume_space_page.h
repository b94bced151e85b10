#pragma once

#include <memory>
#include <vector>

#include "controls/buttons/browse_button.h"
#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "fsmodel/restriction_info.h"
#include "platform/classes/edit.h"

class NModelDSVolume;
class NModelFSVolume;

namespace qxpagesc {

class VolumeObjectNames;

/// The users of a volume's server with the space that each may fill on the volume, fills and has
/// left. A user with the right to modify the root changes their limits, which OK writes. This one
/// lists the users of the server's bindery.
class MyVolumeSpaceDialog : public MpewDialog {
public:
    MyVolumeSpaceDialog(TWindowsObject* window, NModelFSVolume& volume);

    /// Writes every change. After a refusal, the user is told and the window stays open.
    bool CanClose() override;

protected:
    using Entry = std::unique_ptr<NMFSObjectRestrictionInfo>;

    MyVolumeSpaceDialog(TWindowsObject* window, NModelFSVolume& volume, ResourceName name);
    void SetupWindow() override;
    /// The right that changing the limits takes.
    virtual FileRights NeededRight() const;
    virtual void FillList();
    /// Lists them under the names that their IDs have.
    void AddRows(const VolumeObjectNames& names);
    void RefreshList();
    void Relist();
    /// Sends the changed limits; false at the first that the volume refuses.
    virtual bool WriteEntries();
    static bool Write(std::vector<Entry>& entries);

    NModelFSVolume& volume;
    std::vector<Entry> restrictions;
    NClub grid;

private:
    void EnableModify();
    void ModifyLimit();

    bool canModify = false;
    int gridWidth = 0;
    Bitmap userPicture;
};

/// The same for the users of the directory, found in a context, one level deep or in the whole
/// subtree below it.
class MyVolumeSpaceZRTDialog : public MyVolumeSpaceDialog {
public:
    MyVolumeSpaceZRTDialog(TWindowsObject* window, NModelDSVolume& object, NModelFSVolume& volume);

protected:
    FileRights NeededRight() const override;
    void FillList() override;
    /// Those of earlier listings first, so that a later change of the same user wins.
    bool WriteEntries() override;

private:
    void BrowseContext();

    const std::string objectContext;
    TEdit searchContext;
    NBrowseButton browseButton;
    /// The changed entries of earlier listings, which wait for OK.
    std::vector<Entry> kept;
};

}  // namespace qxpagesc
