#pragma once

#include "framework/dialog.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"

class NMFSObjectRestrictionInfo;

namespace qxpagesc {

/// Sets or removes one user's limit on a volume. The limit waits in its entry until the details
/// window is closed with OK.
class NModifyVolumeRestriction : public NDialog {
public:
    NModifyVolumeRestriction(TWindowsObject* parent, NMFSObjectRestrictionInfo& entry,
                             std::string userName);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ToggleLimit();
    void EnableLimit(bool enable);

    NMFSObjectRestrictionInfo& entry;
    const std::string userName;
    TCheckBox limitedBox;
    TEdit limitEdit;
};

}  // namespace qxpagesc
