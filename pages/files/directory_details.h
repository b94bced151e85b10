#pragma once

#include "pagectl/details/snapin_mpew.h"

class NModelFSDirectory;

namespace qxpagesc {

/// The details of a directory. It closes at once when the directory cannot be read, or the user
/// may not read it; the user has been told then.
class DirDetailsMpew final : public NSnapinMpew {
public:
    DirDetailsMpew(TWindowsObject* parent, NModelFSDirectory& model);
    /// Lets go of what the pages have read and not written.
    ~DirDetailsMpew() override;

protected:
    void SetupWindow() override;

private:
    void AddPages();

    NModelFSDirectory& model;
    bool readable = false;
};

/// Opens one more window on the directory.
void OpenDirDetails(NModelFSDirectory& directory);

}  // namespace qxpagesc
