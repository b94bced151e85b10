#pragma once

#include "pagectl/details/class_icon.h"
#include "pages/files/volume_add_dialog.h"
#include "pages/files/volume_mpew.h"

namespace qxpagesc {

/// A volume's object in the browser. Files and directories dropped onto it go into the volume's
/// root; the browser's Move on the object itself moves it in the tree.
class NVisIconDSVolume : public NVisIconDSClass<MyVolumeMpew, AddVolumeDlg> {
public:
    using NVisIconDSClass::NVisIconDSClass;

    static void Register() { NVisIconDSClass::Register<NVisIconDSVolume>(classes::kVolume); }

    bool Copy(const NSelection& objects, NVis* target) override;
    bool CopyAndDelete(const NSelection& objects, NVis* target) override;

private:
    bool CopyIntoRoot(const NSelection& objects, bool move);
};

}  // namespace qxpagesc
