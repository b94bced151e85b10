/*
 * Turns a pattern or name into parameters for the system's file dialog, and writes the choice back
 * to the caller's string, which must outlive this object and is left alone on cancel.
 */
#include "platform/classes/file_dialog.h"

#include "platform/windows/file_dialog.h"

TFileDialog::TFileDialog(TWindowsObject* parent, FileDialogKind kind, std::string& fileName,
                         TModule* module)
    : TDialog(parent, ResourceName(), module), kind(kind), fileName(fileName) {}

int TFileDialog::Execute() {
    const std::filesystem::path given = fileName;
    FileDialogParams params{.owner = Parent() ? Parent()->Handle() : HWND{}};
    // "*.TXT" gives the extension "TXT" and the description "TXT Files" but no file to offer;
    // "*.*" gives none of the three.
    if (given.has_extension() && given.extension() != ".*") {
        params.extension = given.extension().native().substr(1);
        params.description = params.extension + " Files";
    }
    if (given.stem() != "*") params.file = given;

    const auto chosen = kind == SD_FILEOPEN ? GetOpenFileName(params) : GetSaveFileName(params);
    if (!chosen) return IDCANCEL;
    fileName = chosen->path;
    return IDOK;
}
