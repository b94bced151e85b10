/*
 * Runs three endless loops, copy, move and salvage, that change the network through the file
 * models until a step fails or the process is killed. Each loop first builds a FileModels, which
 * loads the toolkit and models and must outlive every model handle used after it. Names come from
 * kill_plan by round and change number, and a line is printed only after the step it names has
 * succeeded. File calls answer zero for success, so a bare non-zero result counts as failure,
 * while Bring and WriteTree turn that into true for success.
 */
#include "tests/faults/file_writers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dircore/fs_init.h"
#include "dircore/model_ds.h"
#include "framework/core.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/deleted_file_model.h"
#include "fsmodel/directory_model.h"
#include "platform/system/files.h"
#include "platform/windows/window.h"
#include "tests/faults/kill_plan.h"

namespace {

// The flush matters because piped output is buffered: without it, a kill would lose lines for
// changes already made.
void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// The window system and the file models, loaded as the console loads them. Salvage shows its
/// progress in a window, so the models need the window system, which needs no display here.
class FileModels {
public:
    FileModels() : windows(WithoutDisplay(argc), argv) {
        loaded = INITCORE() && NSnapin::InitSnapins("QXFILES.DLL");
        if (loaded) Report("ready");
    }

    explicit operator bool() const { return loaded; }

private:
    /// The toolkit draws offscreen, and keeps its warnings about that to itself.
    static int& WithoutDisplay(int& argc) {
        // The last argument 0 keeps a value that the environment already has.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QT_LOGGING_RULES", "default.warning=false", 0);
        return argc;
    }

    // Members are initialised in this order, so the arguments exist before windows takes them. The
    // array holds the 12 letters and the closing zero.
    char name[13] = "fault_writer";
    char* argv[2] = {name, nullptr};
    int argc = 1;
    WindowSystem windows;
    bool loaded = false;
};

Use<NModelFSDirectory> Directory(std::string_view path) {
    return NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit(path, classes::kDirectory))
        .As<NModelFSDirectory>();
}

/// Makes the destination and brings the directory into it, as the copy dialog does.
bool Bring(const std::string& source, const std::string& destination, bool move) {
    if (NModelFSDirectory::Conceive(destination) != kSuccess) return false;
    const Use<NModelFSDirectory> target = Directory(destination);
    std::vector<NMarkedNode> work{{Directory(source)}};
    // The models answer zero for success, hence the negation.
    return !(move ? target->Move(work) : target->Copy(work));
}

bool WriteTree(const std::string& root) {
    const std::string tree = root + "\\TREE";
    // Parents come before children, and the first non-zero result stops the chain.
    if (NModelFSDirectory::Conceive(root) || NModelFSDirectory::Conceive(tree) ||
        NModelFSDirectory::Conceive(tree + "\\SUB")) {
        return false;
    }
    for (const auto& [name, contents] : kill_plan::TreeFiles()) {
        std::string path = tree + "\\" + name;
        std::ranges::replace(path, '/', '\\');
        if (WriteFile(path, contents)) return false;
    }
    return true;
}

/// The one deleted file of that name in the directory, as Salvage lists it; none on a failure.
Use<NMFSDeletedFile> FindDeleted(NModelFSDirectory& directory, const std::string& name) {
    std::vector<Use<NMFSDeletedFile>> files;
    // Two deleted files of one name count as a failure too, so each change needs a name of its
    // own.
    if (directory.GetDeletedFiles(files, name, nullptr) != kSuccess || files.size() != 1) return {};
    return files.front();
}

}  // namespace

int CopyTrees(int round) {
    const FileModels models;
    if (!models) return 1;
    for (int change = 1;; ++change) {
        const std::string destination = kill_plan::CopyDestination(round, change);
        if (!Bring(kill_plan::kCopiedTree, destination, /*move=*/false)) return 1;
        Report("copied " + destination);
    }
}

int MoveTrees(int round) {
    const FileModels models;
    if (!models) return 1;
    for (int change = 1;; ++change) {
        const std::string source = kill_plan::MoveSource(round, change);
        if (!WriteTree(source)) return 1;
        // Printed before the move begins, so a kill during the move leaves "made" without its
        // "moved".
        Report("made " + source);
        const std::string destination = kill_plan::MoveDestination(round, change);
        if (!Bring(source + "\\TREE", destination, /*move=*/true)) return 1;
        Report("moved " + destination);
    }
}

int SalvageAndPurge(int round) {
    const FileModels models;
    if (!models) return 1;
    // Declared after models, so it is released before they are.
    const Use<NModelFSDirectory> directory = Directory(kill_plan::kSalvageDirectory);
    for (int change = 1;; ++change) {
        const std::string name = kill_plan::SalvagedName(round, change);
        const std::string path = std::string(kill_plan::kSalvageDirectory) + "\\" + name;
        if (WriteFile(path, kill_plan::FileContents(round, change)) || RemoveFile(path)) return 1;
        const Use<NMFSDeletedFile> deleted = FindDeleted(*directory, name);
        if (!deleted || deleted->UnDeleteEntry(name) != kSuccess) return 1;
        Report("salvaged " + path);
        // Change 1 stops here with its file restored; change 2 goes on to delete and purge it.
        if (change % 2 == 1) continue;
        if (RemoveFile(path)) return 1;
        // The earlier handle belongs to the deletion already undone, so the new one is looked up
        // afresh.
        const Use<NMFSDeletedFile> again = FindDeleted(*directory, name);
        if (!again || again->PurgeDeletedFile() != kSuccess) return 1;
        Report("purged " + path);
    }
}
