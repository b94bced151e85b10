#pragma once

#include "pagectl/dialogs/add_object_dialog.h"
#include "platform/classes/combo_box.h"

namespace qxpagesc {

/// Creates a volume's object, once its host server and the server's physical volume are found.
class AddVolumeDlg : public NAddObjectDlg {
public:
    explicit AddVolumeDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
    bool CanBeClosed() override;
    bool IsFilledIn() const override;

private:
    /// Finds both on the server, or tells the user which was not found.
    bool ValidHostResourceName();
    /// The server that was typed cannot be found or reached.
    void ReportHost() const;
    void FillVolumeList();
    void BrowseForServer();
    void EnableCreate();

    TEdit hostEdit;
    TComboBox volumeBox;
    /// The server's object and its volume's name, as the server spells it, once both are found.
    std::string hostServer;
    std::string physicalVolume;
};

}  // namespace qxpagesc
