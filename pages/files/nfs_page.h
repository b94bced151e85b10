#pragma once

#include "controls/details/mpew_dialog.h"
#include "pages/files/nfs_fields.h"

class NModelFSEntry;

namespace qxpagesc {

/// What the NFS name space keeps about a directory or a file. It only shows; a field that cannot
/// be read stays empty.
class NNFSInformationDialog final : public MpewDialog {
public:
    NNFSInformationDialog(TWindowsObject* parent, NModelFSEntry& model);

protected:
    void SetupWindow() override;

private:
    /// The field definitions, and then the entry's values; the fields that were read by then stay.
    void Retrieve();
    std::string Text(std::string_view name) const;

    NModelFSEntry& model;
    std::vector<NfsField> fields;
};

}  // namespace qxpagesc
