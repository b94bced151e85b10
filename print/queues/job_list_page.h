#pragma once

// The jobs of a print queue, read again every few seconds from its host server.

#include <vector>

#include "client/common/queue_job_record.h"
#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"
#include "print/queues/queue_server.h"
#include "schema/models/model_ds_details.h"

namespace qxspool {

class QJobListDlg : public MpewDialog {
public:
    /// How many jobs are listed at most, of however many the queue holds.
    static constexpr int kMaxJobs = 125;
    static constexpr int kPeriod = 5000;
    /// Once a job's details have been looked at.
    static constexpr int kShortPeriod = 2000;

    QJobListDlg(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override { return true; }

protected:
    void SetupWindow() override;
    void WMDestroy(TMessage& message) override;

private:
    void ProbeRights();
    /// Reads the list, and only then shows it; what it showed stays when the list cannot be read.
    /// The jobs that were selected stay so, and the focus frame goes to the first job of
    /// `fromFocus` that is still listed, or else to the last row.
    void BuildJobList(const std::vector<std::uint32_t>& selected,
                      const std::vector<std::uint32_t>& fromFocus = {});
    void PlaceFocus(const std::vector<std::uint32_t>& fromFocus);
    void ShowTotal();
    void Refresh();
    void StopTimer();
    void SelectionChanged();
    std::vector<std::uint32_t> SelectedJobs() const;
    /// The job of the focus frame's row and those below it, in the order of the list.
    std::vector<std::uint32_t> JobsFromFocus() const;

    void JobDelete();
    void JobDetail();
    void JobHold();
    void JobRelease();

    NModelDSDetails& model;
    NClub grid;
    QueueOnServer queue;
    int timer = 0;
    /// The queue's number of jobs, as shown.
    std::uint32_t total = 0;
    bool busy = false;
    bool isOperator = false;
    bool probeRefused = false;
};

}  // namespace qxspool
