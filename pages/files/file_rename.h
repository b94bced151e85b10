#pragma once

// Renaming a file or a directory.

#include "framework/dialog.h"
#include "platform/classes/edit.h"

class NModelFSEntry;

/// Each asks whether the user may rename the entry, and if so runs the rename dialog. False when
/// the entry is not of that kind or may not be renamed; the user has been told why.
QX_ENTRY bool FILERENAMEDIALOGPROC(NModelFSEntry* model);
QX_ENTRY bool DIRRENAMEDIALOGPROC(NModelFSEntry* model);

namespace qxpagesc {

/// Asks for the new name in the DOS name space, from which the server derives the others. The
/// dialog closes after a rename that the server refused too, once it has said why.
class NZuvuRirRename final : public NDialog {
public:
    NZuvuRirRename(TWindowsObject* parent, NModelFSEntry& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void EnableControls();

    NModelFSEntry& model;
    TEdit edit;
};

}  // namespace qxpagesc
