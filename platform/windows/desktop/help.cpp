/*
 * Shows help files in a single viewer window, made when first needed and reused afterwards.
 * ShowHelp loads a file unless it is already on show, then brings the window to the front.
 * SetHelpContents and CloseHelp act only while their file is on show, and HasHelpTopic reads the
 * file without touching the window.
 */
#include "platform/windows/help.h"

#include <QApplication>
#include <QPointer>

#include "platform/system/folders.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/desktop/help_viewer.h"
#include "platform/windows/dialog.h"

using namespace windows;

namespace {

// Becomes null by itself when the viewer is deleted.
QPointer<HelpViewer> viewer;

std::filesystem::path Locate(const std::filesystem::path& file) {
    if (file.has_parent_path()) return file;
    // When the search finds nothing, the joined path is returned all the same, and reading it then
    // fails in the caller.
    return FindInFolder(InstallationFolder(), file.native()).value_or(InstallationFolder() / file);
}

bool IsShowing(const std::filesystem::path& file) {
    const std::optional<HelpLocation> shown = ShownHelp();
    return shown && shown->file == Locate(file);
}

}  // namespace

bool ShowHelp(const std::filesystem::path& file, std::optional<int> context) {
    // A closed viewer counts as showing nothing, so its file is read afresh and its history starts
    // over.
    if (!IsShowing(file)) {
        std::optional<HelpFile> read = HelpFile::Read(Locate(file));
        if (!read) {
            MessageBox(0, "The help file " + file.native() + " cannot be read.", "Help",
                       MB_ICONEXCLAMATION);
            return false;
        }
        if (!viewer) {
            viewer = new HelpViewer;
            // The viewer has no parent to delete it, and a widget must not outlive the application
            // object.
            qAddPostRoutine([] { delete viewer.data(); });
        }
        viewer->Open(std::move(*read));
    }
    const bool found = viewer->Show(context);
    // Clears only the minimized flag, so a maximized window stays maximized.
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return found;
}

void SetHelpContents(const std::filesystem::path& file, int context) {
    if (IsShowing(file)) viewer->SetContents(context);
}

void CloseHelp(const std::filesystem::path& file) {
    if (IsShowing(file)) viewer->close();
}

bool HasHelpTopic(const std::filesystem::path& file, int context) {
    const std::optional<HelpFile> read = HelpFile::Read(Locate(file));
    return read && read->Find(context);
}

std::optional<HelpLocation> ShownHelp() {
    if (!viewer || !viewer->isVisible()) return {};
    return viewer->Location();
}
