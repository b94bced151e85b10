#pragma once

#include "framework/dialog.h"
#include "framework/snapins/snapin_init.h"
#include "storage/wire/commands.h"

class NNode;

namespace vktr {

/// What the delete command hands to its dialog through the registry.
class NModelDeleteDlgInit : public NSnapinInit {
public:
    static constexpr std::string_view kClass = "DelVKTRDirectory";

    NModelDeleteDlgInit(StorageTarget target, NModel& model, NNode& node)
        : NSnapinInit(target.objectName, kClass),
          target(std::move(target)),
          model(model),
          node(node) {}

    StorageTarget target;
    NModel& model;
    NNode& node;
};

/// Creates storage directories at the root of the storage volume.
class NModelAddDlg : public NDialog {
public:
    static constexpr std::string_view kClass = "AddVKTRDirectory";

    NModelAddDlg(TWindowsObject* parent, const NStorageModule& module,
                 const NBrowserAddInit& record, StorageTarget target);

    /// The registry's "Add" of kClass: 0 when a directory was made and the dialog ended.
    static int Add(const NBrowserAddInit& record);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    bool ValidDirectoryName(const std::string& name) const;
    bool Create(const std::string& name);

    const NStorageModule& module;
    const NBrowserAddInit& record;
    StorageTarget target;
};

/// Takes a storage directory out of service and deletes it.
class NModelDeleteDlg : public NDialog {
public:
    NModelDeleteDlg(TWindowsObject* parent, const NStorageModule& module,
                    const NModelDeleteDlgInit& record);

    /// The registry's "Add" of NModelDeleteDlgInit::kClass: 0 when the dialog ended with OK.
    static int Remove(const NModelDeleteDlgInit& record);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    const NModelDeleteDlgInit& record;
};

/// The library's resources.
const NStorageModule& Resources();

}  // namespace vktr
