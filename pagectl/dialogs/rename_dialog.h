#pragma once

#include "dircore/model_ds.h"
#include "framework/dialog.h"
#include "platform/classes/edit.h"

/// Renames an object, and ends with IDOK once it has. A user who may not do that is told so and
/// never sees the dialog. A country gets the form for two characters. A container can leave an
/// alias under its old name, which those may browse who could browse the container.
class QX_API NRenDialog : public NDialog {
public:
    NRenDialog(TWindowsObject* parent, NModelDS& object);

    int Execute() override;
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    bool MayRename();

    Use<NModelDS> object;
    std::string user;
    TEdit nameEdit;
};
