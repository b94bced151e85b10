#pragma once

#include <optional>

#include "pagectl/dialogs/add_object_dialog.h"
#include "platform/classes/edit.h"
#include "schema/models/model_ds_details.h"

namespace qxpagesb {

/// Creates a user, from the container's user template if the administrator wants, and a home
/// directory for it on a volume.
class AddUserDlg : public NAddObjectDlg {
public:
    explicit AddUserDlg(AddLoopRecord& loop);

    /// Whether a typed name stays inside the directory that it is made in.
    QX_API static bool IsPlainComponent(std::string_view name);

    /// A home directory name that would lead elsewhere keeps the dialog open.
    bool CanClose() override;

protected:
    Use<NModel> AddObject() override;
    bool IsFilledIn() const override;
    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

private:
    void EnableHomeDirectory();
    void SetPathText();
    void SetHomeDirectoryName();
    void HandlePathBrowse();
    std::optional<Path_T> HomeDirectory() const;
    Use<NModel> AddUser();

    Use<NModelDSDetails> userTemplate;
    std::string homeVolume;
    std::string homePath;
    std::string browseContext;
    std::string browsePath;
    TEdit lastName;
    TEdit home;
};

}  // namespace qxpagesb
