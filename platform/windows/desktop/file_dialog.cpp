/*
 * Asks for a file to open or save with the toolkit's own file dialog. Both entry points build a
 * FileDialog for their mode and call Run, which shows it again until the choice passes Confirm or
 * the user cancels. They share one last folder, which starts at the home folder and follows each
 * confirmed choice.
 */
#include "platform/windows/file_dialog.h"

#include <QFileDialog>

#include "platform/system/text.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/core/window.h"
#include "platform/windows/desktop/common_dialog.h"
#include "platform/windows/dialog.h"

using namespace windows;

namespace {

QString& LastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

class FileDialog : public QFileDialog {
public:
    FileDialog(const FileDialogParams& params, AcceptMode mode)
        : QFileDialog(DialogParent()), extension(params.extension) {
        // Confirm asks about replacing a file, so the toolkit's own question is turned off.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(mode);
        setFileMode(AnyFile);  // Confirm does the checking.
        if (!params.title.empty()) setWindowTitle(ToQt(params.title));
        if (!extension.empty()) {
            // Filters ignore case.
            setNameFilters(
                {ToQt(params.description + " (*." + extension + ")").trimmed(), "All Files (*)"});
            // Completes a name typed without an extension: with "txt", "notes" becomes
            // "notes.txt".
            setDefaultSuffix(ToQt(extension));
        }
        setDirectory(LastFolder());
        // Must follow setDirectory, since a file given with its full path moves the dialog to its
        // own folder.
        if (!params.file.empty()) selectFile(ToQt(params.file.native()));
        if (params.hasHelp) AddHelpButton(*this, params.owner, CommonDialogKind::kFile);
    }

    std::optional<ChosenFile> Run() {
        while (RunCommonDialog(*this)) {
            const std::filesystem::path path = FromQt(selectedFiles().value(0));
            // Shows the same dialog again, with what the user had entered.
            if (!Confirm(path)) continue;
            LastFolder() = ToQt(path.parent_path().native());
            // The path's extension includes its dot, hence the "." here. For "txt", "a.TXT" does
            // not differ and "a.doc" does; with no extension asked for, the result is false either
            // way.
            const bool differs = !EqualsIgnoringCase(path.extension().native(), "." + extension);
            return ChosenFile{path, !extension.empty() && differs};
        }
        return {};
    }

private:
    bool Confirm(const std::filesystem::path& path) const {
        if (acceptMode() == AcceptSave) return MayReplace(*this, ToQt(path.native()));
        // AnyFile lets the user type a name that does not exist, so opening has to check for it
        // here.
        if (QFileInfo(path).exists()) return true;
        MessageBox(0, path.native() + " was not found.", FromQt(windowTitle()), MB_ICONEXCLAMATION);
        return false;
    }

    std::string extension;
};

}  // namespace

std::optional<ChosenFile> GetOpenFileName(const FileDialogParams& params) {
    const CallScope scope;
    return FileDialog(params, QFileDialog::AcceptOpen).Run();
}

std::optional<ChosenFile> GetSaveFileName(const FileDialogParams& params) {
    const CallScope scope;
    return FileDialog(params, QFileDialog::AcceptSave).Run();
}
