#pragma once

// One job of a print queue, read again every two seconds so that its status stays current, and
// written back as it closes with OK.

#include <initializer_list>
#include <optional>

#include "client/common/queue_job_record.h"
#include "client/qxnet/context.h"
#include "controls/spin/date_spin_control.h"
#include "controls/spin/time_spin_control.h"
#include "framework/dialog.h"
#include "pagectl/fields/qx_edit.h"
#include "platform/classes/combo_box.h"
#include "print/queues/queue_server.h"
#include "schema/models/model_ds_details.h"

namespace qxspool {

/// What the user may change of a job.
enum class JobRights { kNone, kOwner, kOperator };

/// A field of digits for a number in a range. A number that the user types outside the range is
/// pointed out at once; the field is left as it is, to be mended.
class QueTEdit : public BaseQXEdit {
public:
    QueTEdit(TWindowsObject* parent, int id, int textLength, unsigned maximum, unsigned minimum);

    /// None when the text is no number.
    std::optional<unsigned> GetVal() const;
    /// False, after saying so and taking the focus, for a number outside the range or none at
    /// all; that text is replaced by the least number.
    bool Check();

private:
    static constexpr unsigned kValidate = WM_USER + 100;

    bool InRange(unsigned value) const { return value >= minimum && value <= maximum; }
    void Validate();
    void Report() const;

    const unsigned maximum;
    const unsigned minimum;
};

class NJobDtlDlg : public NDialog {
public:
    static constexpr int kPeriod = 2000;

    NJobDtlDlg(TWindowsObject* parent, NModelDSDetails& model, const QueueOnServer& queue,
               std::uint32_t job, JobRights rights);

    bool CanClose() override;

protected:
    void SetupWindow() override;
    void WMDestroy(TMessage& message) override;

private:
    void ReadJob();
    void Fill();
    void FillForms();
    void ShowTarget(const std::optional<std::time_t>& target, bool editable);
    bool ShowJobStatus();
    void DisableControls();
    void StopTimer();
    /// Says so in the status line, with nothing left to change, when the job is gone from its
    /// queue; answers whether it is.
    bool IsGone(ServerResult result);
    /// Reads the job; once it is shown, another that took its number answers as a job removed.
    ServerResult ReadShownJob(QXQueueJobStruct& read) const;

    /// Sets the flags as the control sends the notification, once the job is shown.
    void Track(int id, int notification, std::initializer_list<bool*> flags);
    void DeferClicked();
    void BannerClicked();
    void ContentsClicked(bool text);

    /// False, with a beep and the focus on it, while a deferred job's date or time is empty.
    bool HasTarget() const;
    bool StoreEntry();
    bool StoreClient();
    /// Whether a step of the change succeeded; a failure has been told.
    bool Changed(ServerResult result);

    NModelDSDetails& model;
    const QueueOnServer queue;
    const std::uint32_t job;
    const JobRights rights;
    DsContext forms;
    QXQueueJobStruct entry{};
    /// The job as the controls were filled from it: what differs from it is the user's change.
    QXQueueJobStruct shown{};
    int timer = 0;
    bool initialising = false;
    bool loaded = false;
    bool entryChanged = false;
    bool clientChanged = false;
    bool positionChanged = false;
    /// The target's date, or its time of day, as the controls hold it is the user's, not only what
    /// they could show of it.
    bool targetDateChanged = false;
    bool targetTimeChanged = false;
    /// The form that the job had when it was shown.
    std::string shownForm;

    TEdit description;
    QueTEdit position;
    QueTEdit copies;
    QueTEdit tabSize;
    TEdit name;
    TEdit bannerName;
    TComboBox form;
    NDateSpinControl entryDate;
    NTimeSpinControl entryTime;
    NDateSpinControl targetDate;
    NTimeSpinControl targetTime;
};

}  // namespace qxspool
