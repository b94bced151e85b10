#pragma once

#include "fsmodel/volume_model.h"
#include "pagectl/details/object_mpew.h"

class NModelDSVolume;

namespace qxpagesc {

/// The details of a volume's object, and of the volume itself when its server can be reached.
class MyVolumeMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;
    /// The next window reads the volume's figures afresh.
    ~MyVolumeMpew() override;

protected:
    void AddPages() override;

private:
    NModelDSVolume& Volume() const;
    /// The pages of the volume's root, once its server has been reached.
    void AddVolumePages(NModelFSVolume& files);

    Use<NModelFSVolume> root;
};

}  // namespace qxpagesc
