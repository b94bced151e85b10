#pragma once

// Choosing users and groups of a server's bindery, where the directory cannot be asked.

#include "client/common/server_constants.h"
#include "controls/lists/list_box_icon_text.h"
#include "framework/dialog.h"
#include "platform/classes/button.h"

class NModelFS;

namespace qxpagesc {

/// A user or a group, as the bindery names it, in the workstation's characters.
struct BinderyChoice {
    std::string name;
    BinderyType type = BinderyType::kUser;

    bool operator==(const BinderyChoice&) const = default;
};

/// Lists the users and then the groups of the entry's server. On a connection that is
/// authenticated to the directory it lists none.
class NDlgBindUserGroup final : public NDialog {
public:
    NDlgBindUserGroup(TWindowsObject* parent, const NModelFS& model, bool multiple,
                      bool includeSupervisor);

    /// After OK: the selection, from the bottom of the list up.
    const std::vector<BinderyChoice>& Chosen() const { return chosen; }

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// False after a failure, which has been reported.
    bool List(BinderyType type, const Bitmap& picture, int place);
    void EnableControls();
    std::vector<int> Selection() const;

    const NModelFS& model;
    const bool multiple;
    const bool includeSupervisor;
    std::vector<BinderyChoice> chosen;
    NListBoxIconText list;
    TButton okButton;
    TButton cancelButton;
};

}  // namespace qxpagesc
