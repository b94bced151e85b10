#pragma once

#include "pagectl/pages/field_page.h"

class NModelDSVolume;

namespace qxpagesc {

/// The first page of a volume's details: its names, and where the volume lies.
class MyVolumeIdentificationDialog : public IdentificationPage {
public:
    MyVolumeIdentificationDialog(TWindowsObject* window, NModelDSVolume& volume);

protected:
    void SetupWindow() override;

private:
    NModelDSVolume& volume;
};

}  // namespace qxpagesc
