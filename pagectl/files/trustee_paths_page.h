#pragma once

#include <memory>
#include <vector>

#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "controls/lists/list_box_icon_text.h"
#include "dircore/rights/named_object.h"
#include "pagectl/files/trustee_assignment.h"

class NModelDSDetails;

/// The page "Rights to Files and Directories" of an object that can be a trustee. It lists, volume
/// by volume, the files, directories and volume roots to which the object has rights, and writes
/// what the user changes there when the details window closes with OK.
class QX_API NDlgUserGroupTrusteePaths : public MpewDialog {
public:
    NDlgUserGroupTrusteePaths(TWindowsObject* window, const NModel& object);
    ~NDlgUserGroupTrusteePaths() override;

    /// Writes every change, and empties the grid. After a failure, what is not yet written stays.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    using Record = std::unique_ptr<NTrusteePathsInfo>;

    void Find();
    void Show();
    void Hide();
    void Add();
    void Delete();
    void ShowEffectiveRights();

    /// Lists the volume and the object's assignments there, unless it is listed already. False
    /// after a failure that ends the work.
    bool AddVolume(const std::string& volumeObject);
    /// Whether the object's name still stands for the object that the window shows; told if not.
    /// Assignments are read by the name, and new ones made for it.
    bool IsObjectStillNamed() const;
    /// Tells why the record could not be read; false if it was.
    bool ReportReadFailure(const NTrusteePathsInfo& record);
    /// In the order of volume and path. With `warn`, a row that is there already is refused with a
    /// message; otherwise in silence. Answers the row, or NClub::kNoRow.
    int InsertRow(Record record, bool select, bool warn);
    NTrusteePathsInfo& RecordOf(int row) const;
    /// Takes the row's record out of the grid.
    Record TakeRow(int row);
    /// Drops a deletion that waits for the entry of this record.
    void ForgetDeletion(const NTrusteePathsInfo& record);

    /// Writes the record's change. One whose entry is gone has nothing left to write: its name
    /// goes to `gone`, for TellGone to tell once for all of them. False after a failure, which is
    /// told.
    bool Save(const NTrusteePathsInfo& record, int place, std::string& gone);
    /// Tells that the entry named by `gone` was not found, unless none was.
    void TellGone(const std::string& gone);

    void ChangeCheck(FileRights bit, int box);
    void CheckBoxes() const;
    void EnableControls() const;

    const std::string objectName;
    const NamedObject objectRead;
    /// Null for an object that is not a trustee of files.
    const Watch<const NModelDSDetails> trustee;
    std::string browseContext;
    std::string browsePath;
    /// Those of the grid's rows, which hold a pointer to each.
    std::vector<Record> records;
    std::vector<Record> deleted;
    NClub grid;
    NListBoxIconText volumes;
};
