#pragma once

// The first page of a print server's details window: its names and description, and the running
// print server's version and status, with buttons that unload it and set its password.

#include "pagectl/pages/field_page.h"
#include "platform/classes/edit.h"
#include "print/servers/print_server_window.h"

namespace qxprtsrv {

class PsIdentificationDlg : public IdentificationPage {
public:
    PsIdentificationDlg(TWindowsObject* window, NModelDSDetails& model,
                        RunningPrintServer& running);

protected:
    void SetupWindow() override;

private:
    void ShowStatus();
    void DownPrthost();
    void ChangePsswd();

    RunningPrintServer& running;
    /// Whether the user may set the password without the old one.
    bool supervisor = false;
};

/// Asks whether to unload at once or after the current jobs, and unloads.
class ConfirmDown : public NDialog {
public:
    ConfirmDown(TWindowsObject* parent, RunningPrintServer& running);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    RunningPrintServer& running;
};

/// Sets the print server object's password; the old one is asked unless the user is its
/// supervisor. An empty one removes it.
class ChangePassword : public NDialog {
public:
    ChangePassword(TWindowsObject* parent, NModelDSDetails& model, bool supervisor);

    bool CanClose() override;

protected:
    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

private:
    NModelDSDetails& model;
    bool supervisor;
    TEdit oldPassword;
    TEdit newPassword;
    TEdit retyped;
};

}  // namespace qxprtsrv
