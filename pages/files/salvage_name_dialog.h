#pragma once

#include <optional>
#include <string>

#include "framework/dialog.h"

namespace qxpagesc {

/// Asks for another name for a salvaged file, whose own is taken.
class QX_API NSalvageName : public NDialog {
public:
    /// Empty after Cancel.
    static std::optional<std::string> Ask(TWindowsObject* parent, std::string_view takenName);

    NSalvageName(TWindowsObject* parent, std::string_view takenName);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void EnableControls() const;

    const std::string takenName;
    std::string newName;
};

}  // namespace qxpagesc
