#pragma once

#include "pagectl/pages/field_page.h"

class NModelDSVolume;

namespace qxpagesc {

/// The first page of a volume's details: its names, and where the volume lies.
class MyVolumeIdentificationDialog : public IdentificationPage {
public:
    /// `reached` says whether the window could reach the volume's server: only then is the server
    /// asked for its version, as the window has told why it could not.
    MyVolumeIdentificationDialog(TWindowsObject* window, NModelDSVolume& volume, bool reached);

protected:
    void SetupWindow() override;

private:
    NModelDSVolume& volume;
    bool reached;
};

}  // namespace qxpagesc
