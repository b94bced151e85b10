#pragma once

#include <string>

#include "platform/classes/dialog.h"

enum FileDialogKind { SD_FILEOPEN, SD_FILESAVE };

/// The file dialog as a dialog object; always modal.
class QX_API TFileDialog : public TDialog {
public:
    /// `fileName` is a pattern such as "*.TXT", or a name to offer, whose extension chooses the
    /// files that are listed. After IDOK it is the whole path of the user's choice.
    TFileDialog(TWindowsObject* parent, FileDialogKind kind, std::string& fileName,
                TModule* module = nullptr);

    int Execute() override;

private:
    FileDialogKind kind;
    std::string& fileName;
};
