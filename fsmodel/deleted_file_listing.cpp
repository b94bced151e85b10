// A directory's salvageable files.

#include <charconv>
#include <utility>

#include "framework/cancel_operation_dialog.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/deleted_file_model.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/paths.h"
#include "platform/system/text.h"
#include "resources/fsmodel/strings.h"

using namespace qxfiles;

namespace {

constexpr std::size_t kFilesPerText = 20;

/// Appears a tenth of a second after the first file is found, if the listing still goes on.
class Progress {
public:
    Progress(TWindowsObject* parent, int format) : parent(parent), format(format) {}

    bool Cancelled() const { return cancelled; }

    void Scanned(std::size_t found) {
        if (found == 0) return;
        if (!dialog) {
            dialog.emplace(parent, ResourceString(str::kSalvageCaption), Text(), cancelled);
            dialog->ShowOnlyIfSlow();
        }
        if (found >= shown + kFilesPerText) shown = found;
        // The count is seen only when the dialog yields and is painted; the clock that says when
        // is read once in as many files as the count goes up by.
        if (++scanned % kFilesPerText != 0 || !dialog->FrameDue()) return;
        if (std::exchange(told, shown) != shown) dialog->SetText(Text());
        dialog->YieldOnceAFrame();
    }

private:
    std::string Text() const { return ResourceString(format, shown); }

    TWindowsObject* parent;
    int format;
    /// What the dialog is to show, and what it has been told.
    std::size_t shown = 0;
    std::size_t told = 0;
    std::size_t scanned = 0;
    bool cancelled = false;
    std::optional<NCancelOperationDialog> dialog;
};

struct Listing {
    std::string_view pattern;
    std::size_t maximum = std::numeric_limits<std::size_t>::max();
};

/// The file's path, and ">>" with its number in hexadecimal, as several may have had that name.
std::string ModelName(std::string_view directory, std::string_view title, std::uint32_t sequence) {
    char number[2 * sizeof sequence];
    const char* end = std::to_chars(std::begin(number), std::end(number), sequence, 16).ptr;
    // Made once for each file, in one piece.
    std::string name;
    name.reserve(directory.size() + 1 + title.size() + 2 + sizeof number);
    name.append(directory);
    if (!name.empty() && !name.ends_with('\\')) name += '\\';
    return name.append(title).append(">>").append(number, end - number);
}

Use<NMFSDeletedFile> MakeModel(NSnapin::ModelMaker& make, std::string_view directory,
                               const SalvageLocation& location, const QXDELETED_INFO& file) {
    std::string title = OemToAnsi(file.name);
    std::string name = ModelName(directory, title, file.sequence);
    const NMFSDeletedFileInfoInit record(
        name, classes::kDeletedFile,
        {std::move(title), location.sequence, location.volume, location.directoryBase, file});
    return make(record).As<NMFSDeletedFile>();
}

/// Whether every name fits the pattern, which then need not be matched.
bool FitsAll(std::string_view pattern) {
    return pattern.empty() || pattern == "*" || pattern == "*.*";
}

/// Hands each file whose name fits the pattern to `keep`, which answers kSuccess to go on.
template <typename Keep>
ServerResult List(const NDirectoryHandle& handle, const Listing& listing, Progress progress,
                  Keep&& keep) {
    if (handle.Error()) return handle.Error();
    SalvageLocation location;
    for (std::size_t found = 0; found < listing.maximum && !progress.Cancelled();) {
        QXDELETED_INFO file;
        const ServerResult result = QXScanSalvageableFiles(handle.ConnID(), handle, location, file);
        if (result == kErrNotFound) break;
        if (result != kSuccess) return result;

        if (FitsAll(listing.pattern) ||
            NModelFSDirectory::WildMatch(listing.pattern, OemToAnsi(file.name))) {
            if (const ServerResult kept = keep(location, std::move(file))) return kept;
            ++found;
        }
        progress.Scanned(found);
    }
    return kSuccess;
}

/// Where the models of the deleted files of deleted directories are named from: the volume's root.
std::string RootOf(const std::string& path) {
    return path.substr(0, path.find(':') + 1);
}

/// Keeps each file found as its model.
auto KeepModels(std::vector<Use<NMFSDeletedFile>>& files, std::string directory) {
    return [&files, directory = std::move(directory),
            make = NSnapin::ModelMaker(classes::kDeletedFile)](
               const SalvageLocation& location, QXDELETED_INFO&& file) mutable -> ServerResult {
        Use<NMFSDeletedFile> model = MakeModel(make, directory, location, file);
        if (!model) return kErrFailed;
        files.push_back(std::move(model));
        return kSuccess;
    };
}

/// Hands each file found, as it was found, to `keep`.
auto KeepFound(const NModelFSDirectory::KeepDeletedFile& keep, bool sheltered) {
    return
        [&keep, sheltered](const SalvageLocation& location, QXDELETED_INFO&& file) -> ServerResult {
            keep({location, std::move(file), sheltered});
            return kSuccess;
        };
}

/// Removes the text up to its first dot and that dot; false if it has none.
bool SkipPastDot(std::string_view& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    text.remove_prefix(dot + 1);
    return true;
}

}  // namespace

ServerResult NModelFSDirectory::GetDeletedFiles(std::vector<Use<NMFSDeletedFile>>& files,
                                                std::string_view pattern, TWindowsObject* parent,
                                                std::size_t maximum) {
    if (ServerType() == kServerType2x) return kErrFailed;
    return List(NDirectoryHandle(*this), {pattern, maximum},
                Progress(parent, str::kFoundSalvageableFiles), KeepModels(files, Path()));
}

ServerResult NModelFSDirectory::GetDeletedFilesFromDeletedDirect(
    std::vector<Use<NMFSDeletedFile>>& files, std::string_view pattern, TWindowsObject* parent) {
    if (ServerType() == kServerType2x) return kErrFailed;
    const std::string root = RootOf(Path());
    return List(NDirectoryHandle(JoinPath(root, kDeletedFilesDirectory), Connect()), {pattern},
                Progress(parent, str::kRetrievingSalvageableFiles), KeepModels(files, root));
}

ServerResult NModelFSDirectory::FindDeletedFiles(const KeepDeletedFile& keep,
                                                 std::string_view pattern, TWindowsObject* parent) {
    if (ServerType() == kServerType2x) return kErrFailed;
    return List(NDirectoryHandle(*this), {pattern}, Progress(parent, str::kFoundSalvageableFiles),
                KeepFound(keep, false));
}

ServerResult NModelFSDirectory::FindDeletedFilesFromDeletedDirect(const KeepDeletedFile& keep,
                                                                  std::string_view pattern,
                                                                  TWindowsObject* parent) {
    if (ServerType() == kServerType2x) return kErrFailed;
    return List(NDirectoryHandle(JoinPath(RootOf(Path()), kDeletedFilesDirectory), Connect()),
                {pattern}, Progress(parent, str::kRetrievingSalvageableFiles),
                KeepFound(keep, true));
}

Use<NMFSDeletedFile> NModelFSDirectory::DeletedFileModel(const DeletedFileFound& file) {
    NSnapin::ModelMaker make(classes::kDeletedFile);
    return MakeModel(make, file.sheltered ? RootOf(Path()) : Path(), file.location, file.record);
}

bool NModelFSDirectory::WildMatch(std::string_view pattern, std::string_view name) {
    while (pattern != "*.*") {
        if (pattern.starts_with('*')) {
            if (!SkipPastDot(pattern)) return true;
            if (!SkipPastDot(name)) return pattern.empty();
            continue;
        }
        if (name.empty()) return pattern.empty() || pattern == ".";
        const std::string_view wanted = FirstCharacters(pattern, 1);
        const std::string_view actual = FirstCharacters(name, 1);
        if (wanted != "?" && wanted != actual) return false;
        pattern.remove_prefix(wanted.size());
        name.remove_prefix(actual.size());
    }
    return true;
}
