/*
 * Shows, edits and creates directory maps, each of which points to a volume and a path on it. Both
 * dialogs let the user type the two parts or fill them through ChooseDirectory, and each keeps its
 * own DirectoryBrowse, so that browsing again starts where it last ended. The identification page
 * writes to the model's "Path" list when it closes, while the create dialog passes both texts to
 * AddObject.
 */
#include "pages/leaves/directory_map.h"

#include "dircore/names.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "fsmodel/entry_model.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pagectl/files/trustee_paths_page.h"
#include "platform/windows/input.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/files.h"
#include "resources/pages_leaves/directory_map.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/directory_map.h"

namespace qxpagesa {
namespace {

using namespace directory_map;

/// The translation table defines it, as the attribute's name.
constexpr int kVolumeCaption = 248;

/// Lets the user choose a volume or one of its directories, from where the last choice ended. None
/// after Cancel.
std::optional<Path_T> ChooseDirectory(TWindowsObject* parent, DirectoryBrowse& browse) {
    NFSFlatBrowserXfer chosen{{.context = browse.context}, browse.path};
    NDlgFSFlatBrowser dialog(
        parent, chosen, /*multiple=*/false, {.fileSystem = true, .anyServer = true},
        {.classes = {std::string(classes::kVolume), std::string(classes::kDirectory)},
         .objectsLabel = ResourceString(str::kFilesAndDirectoriesLabel)});
    if (dialog.Execute() != IDOK) return std::nullopt;
    // Remembered after each OK, even when nothing usable was chosen; Cancel returns earlier and
    // leaves the old place.
    browse = {chosen.context, chosen.path};
    if (chosen.models.empty()) return std::nullopt;
    const WaitCursor wait;
    // Only the first chosen model counts, and one that is not a file system entry is treated like
    // no choice.
    const Use<NModelFSEntry> entry = chosen.models.front().As<NModelFSEntry>();
    if (!entry) return std::nullopt;
    // A volume's root has no path.
    std::string path = NModelFS::GetDirPath(entry->ObjectName());
    // The path is kept relative to the volume: "\PUBLIC\BIN" becomes "PUBLIC\BIN". An empty path
    // passes through unchanged.
    if (path.starts_with('\\')) path.erase(0, 1);
    return Path_T{.volumeName = entry->DSVolumeName(), .path = std::move(path)};
}

}  // namespace

MyDirectory_MapIdentificationDia::MyDirectory_MapIdentificationDia(TWindowsObject* window,
                                                                   NModelDSDetails& model)
    : IdentificationPage(window, kIdentifyTemplate, model, kIdentification),
      volume(this, kVolume, kMaxFullNameLength + 1),
      path(this, kPath, kMaxPathLength + 1) {
    OnCommand(kBrowse, &MyDirectory_MapIdentificationDia::Browse);
}

void MyDirectory_MapIdentificationDia::SetupWindow() {
    IdentificationPage::SetupWindow();
    const PathList& list = List<PathList>("Path");
    const Path_T directory = list.Get();
    volume.Load(directory.volumeName);
    path.Load(directory.path);
    // The values are loaded first, so a user without the right to change them still sees them.
    if (list.CanModify()) return;
    volume.SetReadOnly();
    path.SetReadOnly();
    EnableItem(kBrowse, false);
}

bool MyDirectory_MapIdentificationDia::CanClose() {
    if (!IdentificationPage::CanClose()) return false;
    PathList& list = List<PathList>("Path");
    Path_T directory = list.Get();
    // An emptied volume box keeps the stored volume, so the message below appears only when there
    // is no stored one either. The path is taken as it stands and may be empty, which means the
    // volume's root.
    if (!volume.IsEmpty()) directory.volumeName = volume.Text();
    directory.path = path.Text();
    if (directory.volumeName.empty()) {
        ShowError(str::kVolumeRequired, str::kConsoleName);
        volume.Focus();
        return false;
    }
    // Set only on a real difference, so closing an untouched page leaves the list alone.
    if (directory != list.Get()) list.Set(directory);
    return true;
}

void MyDirectory_MapIdentificationDia::Browse() {
    // The first time, browsing starts in the container of the map itself; later the remembered
    // context is used.
    if (browse.context.empty()) browse.context = Model().GetParentContextString();
    const std::optional<Path_T> chosen = ChooseDirectory(this, browse);
    if (!chosen) return;
    volume.Enter(chosen->volumeName);
    path.Enter(chosen->path);
}

void MyDirectory_MapMpew::AddPages() {
    AddPage<MyDirectory_MapIdentificationDia>(str::kIdentificationPage,
                                              help::kDirectoryMapIdentification, Model());
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
    AddSeeAlso();
}

AddDirectory_MapDlg::AddDirectory_MapDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateDirectoryMap),
      volume(this, kVolume, kMaxFullNameLength + 1),
      path(this, kPath, kMaxPathLength + 1) {
    OnCommand(kBrowse, &AddDirectory_MapDlg::Browse);
}

// Does all its checks itself, without the base's, from the cheapest on: a valid name, a volume
// filled in, and last whether that volume passes CheckObject. Each failure puts the focus on the
// box to correct.
bool AddDirectory_MapDlg::CanBeClosed() {
    if (!IsValidName(Name())) {
        ShowError(str::kInvalidName, str::kConsoleName);
        nameEdit.Focus();
        return false;
    }
    if (volume.IsEmpty()) {
        ShowError(str::kVolumeRequired, str::kConsoleName);
        volume.Focus();
        return false;
    }
    if (!CheckObject(kVolumeCaption, volume.Text())) {
        volume.Focus();
        return false;
    }
    return true;
}

// The path is left out on purpose, because a map to a volume's root has none.
bool AddDirectory_MapDlg::IsFilledIn() const {
    return nameEdit.IsModified() && volume.IsModified();
}

Use<NModel> AddDirectory_MapDlg::AddObject() {
    return ModelDSDIRECTORY_MAP::AddObject(ContainerName(), Name(),
                                           {.volumeName = volume.Text(), .path = path.Text()});
}

void AddDirectory_MapDlg::Browse() {
    if (browse.context.empty()) browse.context = ContainerName();
    if (const std::optional<Path_T> chosen = ChooseDirectory(this, browse)) {
        volume.SetText(chosen->volumeName);
        // IsFilledIn asks whether the box was modified, so a volume set by code must be marked, or
        // OK would stay disabled after browsing.
        volume.SetModified();
        path.SetText(chosen->path);
        if (IsFilledIn()) EnableItem(IDOK);
    }
    volume.Focus();
}

}  // namespace qxpagesa
