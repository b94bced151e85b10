/*
 * Carries out the browser's commands on directory and file icons. Opening details and renaming
 * first pass through IsFound, which asks the network whether the entry is still there, and then go
 * to the derived class. Copying and moving share RunCopy, and adding runs a creation dialog in a
 * loop. The two derived classes supply the messages, the dialogs and the destination of a copy.
 */
#include "pages/files/file_entry_icons.h"

#include "framework/fatal_message_dialog.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/plain_file_model.h"
#include "pages/files/copy_fs_entry_dialog.h"
#include "pages/files/directory_details.h"
#include "pages/files/file_create_dialogs.h"
#include "pages/files/file_details.h"
#include "pages/files/file_rename.h"
#include "resources/pages_files/file_entries.h"
#include "resources/shared_strings.h"

namespace qxpagesc {
namespace {

// Where the user is told that the entry has gone.
constexpr int kPlaceDirectoryDetails = 1025;
constexpr int kPlaceDirectoryRename = 1026;
constexpr int kPlaceFileDetails = 1000;
constexpr int kPlaceFileRename = 1001;

constexpr NVisIconFSEntry::Kind kDirectory{str::kDirectoryNotConfirmed, kPlaceDirectoryDetails,
                                           kPlaceDirectoryRename};
constexpr NVisIconFSEntry::Kind kFile{str::kFileNotConfirmed, kPlaceFileDetails, kPlaceFileRename};

// The dialog fills the loop record when it closes with OK: repeat asks for another round, and
// openDetails with a model in newModel opens its details first. Any other way of closing ends the
// loop at once, whatever repeat held from the round before. The result is always empty.
template <typename Dialog>
Use<NModel> RunCreationLoop(const NBrowserAddInit& request, void (*openDetails)(NModel&)) {
    AddLoopRecord loop{request};
    do {
        // One round's wish to see the details must not carry over to the next.
        loop.openDetails = false;
        if (Dialog(loop).Execute() != IDOK) break;
        if (loop.openDetails && loop.newModel) openDetails(*loop.newModel);
    } while (loop.repeat);
    return {};
}

}  // namespace

bool NVisIconFSEntry::IsFound(int place) const {
    using enum NModel::Presence;
    // An icon without a model counts as gone. A presence that is neither kGone nor kFound answers
    // false without a message here.
    const NModel::Presence presence = GetModel() ? GetModel()->FindOnNetwork() : kGone;
    if (presence == kGone) {
        NFatalMsgDlg::Display(str::kFileSystemModule, OwnKind().missingMessage, place);
    }
    return presence == kFound;
}

void NVisIconFSEntry::Details() {
    if (IsFound(OwnKind().detailsPlace)) OpenDetails();
}

bool NVisIconFSEntry::Rename() {
    // The rename dialog is not started when the entry is not found, so it is never handed an icon
    // without a model.
    return IsFound(OwnKind().renamePlace) && RunRename();
}

bool NVisIconFSEntry::Copy(const NSelection& objects, NVis* target) {
    return RunCopy(objects, target, false);
}

bool NVisIconFSEntry::CopyAndDelete(const NSelection& objects, NVis* target) {
    return RunCopy(objects, target, true);
}

// Needs a view to run the dialog in and answers false without one. Unlike Details and Rename, it
// does not call IsFound.
bool NVisIconFSEntry::RunCopy(const NSelection& objects, NVis* target, bool move) {
    if (!GetView()) return false;
    return RunCopyDialog(*GetView(), objects, move, DestinationOf(target));
}

Use<NModel> NVisIconFSDirectory::Add(const NBrowserAddInit& request) {
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // RunCreationLoop takes.
    return RunCreationLoop<NAddDirectoryDlg>(request, [](NModel& made) {
        if (auto* directory = dynamic_cast<NModelFSDirectory*>(&made)) OpenDirDetails(*directory);
    });
}

const NVisIconFSEntry::Kind& NVisIconFSDirectory::OwnKind() const {
    return kDirectory;
}

void NVisIconFSDirectory::OpenDetails() {
    if (auto* directory = dynamic_cast<NModelFSDirectory*>(GetModel())) OpenDirDetails(*directory);
}

bool NVisIconFSDirectory::RunRename() {
    return DIRRENAMEDIALOGPROC(dynamic_cast<NModelFSEntry*>(GetModel()));
}

// Answers null when there is no target or the target's model is not a directory.
NModelFSDirectory* NVisIconFSDirectory::DestinationOf(NVis* target) const {
    return target ? dynamic_cast<NModelFSDirectory*>(target->GetModel()) : nullptr;
}

Use<NModel> NVisIconFSPlainFile::Add(const NBrowserAddInit& request) {
    return RunCreationLoop<NAddPlainFileDlg>(request, [](NModel& made) {
        if (auto* file = dynamic_cast<NModelFSPlainFile*>(&made)) OpenFileDetails(*file);
    });
}

const NVisIconFSEntry::Kind& NVisIconFSPlainFile::OwnKind() const {
    return kFile;
}

void NVisIconFSPlainFile::OpenDetails() {
    if (auto* file = dynamic_cast<NModelFSPlainFile*>(GetModel())) OpenFileDetails(*file);
}

bool NVisIconFSPlainFile::RunRename() {
    return FILERENAMEDIALOGPROC(dynamic_cast<NModelFSEntry*>(GetModel()));
}

}  // namespace qxpagesc
