#pragma once

#include <cstdint>
#include <optional>

#include "framework/dialog.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"

class NMFSObjectRestrictionInfo;

namespace qxpagesc {

/// What a user may type as a limit in KB: a whole number below 268,435,456, without separators.
QX_API std::optional<std::uint32_t> ParseSpaceLimit(std::string_view text);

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
