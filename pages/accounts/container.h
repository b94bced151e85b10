#pragma once

// Organizations and organizational units: one window, one creation dialog and one user template
// command for both, which differ only in their names and in the order of two pages.

#include "pagectl/details/class_icon.h"

namespace qxpagesb {

struct ContainerKind;

/// The details window of an organization or an organizational unit.
class MyContainerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

    /// Registers the icons, the creation and the user template command of both classes.
    static void Register();

protected:
    void AddPages() override;

private:
    const ContainerKind& Kind() const;
    void AddIdentity();
    void AddPrintJobs();
    void AddPrinterForms();
    void AddPrintDevices();
    void AddRightsToFiles();
    void AddPrintLayout();
    void AddOwnLoginScript();
    void AddIntruderDetection();
};

/// Creates a container, and with "Define User Defaults" its user template too.
class AddContainerDlg : public NAddObjectDlg {
public:
    explicit AddContainerDlg(AddLoopRecord& loop);

    bool CanClose() override;

protected:
    Use<NModel> AddObject() override;

private:
    AddContainerDlg(AddLoopRecord& loop, const ContainerKind& kind);

    const ContainerKind& kind;
};

}  // namespace qxpagesb
