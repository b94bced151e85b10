/*
 * Creates a directory or a file in a container through one shared flow, with a Kind for what
 * differs. CanClose drives it: it requires a name, finds a parent to create in, has the derived
 * class's Conceive make the entry on the server, then builds a model and notifies the container's
 * dependents. The outcome goes into the AddLoopRecord, from which the caller learns whether to
 * open the details and whether to ask for another entry.
 */
#include "pages/files/file_create_dialogs.h"

#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/plain_file_model.h"
#include "fsmodel/volume_model.h"
#include "pages/files/file_paths.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_entries.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/volume.h"

namespace qxpagesc {
namespace {

constexpr NAddFSEntryDlg::Kind kDirectory{classes::kDirectory, str::kCannotCreateDirectory,
                                          str::kNoRightsOnVolumeForDirectory, true};
constexpr NAddFSEntryDlg::Kind kFile{classes::kFile, str::kCannotCreateFile,
                                     str::kNoRightsOnVolumeForFile, false};

void Tell(int message) {
    ShowMessage(message, MB_OK);
}

}  // namespace

// Keeps a reference to the Kind, which therefore has to outlive the dialog; the two constants
// above do.
NAddFSEntryDlg::NAddFSEntryDlg(AddLoopRecord& loop, const char* name, HelpContext help,
                               const Kind& kind)
    : NAddObjectDlg(loop, name, help, create_object::kName, kMaxEntryNameLength), kind(kind) {}

NModelFSEntry* NAddFSEntryDlg::WritableParent() {
    NModel& parent = Container();
    // A volume's schema object holds no entries itself, so its file system root stands in for it.
    // No Create right is asked for on this path.
    if (parent.BaseClass() == classes::kVolume) {
        auto* const volume = dynamic_cast<NModelDSVolume*>(&parent);
        NModelFSEntry* const root = volume ? volume->GetFSModel() : nullptr;
        if (!root) Tell(kind.noRightsOnVolume);
        return root;
    }
    auto* const directory = dynamic_cast<NModelFSEntry*>(&parent);
    // For a file the check is skipped, and the server's answer to Conceive decides.
    if (!directory || !kind.checksDirectoryRights) return directory;

    FileRights rights = 0;
    const ServerResult result = directory->GetEffectiveRights(rights);
    if (result == kSuccess && (rights & kFileRightCreate)) return directory;
    // An invalid path gives the general failure message; any other error, like a missing Create
    // right, is told as having no rights.
    Tell(result == kErrInvalidPath ? kind.failure : str::kNoRightsOnDirectory);
    return nullptr;
}

bool NAddFSEntryDlg::CanClose() {
    if (!CanBeClosed()) return false;
    const WaitCursor wait;
    NModelFSEntry* const parent = WritableParent();
    if (!parent) return false;

    // What the parent's rights were checked for is where the entry has to go.
    const std::string name = ToUpper(Trim(Name()));
    const std::string path = ChildPath(parent->ObjectName(), name);
    // A name that is not a single entry's is refused before the server is asked. The server step
    // takes the path in the OEM character set, while the model below keeps the ANSI one.
    if (!IsOneEntryName(name) || Conceive(AnsiToOem(path)) != kSuccess) {
        Tell(kind.failure);
        // What is typed next replaces the name refused.
        nameEdit.Focus();
        nameEdit.SelectAll();
        return false;
    }

    // titleOffset marks where the name starts within the path: a path of 20 characters ending in a
    // name of 5 gives 15.
    const Use<NModel> made = NSnapin::CallSnapinFunc(
        kNewModel, NMFSEntryInfoInit(path, kind.className,
                                     {.volumeObject = parent->DSVolumeName(),
                                      .serverObject = parent->DSServerName(),
                                      .titleOffset = path.size() - name.size()}));
    // Without a model there is nothing to announce, and the empty newModel keeps the caller from
    // opening details.
    if (made) Container().NotifyDependents(NUPDATE_MODIFIED, path, kind.className);

    nameEdit.SetText("");
    loop.repeat = IsItemChecked(create_object::kCreateAnother);
    loop.openDetails = IsItemChecked(create_object::kDefineProperties);
    loop.newModel = made;
    nameEdit.Focus();
    return true;
}

NAddDirectoryDlg::NAddDirectoryDlg(AddLoopRecord& loop)
    : NAddFSEntryDlg(loop, create_entry::kDirectoryTemplate, help::kCreateDirectory, kDirectory) {}

bool NAddFSEntryDlg::CanBeClosed() {
    if (!nameEdit.IsEmpty()) return true;
    ShowMessage(str::kAllFieldsRequired, MB_OK | MB_ICONSTOP, str::kConsoleName);
    nameEdit.Focus();
    return false;
}

ServerResult NAddDirectoryDlg::Conceive(const std::string& path) {
    return NModelFSDirectory::Conceive(path);
}

NAddPlainFileDlg::NAddPlainFileDlg(AddLoopRecord& loop)
    : NAddFSEntryDlg(loop, create_entry::kFileTemplate, help::kCreateFile, kFile) {}

ServerResult NAddPlainFileDlg::Conceive(const std::string& path) {
    return NModelFSPlainFile::Conceive(path);
}

}  // namespace qxpagesc
