#pragma once

#include "framework/dialog.h"

/// The base of the dialogs that move and copy. OK starts disabled, and is enabled once the user has
/// changed every field.
class QX_API NCopyObjectDlg : public NDialog {
public:
    NCopyObjectDlg(TWindowsObject* parent, ResourceName name, int helpButton, HelpContext topic);

protected:
    void SetupWindow() override;
    void DefChildProc(TMessage& message) override;
    /// Refuses, with a message, while an enabled field is empty.
    virtual bool CanBeClosed();
};
