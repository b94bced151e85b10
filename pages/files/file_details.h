#pragma once

#include "pagectl/details/snapin_mpew.h"

class NModelFSPlainFile;

namespace qxpagesc {

/// The details of a file, as DirDetailsMpew has those of a directory.
class FileDetailsMpew final : public NSnapinMpew {
public:
    FileDetailsMpew(TWindowsObject* parent, NModelFSPlainFile& model);
    ~FileDetailsMpew() override;

protected:
    void SetupWindow() override;

private:
    void AddPages();

    NModelFSPlainFile& model;
    bool readable = false;
};

void OpenFileDetails(NModelFSPlainFile& file);

}  // namespace qxpagesc
