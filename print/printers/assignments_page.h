#pragma once

// The print server that runs the printer, the queues whose jobs it prints with their priorities,
// and its default queue.

#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "platform/classes/combo_box.h"
#include "print/printers/spin_choice.h"
#include "schema/models/model_ds_details.h"

namespace qxprtdev {

class PrtConnectionDialog : public MpewDialog {
public:
    PrtConnectionDialog(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// Whether the name is empty or already listed, under any of the object's names.
    bool OnList(std::string_view name) const;
    /// Whether the queue may be added; one of an older server is set up there first.
    bool F6QueueThing(const std::string& queue);

    void SelectionChanged();
    void AddClubRow();
    void DeleteClubRow();
    void PriorityStep();
    bool MayOperate() const { return model.List("Operator").CanModify(); }

    NModelDSDetails& model;
    NClub grid;
    SpinChoice priority;
    TComboBox defaultQueue;
    bool queuesChanged = false;
    bool defaultChanged = false;
    bool settingUp = false;
};

}  // namespace qxprtdev
