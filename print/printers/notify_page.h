#pragma once

// Whom the print server tells of the printer's troubles, and how soon and how often.

#include <vector>

#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "print/printers/spin_choice.h"
#include "schema/models/model_ds_details.h"

namespace qxprtdev {

class PrtNotifyDialog : public MpewDialog {
public:
    PrtNotifyDialog(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// One row of the grid, with its delays in seconds as they are kept.
    struct Entry {
        std::string name;
        bool isOwner = false;
        std::uint32_t first = 0;
        std::uint32_t next = 0;
    };

    /// Whether the name is empty or already listed, under any of the object's names.
    bool OnList(std::string_view name) const;
    void Insert(int row, Entry entry);
    void Delete(int row);
    void ShowDelays(int row);
    bool HasOwnerRow() const { return !entries.empty() && entries.front().isOwner; }

    void SelectionChanged();
    /// Whether the user may change the delays and the list, which the network would refuse else.
    bool MayChangeSettings() const;
    void EnableSettings(bool enable);
    void ClearSettings();
    void AddClubRow();
    void DeleteClubRow();
    void CBJobOwner();
    void Step(bool first);
    void MarkChanged();

    NModelDSDetails& model;
    AttrList& notify;
    NClub grid;
    SpinChoice first;
    SpinChoice next;
    std::vector<Entry> entries;
    std::string ownerText;
    bool changed = false;
};

}  // namespace qxprtdev
