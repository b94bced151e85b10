#pragma once

// The printer's configuration for its print server, and its network address restriction.

#include "client/common/printer_config_record.h"
#include "controls/details/mpew_dialog.h"
#include "platform/classes/combo_box.h"
#include "print/printers/spin_choice.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/model_ds_details.h"

namespace qxprtdev {

/// Works on a copy of the record, which reaches the attribute as the window closes with OK.
class PrtConfigurationDialog : public MpewDialog {
public:
    PrtConfigurationDialog(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ShowTypeControls();
    void DisableAll();
    void PrinterChange();
    /// Runs the dialog of the type's port on a copy, which OK takes; types without a port have
    /// nothing to ask.
    bool CommunicationsDlg();
    void BannerChange();
    void ModeChange();
    void EditChange();
    void NetAddrRestrict();
    void MarkChanged();

    NModelDSDetails& model;
    AttrList& configuration;
    NetList& restriction;
    QXPS_PConfig record{};
    bool changed = false;
    bool settingUp = false;

    TComboBox type;
    TComboBox banner;
    TComboBox mode;
    TEdit startForm;
    TEdit restrictionText;
    SpinChoice bufferSize;
    SpinChoice interval;
};

}  // namespace qxprtdev
