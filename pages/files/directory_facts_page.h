#pragma once

#include "controls/spin/fields.h"
#include "pages/files/file_facts_base.h"
#include "platform/classes/button.h"

class NModelFSDirectory;

namespace qxpagesc {

/// A directory's dates, owner and archiver, and the limit on the space that it may take.
class NFSDlgDirFacts final : public NFSDlgFacts {
public:
    NFSDlgDirFacts(TWindowsObject* parent, NModelFSDirectory& model);

protected:
    bool SetupOwn() override;
    bool StoreOwn() override;
    void EnableControls() override;
    bool IsChange(int control, int notification) const override;

private:
    void RestrictClicked();
    /// In KB; 0 when the volume cannot say.
    std::uint32_t VolumeBlockSize() const;
    bool MaySetLimit() const;

    NModelFSDirectory& directory;
    std::uint32_t blockSize = 0;
    /// The user's to the directory that holds this one.
    FileRights holdersRights = 0;
    bool restrictTouched = false;
    TCheckBox restrict;
    NEditDigitsOnly limit;
};

}  // namespace qxpagesc
