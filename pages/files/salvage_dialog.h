#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/grid/club.h"
#include "framework/cancel_operation_dialog.h"
#include "framework/dialog.h"
#include "framework/use.h"
#include "fsmodel/deleted_file_model.h"
#include "fsmodel/directory_model.h"
#include "pages/files/salvage_sort.h"

namespace qxpagesc {

/// Lists the salvageable files of a directory or of a volume's root, sorted by a key, and
/// salvages or purges them. A supervisor of the server may also list the files of deleted
/// directories, which are salvaged into DELETED.SAV at the volume's root.
class QX_API NSalvage : public NDialog {
public:
    enum class Source { kCurrentDirectory = 0, kDeletedDirectories = 1 };

    /// `directory` is a directory's model, or a volume's root.
    NSalvage(TWindowsObject* parent, NModelFSDirectory& directory);
    ~NSalvage() override;

protected:
    void SetupWindow() override;

private:
    /// A listed file as the server described it, and what the orders compare of it, kept from
    /// one sort to the next. Its model is made only to salvage or purge it. Each row points at its
    /// file, so a file salvaged or purged stays, marked gone, until the grid is emptied.
    struct Listed {
        explicit Listed(DeletedFileFound&& found);

        DeletedFileFound found;
        Use<NMFSDeletedFile> model;
        DeletedFileFacts facts;
        bool gone = false;
        /// Its row's selection and focus frame, carried across a sort.
        bool selected = false;
        bool focused = false;
    };

    void FetchButtonProc();
    void SalvageButtonProc();
    void PurgeButtonProc();
    void SortComboProc();
    void FromComboProc();

    /// False after a failure, which has been shown.
    bool GetDeletedFileList(std::string_view pattern);
    void FillClub(bool fetch);
    bool FillRow(int row, Listed& file);
    void FitColumns();
    /// Asks for the name of an object of the column, telling once for each filling if it cannot
    /// be found.
    void CheckName(ObjectId id, int column);
    /// What a cell shows of the file; the grid asks for it as it shows the cell.
    std::string CellText(const Listed& file, int column) const;
    /// The name of the object as the server has given it, or empty.
    std::string KnownName(ObjectId id) const;
    void Sort();
    /// Marks the files of the selected rows and of the focus frame, and after the grid is filled
    /// again selects and frames their new rows.
    void MarkSelection();
    void RestoreSelection();
    /// What the server answers for the object's name: its code, and the name as the server keeps
    /// it. Each object is asked for once for each sort and the filling that follows it.
    struct Lookup {
        int result = 0;
        std::string name;
    };
    const Lookup& NameOf(ObjectId id);
    /// The name of a file's deletor; empty when it cannot be found, which is told once.
    std::string DeletorOf(const Listed& file);
    /// Restores the file of the row, asking for another name while the server refuses its own.
    /// False when the salvage ends there.
    bool Salvage(int row, Listed& file);
    void Announce(std::string_view name);
    ServerResult Purge(Listed& file);
    /// Takes a salvaged or purged file out of the grid, and marks it gone.
    void Forget(int row);
    void MarkGone(Listed& file);
    /// Takes the rows of the files marked gone out of the grid.
    void DropGoneRows();
    /// Empties the grid, and drops the files marked gone, at which no row points any more.
    void ClearGrid();
    /// The number of rows, or that count.
    void ShowCount() const;
    void ShowCount(int count) const;
    void EnableControls() const;
    bool IsSupervisor() const;
    std::string Pattern() const;
    Listed* FileOfRow(int row) const;
    /// Keeps a file, made from `file`, after the others.
    template <typename From>
    Listed& Keep(From&& file);
    /// The file at that place in the list.
    Listed& At(std::size_t place);
    /// Null if it cannot be made.
    NMFSDeletedFile* ModelOf(Listed& file);
    /// The files listed and neither salvaged nor purged since.
    std::size_t CountListed() const;
    void OpenProgress(const std::string& text);
    void CloseProgress();
    /// Whether the user has not cancelled.
    bool Yield();

    Use<NModelFSDirectory> directory;
    /// The name of the volume's object, or its server and name.
    std::string volumeName;
    int serverType;
    /// The files in the order of the last sort, those gone after the others. Each is made where
    /// the listing found it, in blocks that take their room once, so that the list grows without
    /// moving what it holds; the sorts move the files within them.
    std::vector<std::vector<Listed>> files;
    Source source = Source::kCurrentDirectory;
    SalvageSortKey sortKey = SalvageSortKey::kFileName;
    bool deletedDirectoriesAllowed = false;
    /// Only one message on a name that cannot be found each time the grid is filled or sorted.
    bool missingObjectShown = false;
    std::map<ObjectId, Lookup> names;
    Use<NModel> deletedFilesDirectory;
    std::optional<NCancelOperationDialog> progress;
    bool cancelled = false;
    NClub grid;
};

}  // namespace qxpagesc
