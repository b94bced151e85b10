/*
 * Tests the models of directories, files and deleted files on simulated servers, acting through
 * the models and checking mainly through network.files. Directory and File ask the snap-in for a
 * model by path. CopyInto turns paths into nodes, copies or moves them into a directory and leaves
 * the sources that failed in `marked`. MakeTree builds a tree and Describe turns one into lines of
 * text, so that a tree before a copy and the one after it can be compared as lists.
 */
#include <deque>
#include <filesystem>

#include "client/qxcalls/files/open_files.h"
#include "dircore/fs_init.h"
#include "dircore/model_ds.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/deleted_file_model.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/plain_file_model.h"
#include "network/network.h"
#include "network/volumes/entries.h"
#include "platform/system/files.h"
#include "platform/system/format.h"
#include "resources/fsmodel/strings.h"
#include "resources/shared_strings.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

using Texts = std::vector<std::string>;

class FileModels : public ConsoleTest {
protected:
    // The class in the init record says which model is wanted, so a caller has to know what the
    // path leads to; Nodes looks it up first.
    static Use<NModelFSDirectory> Directory(std::string_view path) {
        return NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit(path, classes::kDirectory))
            .As<NModelFSDirectory>();
    }

    static Use<NModelFSPlainFile> File(std::string_view path) {
        return NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit(path, classes::kFile))
            .As<NModelFSPlainFile>();
    }

    /// The models of the entries, directories or files as the volume has them.
    std::vector<NMarkedNode> Nodes(const Texts& paths) const {
        std::vector<NMarkedNode> nodes;
        for (const std::string& path : paths) {
            // Both branches are converted to Use<NModel> by hand, since the conditional needs one
            // type and the two models are of different ones.
            const Use<NModel> model = network.files.Info(path).IsDirectory()
                                          ? Use<NModel>(Directory(path))
                                          : Use<NModel>(File(path));
            nodes.push_back({model});
        }
        return nodes;
    }

    CopyFailure CopyInto(std::string_view destination, const Texts& sources, bool move = false) {
        std::vector<NMarkedNode> nodes = Nodes(sources);
        const Use<NModelFSDirectory> target = Directory(destination);
        const CopyFailure failure = move ? target->Move(nodes) : target->Copy(nodes);
        // Cleared for each call, so it tells of the last copy only. The index leads from a node
        // back to its path, which holds as long as Copy and Move neither reorder nor resize the
        // list.
        marked.clear();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].marked) marked.push_back(sources[i]);
        }
        return failure;
    }

    /// A small tree, with a file of every kind that a copy has to keep. A file that is read-only
    /// cannot be erased, and so not moved.
    void MakeTree(std::string_view root, bool withReadOnly = false) {
        const std::string tree(root);
        auto& files = network.files;
        files.MakeDirectory(tree + "/DEEP/DEEPER");
        files.Write(tree + "/README.TXT", "The plan.\r\n");
        files.Write(tree + "/DEEP/DATA.BIN", std::string(100'000, '\x5A') + "end");
        files.Write(tree + "/DEEP/DEEPER/EMPTY.DAT", "");
        files.Write(tree + "/SHARED.TXT", "kept",
                    kFileAttrShareable | (withReadOnly ? kFileAttrReadOnly : 0));
        files.SetExtendedAttribute(tree + "/README.TXT", "Author", "Ann");
        // Done last for this file, so that none of the writes above can replace the date.
        files.Change(tree + "/README.TXT", kChangeModifyDate | kChangeModifyTime,
                     {.modified = {.date = 0x3A21, .time = 0x6000}});
    }

    /// What a copy has to keep of every file below a directory.
    Texts Describe(std::string_view root) const {
        // README.TXT of MakeTree gives "README.TXT 11 The plan.\r\n | 0 3a21.6000 Author=Ann": the
        // size and the first twelve characters, then after the bar the attributes in hexadecimal,
        // date, time and extended attributes. A directory gives its name alone, ending in a slash.
        const std::string tree(root);
        Texts lines;
        for (const std::string& name : network.files.Tree(tree)) {
            std::string line = name;
            if (!name.ends_with('/')) {
                const std::string path = tree + "/" + name;
                const QXENTRY_INFO info = network.files.Info(path);
                const std::string contents = network.files.Read(path);
                line += Format(" %zu %s |", contents.size(), contents.substr(0, 12));
                // Needs Archiving is masked out, as a copy may have it where the source does not.
                line += Format(" %x %x.%x", info.attributes & ~kFileAttrNeedsArchiving,
                               info.modified.date, info.modified.time);
                for (const auto& [key, value] : network.files.ExtendedAttributes(path)) {
                    line += " " + key + "=" + value;
                }
            }
            lines.push_back(line);
        }
        return lines;
    }

    /// Only the files, of a tree that may be gone.
    Texts DescribeFiles(std::string_view root) const {
        // Asked first because a finished move leaves no tree to list; a tree that is gone counts
        // as one without files.
        return network.files.Exists(root) ? DescribeFiles(Describe(root)) : Texts{};
    }
    static Texts DescribeFiles(Texts lines) {
        // A directory's line is its bare name with the slash, while a file's line goes on with its
        // date or its extended attributes.
        std::erase_if(lines, [](const std::string& line) { return line.ends_with('/'); });
        return lines;
    }
    /// A line of Describe without what a copy gives a file after its data.
    static std::string ContentsOf(const std::string& line) {
        // Keeps name, size and beginning. A directory's line has no bar, so find returns npos and
        // the line stays whole.
        return line.substr(0, line.find('|'));
    }
    static Texts ContentsOf(const Texts& lines) {
        Texts contents;
        for (const std::string& line : lines) contents.push_back(ContentsOf(line));
        return contents;
    }
    static bool Holds(const Texts& lines, const std::string& line) {
        return std::ranges::find(lines, line) != lines.end();
    }

    /// The sources that were marked as failed.
    Texts marked;
};

// A server and whether it can rename an entry, on which the expected listings depend.
struct Generation {
    const char* server;
    bool renames;
};

TEST(FilePaths, AreComparedNameByNameInCapitalsWhateverSeparatesThem) {
    struct Case {
        std::string path;
        std::string other;
        bool same;
        bool within;
    };
    // `within` has a direction: WORK\A\B lies in WORK\A, but WORK does not. Names are compared
    // whole, so WORK\AB is not in WORK\A though it begins alike. A path counts as within itself,
    // and the empty path holds MAIN/SYS:WORK.
    for (const auto& [path, other, same, within] : {
             Case{"MAIN/SYS:WORK\\A", "main\\sys:\\work/a", true, true},
             Case{"MAIN/SYS:WORK\\A\\", "MAIN/SYS:WORK\\A", true, true},
             Case{"MAIN/SYS:WORK\\A\\B", "MAIN/SYS:WORK\\A", false, true},
             Case{"MAIN/SYS:WORK\\AB", "MAIN/SYS:WORK\\A", false, false},
             Case{"MAIN/SYS:WORK", "MAIN/SYS:WORK\\A", false, false},
             Case{"MAIN/SYS:W\\ÉTÉ", "main/sys:w\\été", true, true},
             Case{"MAIN/SYS:ΣΟΦΊΑ\\ДОМ", "main/sys:σοφία\\дом", true, true},
             Case{"MAIN/SYS:\\", "MAIN/SYS:", true, true},
             Case{"MAIN/SYS:A", "MAIN/SYS:", false, true},
             Case{"MAIN/SYSTEM:A", "MAIN/SYS:", false, false},
             Case{"MAIN/SYS:A.B\\C", "MAIN/SYS:A.B", false, true},
             Case{"MAIN/SYS:A.B", "MAIN/SYS:A", false, false},
             Case{"MAIN/SYS:" + std::string(255, 'N') + "\\X", "MAIN/SYS:" + std::string(255, 'n'),
                  false, true},
             Case{"MAIN/SYS:" + std::string(255, 'N'), "MAIN/SYS:" + std::string(254, 'N') + "M",
                  false, false},
             Case{"MAIN/SYS:WORK", "", false, true},
             Case{"", "", true, true},
         }) {
        SCOPED_TRACE(path + " against " + other);
        EXPECT_EQ(NModelFS::IsSamePath(path, other), same);
        EXPECT_EQ(NModelFS::IsSamePath(other, path), same);
        EXPECT_EQ(NModelFS::IsWithin(path, other), within);
    }
}

TEST_F(FileModels, AnEntryIsHeldByTheDirectoryBeforeTheLastNameOfItsPath) {
    // The server is left out of the directory, and a slash right after the colon belongs to
    // neither part. At the root of a volume the directory is the volume and the entry's own name
    // is empty.
    for (const auto& [path, directory, name] : {
             std::tuple{"MAIN/SYS:WORK\\TREE\\A.TXT", "SYS:WORK\\TREE", "A.TXT"},
             std::tuple{"MAIN/SYS:A.TXT", "SYS:", "A.TXT"},
             std::tuple{"MAIN/SYS:\\A.TXT", "SYS:", "A.TXT"},
             std::tuple{"MAIN/SYS:WORK\\A/B", "SYS:WORK\\A", "B"},
             std::tuple{"MAIN/SYS:", "SYS:", ""},
         }) {
        const Use<NModelFSPlainFile> file = File(path);
        EXPECT_EQ(file->HoldingDirectory(), directory) << path;
        EXPECT_EQ(file->OwnName(), name) << path;
    }
}

TEST_F(FileModels, EntriesAreMadeListedRenamedAndRemovedOnEveryServer) {
    const Generation kServers[] = {
        {"MAIN", true}, {"LEDGER", true}, {"RECORDS", false}, {"HOSTED", false}, {"ARCHIVE", false},
    };
    for (const auto& [server, renames] : kServers) {
        SCOPED_TRACE(server);
        if (std::string_view(server) != "MAIN") network.Connect(server);
        const std::string work = std::string(server) + "/SYS:WORK";
        network.files.MakeDirectory(work);
        network.files.Write(work + "/NOTES.TXT", "x");

        const Use<NModelFSDirectory> directory = Directory(work);
        ASSERT_TRUE(directory);
        EXPECT_EQ(directory->Add("Reports"), kSuccess);
        EXPECT_NE(directory->Add(""), kSuccess);
        EXPECT_EQ(network.files.List(work), (Texts{"NOTES.TXT", "REPORTS/"}));

        NList<NModelInit> records;
        // Fills in init records, not models; their titles are enough to see the order. The listing
        // by network.files above has NOTES.TXT first instead.
        ASSERT_EQ(directory->GetSubords(records, nullptr), kSuccess);
        Texts listed;
        for (const auto& record : records) listed.emplace_back(record->GetTitle());
        EXPECT_THAT(listed, ElementsAre("REPORTS", "NOTES.TXT")) << "directories come first";

        const Use<NModelFSDirectory> reports = Directory(work + "\\REPORTS");
        std::string name = "ARCHIVE";
        // Nothing may be half done: the directory has the new name or, after kErrFailed, still the
        // old one.
        const ServerResult renamed = reports->SetNSNames("DOS", name, RenameScope::kAllNames);
        if (renames) {
            EXPECT_EQ(renamed, kSuccess);
            EXPECT_EQ(network.files.List(work), (Texts{"ARCHIVE/", "NOTES.TXT"}));
        } else {
            EXPECT_EQ(renamed, kErrFailed) << "a server that cannot rename says so";
            EXPECT_EQ(network.files.List(work), (Texts{"NOTES.TXT", "REPORTS/"}));
        }

        EXPECT_EQ(Directory(work + "\\" + (renames ? "ARCHIVE" : "REPORTS"))->Remove(), kSuccess);
        EXPECT_EQ(File(work + "\\NOTES.TXT")->Remove(), kSuccess);
        EXPECT_THAT(network.files.List(work), IsEmpty());
    }
}

TEST_F(FileModels, ATreeIsCopiedAndMovedWithAllThatItsFilesHold) {
    const struct {
        const char* destination;
        bool move;
    } kCases[] = {
        {"MAIN/DATA:COPIES", false},
        {"MAIN/DATA:MOVED", true},
        {"LEDGER/SYS:COPIES", false},
        {"LEDGER/SYS:MOVED", true},
    };
    network.Connect("LEDGER");
    int round = 0;
    for (const auto& [destination, move] : kCases) {
        SCOPED_TRACE(destination);
        // The copy takes the last name of its source, so COPY or MOVE comes back below the
        // destination. T1 to T4 keep the rounds apart, as the copied sources stay where they are.
        const std::string source = Format("MAIN/SYS:WORK/T%d/%s", ++round, move ? "MOVE" : "COPY");
        MakeTree(source, !move);
        network.files.MakeDirectory(destination);
        const Texts before = Describe(source);
        // Makes sure that Describe saw the files; otherwise two empty lists would pass for a
        // faithful copy.
        ASSERT_THAT(before, Contains(HasSubstr("README.TXT 11 The plan.")));

        EXPECT_EQ(CopyInto(destination, {source}, move), CopyFailure());
        const std::string copy = std::string(destination) + (move ? "/MOVE" : "/COPY");
        EXPECT_EQ(Describe(copy), before);
        EXPECT_EQ(network.files.Exists(source), !move);
    }
}

TEST_F(FileModels, ACopyOrAMoveOfATreeWaitsForTheDiskOnceAtItsEnd) {
    network::Store& store = network::Network::Current().GetStore();
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        for (const int files : {4, 12}) {
            const std::string source = Format("MAIN/DATA:W%d%s", files, move ? "M" : "C");
            for (int file = 0; file < files; ++file) {
                network.files.Write(Format("%s/F%d.TXT", source.c_str(), file), "data");
            }
            // Taken after the files are written, so that their waits are not counted. Four files
            // and twelve have to cost the same single wait, which rules out one for each file.
            const std::int64_t before = store.Waits();
            EXPECT_EQ(CopyInto("LAB/MEDIA:", {source}, move), CopyFailure());
            EXPECT_EQ(store.Waits() - before, 1) << files << " files";
            EXPECT_EQ(network.files.List("LAB/MEDIA:" + source.substr(source.find(':') + 1)).size(),
                      static_cast<std::size_t>(files));
            EXPECT_EQ(network.files.Exists(source), !move);
        }
    }
}

TEST_F(FileModels, AMacintoshFileKeepsItsNameAndForkOrIsNotCopied) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/DATA:ART");
    const std::string file =
        files.Write("MAIN/DATA:ART/Quarterly Report", "data fork", 0, NameSpace::kMacintosh);
    files.WriteResourceFork(file, "resource fork");
    network.Connect("LEDGER");
    files.MakeDirectory("LEDGER/SYS:ART");
    files.MakeDirectory("MAIN/SYS:ART");

    EXPECT_EQ(CopyInto("LEDGER/SYS:ART", {file}), CopyFailure());
    // The short name is the server's choice, so it is taken from the listing; the Macintosh name
    // is then asked for by it.
    const std::string copy = "LEDGER/SYS:ART/" + files.List("LEDGER/SYS:ART").at(0);
    EXPECT_EQ(files.Name(copy, NameSpace::kMacintosh), "Quarterly Report");
    EXPECT_EQ(files.Read(copy), "data fork");
    EXPECT_EQ(files.Read(copy, Fork::kResource), "resource fork");

    // Refused as a whole: no copy with the data fork alone is left, and the source still has its
    // resource fork.
    EXPECT_EQ(CopyInto("MAIN/SYS:ART", {file}, true).message, str::kCopyLosesNameSpace)
        << "a volume without the name space would lose the fork";
    EXPECT_THAT(files.List("MAIN/SYS:ART"), IsEmpty());
    EXPECT_EQ(files.Read(file, Fork::kResource), "resource fork");
}

TEST_F(FileModels, AMoveKeepsAFileWhoseAttributesTheDestinationCannotHold) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/DATA:NOTES");
    files.Write("MAIN/DATA:NOTES/PLAN.TXT", "plan");
    files.SetExtendedAttribute("MAIN/DATA:NOTES/PLAN.TXT", "Author", "Ann");
    files.Write("MAIN/DATA:NOTES/BARE.TXT", "bare");
    network.Connect("ARCHIVE");
    files.MakeDirectory("ARCHIVE/SYS:NOTES");

    EXPECT_EQ(CopyInto("ARCHIVE/SYS:NOTES", {"MAIN/DATA:NOTES/BARE.TXT"}, true), CopyFailure())
        << "a file without extended attributes loses nothing";
    // A move ends by erasing the source, which here would lose Author for good. So it is refused
    // and the source marked; the plain copy further down goes through, as it erases nothing.
    EXPECT_EQ(CopyInto("ARCHIVE/SYS:NOTES", {"MAIN/DATA:NOTES/PLAN.TXT"}, true).message,
              str::kCopyLosesNameSpace);
    EXPECT_THAT(marked, ElementsAre("MAIN/DATA:NOTES/PLAN.TXT"));
    EXPECT_EQ(files.ExtendedAttributes("MAIN/DATA:NOTES/PLAN.TXT").at("Author"), "Ann");
    EXPECT_THAT(files.List("ARCHIVE/SYS:NOTES"), ElementsAre("BARE.TXT"));

    EXPECT_EQ(CopyInto("ARCHIVE/SYS:NOTES", {"MAIN/DATA:NOTES/PLAN.TXT"}), CopyFailure())
        << "a copy leaves the attributes with the source";
    EXPECT_EQ(files.Read("ARCHIVE/SYS:NOTES/PLAN.TXT"), "plan");
}

TEST_F(FileModels, ErasedFilesAreFoundSalvagedAndPurged) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/DATA:OLD");
    for (const char* contents : {"first", "second"}) {
        files.Write("MAIN/DATA:OLD/PLAN.TXT", contents);
        EXPECT_EQ(File("MAIN/DATA:OLD\\PLAN.TXT")->Remove(), kSuccess);
    }
    files.Write("MAIN/DATA:OLD/PLAN.TXT", "third");

    std::vector<Use<NMFSDeletedFile>> deleted;
    const Use<NModelFSDirectory> old = Directory("MAIN/DATA:OLD");
    ASSERT_EQ(old->GetDeletedFiles(deleted, "PLAN.*", nullptr), kSuccess);
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0]->DeletorID(), network.IdOf("Admin.Acme"));
    // Named after the path with the file's number in hexadecimal, as both had that name.
    for (const Use<NMFSDeletedFile>& file : deleted) {
        EXPECT_EQ(file->ObjectTitle(), "PLAN.TXT");
        EXPECT_EQ(file->ObjectName(), Format("MAIN/DATA:OLD\\PLAN.TXT>>%x", file->Info().sequence));
        EXPECT_EQ(file->ParentDirectory(), "DATA:OLD");
    }
    EXPECT_NE(deleted[0]->ObjectName(), deleted[1]->ObjectName());

    // The living PLAN.TXT has the name, so the file has to come back under another. Element 0 is
    // the one erased first, as the contents read below show.
    EXPECT_EQ(deleted[0]->UnDeleteEntry("PLAN.TXT"), kErrSalvageNameTaken);
    EXPECT_EQ(deleted[0]->UnDeleteEntry("PLAN1.TXT"), kSuccess);
    EXPECT_EQ(deleted[1]->PurgeDeletedFile(), kSuccess);
    EXPECT_EQ(files.Read("MAIN/DATA:OLD/PLAN1.TXT"), "first");
    EXPECT_THAT(files.Deleted("MAIN/DATA:OLD"), IsEmpty());

    network.Connect("ARCHIVE");
    files.MakeDirectory("ARCHIVE/SYS:OLD");
    deleted.clear();
    EXPECT_EQ(Directory("ARCHIVE/SYS:OLD")->GetDeletedFiles(deleted, "", nullptr), kErrFailed)
        << "a server of that age cannot salvage";
}

TEST_F(FileModels, DeletedFilesFoundWithoutModelsGetTheModelsThatTheirListingMakes) {
    // SALES comes with the test network: three erased files of its own and one from a deleted
    // directory, hence the 3 and the 1 expected below.
    const Use<NModelFSDirectory> sales = Directory("MAIN/DATA:SALES");
    for (const bool sheltered : {false, true}) {
        SCOPED_TRACE(sheltered ? "of deleted directories" : "of the directory");
        std::vector<Use<NMFSDeletedFile>> made;
        std::vector<DeletedFileFound> found;
        const auto keep = [&found](DeletedFileFound&& file) { found.push_back(std::move(file)); };
        ASSERT_EQ(sheltered ? sales->GetDeletedFilesFromDeletedDirect(made, "", nullptr)
                            : sales->GetDeletedFiles(made, "", nullptr),
                  kSuccess);
        // The same search, but each file goes to a callback as a plain record; a model is had only
        // by handing that record to DeletedFileModel.
        ASSERT_EQ(sheltered ? sales->FindDeletedFilesFromDeletedDirect(keep, "", nullptr)
                            : sales->FindDeletedFiles(keep, "", nullptr),
                  kSuccess);
        ASSERT_EQ(found.size(), sheltered ? 1u : 3u);
        ASSERT_EQ(made.size(), found.size());
        std::vector<std::string> names;
        for (std::size_t file = 0; file < found.size(); ++file) {
            EXPECT_EQ(found[file].sheltered, sheltered);
            EXPECT_EQ(made[file]->Info(), found[file].record);
            EXPECT_EQ(made[file]->DeletorID(), found[file].record.deletorID);
            // While the listing's model lives, it is the one that serves.
            EXPECT_EQ(sales->DeletedFileModel(found[file]).Get(), made[file].Get());
            names.push_back(made[file]->ObjectName());
        }
        // Lets go of the listing's models, so that DeletedFileModel has to work from the records
        // alone. What it returns must have the same names, which were kept for this.
        made.clear();
        for (std::size_t file = 0; file < found.size(); ++file) {
            const Use<NMFSDeletedFile> model = sales->DeletedFileModel(found[file]);
            EXPECT_EQ(model->ObjectName(), names[file]);
            EXPECT_EQ(model->ObjectTitle(), found[file].record.name);
        }
    }
    std::vector<DeletedFileFound> found;
    ASSERT_EQ(
        sales->FindDeletedFilesFromDeletedDirect(
            [&found](DeletedFileFound&& file) { found.push_back(std::move(file)); }, "", nullptr),
        kSuccess);
    // Salvaging a file from a deleted directory does not put it into SALES: it turns up in
    // DELETED.SAV of the volume.
    EXPECT_EQ(sales->DeletedFileModel(found.at(0))->UnDeleteEntry("STANDS.TXT"), kSuccess);
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:DELETED.SAV\\STANDS.TXT"));
}

TEST_F(FileModels, TrusteesAndLimitsAreWrittenAndEnforced) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/DATA:TEAM");
    const ObjectId ann = network.IdOf("Ann.Sales.Acme");
    const Use<NModelFSDirectory> team = Directory("MAIN/DATA:TEAM");

    NFSTrusteeInfo trustees;
    // The list is read, added to and put back whole, and the check below asks the server, not the
    // model.
    ASSERT_EQ(team->GetTrustees(trustees), kSuccess);
    trustees.AddEntry(ann, kFileRightRead | kFileRightFileScan);
    EXPECT_EQ(team->PutTrustees(trustees), kSuccess);
    EXPECT_EQ(files.Trustees("MAIN/DATA:TEAM").at(ann), kFileRightRead | kFileRightFileScan);

    EXPECT_EQ(team->SetRestrictionLimit(10), kSuccess);
    EXPECT_EQ(team->Write(), kSuccess);
    // Drops what the model remembers, so that the checks read the limit back from the server. The
    // 10 KB asked for have become 8, rounded down to units of 4.
    team->Clear();
    EXPECT_TRUE(team->IsRestricted());
    EXPECT_EQ(team->RestrictionLimit(), 8u) << "in whole units of 4 KB";
    // Written through a network path, not through the model: 12,000 bytes are more than the 8,192
    // allowed.
    EXPECT_NE(QXResultOf(WriteFile("\\\\MAIN\\DATA\\TEAM\\BIG.DAT", std::string(12'000, 'x'))),
              kSuccess)
        << "the limit holds";
    EXPECT_EQ(team->RemoveRestrictionLimit(), kSuccess);
    EXPECT_EQ(team->Write(), kSuccess);
    team->Clear();
    EXPECT_FALSE(team->IsRestricted());

    network.LogInAs("Ann.Sales.Acme");
    FileRights rights = 0;
    EXPECT_EQ(Directory("MAIN/DATA:TEAM")->GetEffectiveRights(rights), kSuccess);
    // Ann was given Read and File Scan; masked with Read and Write, only Read may be left.
    EXPECT_EQ(rights & (kFileRightRead | kFileRightWrite), kFileRightRead);
}

TEST_F(FileModels, AFailureAtAnyStepIsReportedAndLosesNothing) {
    const std::string source = "MAIN/SYS:WORK/TREE";
    MakeTree(source);
    int round = 0;
    // Moves the tree while the fault is armed; answers whether the fault struck.
    const auto moveUnder = [&](std::string_view call, network::FaultTiming timing) {
        // A new destination for every round, as a failed move may leave files behind in the old
        // one.
        const std::string destination = Format("MAIN/DATA:D%03d", ++round);
        const Texts original = Describe(source);
        network.files.MakeDirectory(destination);

        std::optional<CopyFailure> outcome;
        int hits = 0;
        {
            const network::Fault fault(call, kErrNoConnectionToServer, timing);
            console.Start([&] { outcome = CopyInto(destination, {source}, true); });
            // Whatever the move tells, it is told it has been read.
            while (!outcome) {
                if (console.BoxText()) console.Press("Enter");
                // Wakes for either event, another box or the end of the move, since a box holds
                // the move up until it is answered.
                console.WaitUntil([&] { return outcome || console.BoxText(); });
            }
            // Read while the fault still exists; it ends with this block, so the trees are
            // described without failures.
            hits = fault.Hits();
        }
        const CopyFailure failure = *outcome;
        const Texts left = DescribeFiles(source);
        const Texts moved = DescribeFiles(destination + "/TREE");
        // CopyFailure tests true when something failed. A move that reports success must have left
        // no file behind and brought each across in full, even if the fault struck on the way.
        if (!failure) {
            EXPECT_THAT(left, IsEmpty());
            EXPECT_EQ(moved, DescribeFiles(original));
        } else {
            EXPECT_THAT(marked, ElementsAre(source));
        }
        // Each file stays at the source as it was, unless it has been moved whole. A copy
        // that has failed after its data may stay beside the source.
        for (const std::string& file : DescribeFiles(original)) {
            // The whole line has to match here, with attributes, date and extended attributes.
            // Below, name, size and beginning are enough, because a failed copy may lack what is
            // given after the data.
            EXPECT_TRUE(Holds(left, file) || Holds(moved, file)) << file;
        }
        for (const std::string& file : moved) {
            EXPECT_TRUE(Holds(ContentsOf(original), ContentsOf(file))) << file;
        }
        if (network.files.Exists(source)) network.files.Remove(source);
        MakeTree(source);
        return hits > 0;
    };

    // The server goes away at some step, and answers no more.
    const char* const kCalls[] = {
        "QXOpenCreateFileInNameSpace",
        "QXOpenDataStream",
        "QXFileServerFileCopy",
        "QXModifyEntryInfo",
        "QXIntScanDirEntryInfo",
        "QXOpenEAForWrite",
        "QXWriteEAData",
        "QXIntFileSearchContinue",
        "QXCreateDirectory",
        "QXIntEraseFiles",
        "QXDeleteDirectory",
    };
    for (const char* call : kCalls) {
        // Without `times` the call goes on failing once `after` calls have passed. A round need
        // not reach it, as a move may make a call fewer than four times, so the answer is ignored
        // here.
        for (const int after : {0, 1, 3}) {
            SCOPED_TRACE(Format("%s after %d", call, after));
            moveUnder(call, {.after = after});
        }
    }
    // Each call of the move fails once, in turn.
    for (int after = 0;; ++after) {
        SCOPED_TRACE(Format("call %d fails", after));
        if (!moveUnder(network::Fault::kAnyCall, {.after = after, .times = 1}) || HasFailure()) {
            break;
        }
    }
}

TEST_F(FileModels, AMoveWithoutSpaceOrRightsStopsAndLosesNothing) {
    const ObjectId ann = network.IdOf("Ann.Sales.Acme");
    const std::string source = "MAIN/SYS:WORK/TREE";
    MakeTree(source);
    // Ann gets full rights at the source, so that what she is refused later is refused at the
    // destination.
    network.files.Grant("MAIN/SYS:WORK", ann, kAllOldFileRights);
    network.files.MakeDirectory("MAIN/DATA:FULL");
    // Too little for DATA.BIN with its 100,003 bytes, while smaller files may still get across.
    network.files.Change("MAIN/DATA:FULL", kChangeMaximumSpace, {.maximumSpace = 10});
    network.files.MakeDirectory("MAIN/DATA:LOOK");
    network.files.Grant("MAIN/DATA:LOOK", ann, kFileRightRead | kFileRightFileScan);
    const Texts original = DescribeFiles(source);

    EXPECT_EQ(CopyInto("MAIN/DATA:FULL", {source}, true),
              (CopyFailure{str::kCopyNoSpace, kErrOutOfDiskSpace}));
    EXPECT_THAT(marked, ElementsAre(source));
    const Texts moved = DescribeFiles("MAIN/DATA:FULL/TREE");
    EXPECT_THAT(moved, Not(Contains(HasSubstr("DATA.BIN")))) << "nothing is left half-written";
    // The move may have stopped in the middle, so each file has to be whole at one end or the
    // other.
    for (const std::string& file : original) {
        EXPECT_TRUE(Holds(DescribeFiles(source), file) || Holds(moved, file)) << file;
    }

    network.LogInAs("Ann.Sales.Acme");
    // A single file fails at its own creation, with the server's error. For a tree the directory
    // to hold it cannot be made, which has another message.
    EXPECT_EQ(CopyInto("MAIN/DATA:LOOK", {source + "\\README.TXT"}, true),
              (CopyFailure{str::kEntryNotCopied, kErrNoCreateRights}));
    EXPECT_EQ(CopyInto("MAIN/DATA:LOOK", {source}, true).message, str::kCopyCannotCreate);
    EXPECT_THAT(network.files.List("MAIN/DATA:LOOK"), IsEmpty());
    EXPECT_TRUE(network.files.Exists(source + "/README.TXT"));
}

TEST(FileModelNames, AModelSplitsItsNameAsThePathIsSplit) {
    struct Split {
        std::string_view name, server, parent, entry, title;
    };
    // The server is what stands before the volume, cut off at either slash, and is empty if there
    // is none. The title is the last name, or the whole name as given where no last name follows
    // the volume, as with SRV/SYS:\. A ">>1a2" stays part of the entry.
    const Split splits[] = {
        {"SRV/SYS:PUBLIC\\OLD.TXT", "SRV", "SYS:PUBLIC", "OLD.TXT", "OLD.TXT"},
        {"SRV/SYS:\\OLD.TXT>>1a2", "SRV", "SYS:", "OLD.TXT>>1a2", "OLD.TXT>>1a2"},
        {"SRV\\SYS:A\\B\\C", "SRV", "SYS:A\\B", "C", "C"},
        {"SRV/SYS:", "SRV", "SYS:", "", "SRV/SYS:"},
        {"SRV/SYS:\\", "SRV", "SYS:", "", "SRV/SYS:\\"},
        {"SYS:PUBLIC", "", "SYS:PUBLIC", "", "SYS:PUBLIC"},
        {"SYS:\\X", "", "SYS:", "X", "X"},
    };
    for (const Split& split : splits) {
        const NModelFSPlainFile file(NMFSEntryInfoInit(split.name, classes::kFile));
        EXPECT_EQ(file.ServerName(), split.server) << split.name;
        EXPECT_EQ(file.ParentDirectory(), split.parent) << split.name;
        EXPECT_EQ(file.EntryName(), split.entry) << split.name;
        EXPECT_EQ(file.ObjectTitle(), split.title) << split.name;
    }
}

TEST_F(FileModels, APlaceIsTheSameHoweverItIsSpelled) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/SYS:APP/SUB");
    files.MakeDirectory("MAIN/SYS:APPS");
    files.Write("MAIN/SYS:APP/TOOL.EXE", "tool");

    // The target differs in case and the source has a slash after the colon, yet it is one place.
    // A move that missed this could erase the very file it was to keep.
    EXPECT_EQ(CopyInto("MAIN/SYS:app", {"MAIN/SYS:\\APP\\TOOL.EXE"}, true).message,
              str::kCopyOntoItself);
    EXPECT_EQ(files.Read("MAIN/SYS:APP/TOOL.EXE"), "tool") << "nothing is replaced by itself";
    files.Write("MAIN/SYS:ÄRGER/TOOL.EXE", "ärger");
    EXPECT_EQ(CopyInto("MAIN/SYS:ärger", {"MAIN/SYS:ÄRGER\\TOOL.EXE"}, true).message,
              str::kCopyOntoItself);
    EXPECT_EQ(files.Read("MAIN/SYS:ÄRGER/TOOL.EXE"), "ärger");

    // SUB lies within APP, so the copy would become part of its own source. In the next line APP
    // already stands at the root, so it would land on itself.
    EXPECT_EQ(CopyInto("MAIN/SYS:APP\\sub", {"MAIN/SYS:\\APP"}).message, str::kCopyCannotCreate);
    EXPECT_EQ(CopyInto("MAIN/SYS:\\", {"MAIN/SYS:app"}).message, str::kCopyOntoItself);
    EXPECT_THAT(files.List("MAIN/SYS:APP/SUB"), IsEmpty());

    EXPECT_EQ(CopyInto("MAIN/SYS:APPS", {"MAIN/SYS:\\APP"}), CopyFailure())
        << "a name that only begins like the source is another place";
    EXPECT_EQ(files.Tree("MAIN/SYS:APPS/APP"), (Texts{"SUB/", "TOOL.EXE"}));
}

TEST_F(FileModels, NfsNamesThatDifferOnlyInCaseAreTwoPlaces) {
    auto& files = network.files;
    files.MakeDirectory("MAIN/DATA:WORK");
    // Entered directly in the NFS name space, which tells Reports from reports; they get different
    // short names, REPORTS and REPORTS1.
    files.Do("MAIN/DATA:WORK", [](const network::VolumeSession& session, network::Node& work) {
        for (const char* name : {"Reports", "reports"})
            network::CreateEntry(session, work, NameSpace::kNfs, name, kFileAttrDirectory);
    });
    // Each has a DOS name of its own, by which the copy knows the place.
    ASSERT_EQ(files.List("MAIN/DATA:WORK"), (Texts{"REPORTS/", "REPORTS1/"}));
    ASSERT_EQ(files.Name("MAIN/DATA:WORK/REPORTS1", NameSpace::kNfs), "reports");
    files.Write("MAIN/DATA:WORK/REPORTS/Q1.TXT", "q1");

    EXPECT_EQ(CopyInto("MAIN/DATA:WORK\\REPORTS1", {"MAIN/DATA:WORK\\REPORTS"}), CopyFailure());
    EXPECT_EQ(files.Tree("MAIN/DATA:WORK/REPORTS1"), (Texts{"REPORTS/", "REPORTS/Q1.TXT"}));
    EXPECT_EQ(CopyInto("MAIN/DATA:WORK\\REPORTS", {"MAIN/DATA:WORK\\REPORTS1"}), CopyFailure());
    EXPECT_EQ(CopyInto("MAIN/DATA:work", {"MAIN/DATA:WORK\\Reports"}).message,
              str::kCopyOntoItself);
    // In this path reports means the short name REPORTS in any case, not the NFS entry of that
    // spelling. So the source would go into itself and is refused, while REPORTS1 above was a
    // place of its own.
    EXPECT_EQ(CopyInto("MAIN/DATA:work\\reports", {"MAIN/DATA:WORK\\REPORTS"}).message,
              str::kCopyCannotCreate);
}

TEST_F(FileModels, AFailedListingStopsTheCopy) {
    network.files.MakeDirectory("MAIN/SYS:WORK/TREE");
    network.files.Write("MAIN/SYS:WORK/TREE/A.TXT", "a");
    network.files.MakeDirectory("MAIN/DATA:COPY");
    // The first call finds the source, the next lists it.
    const auto& fault =
        network.Fail("QXIntFileSearchContinue", kErrNoConnectionToServer, {.after = 1});
    const CopyFailure failure = CopyInto("MAIN/DATA:COPY", {"MAIN/SYS:WORK/TREE"});
    EXPECT_GT(fault.Hits(), 0);
    // A listing that fails must not pass for an empty directory, or the copy would report success
    // without A.TXT.
    EXPECT_EQ(failure.message, str::kEntryNotCopied);
    EXPECT_EQ(failure.error, kErrNoConnectionToServer);
}

TEST_F(FileModels, NoPathLeavesItsVolume) {
    const auto cwd = std::filesystem::current_path();
    // Counted so that a name such as .. that got through to the workstation's own disk would show
    // as a new entry.
    const auto before = std::distance(std::filesystem::directory_iterator(cwd), {});
    const Texts root = network.files.List("MAIN/SYS:");
    network.files.MakeDirectory("MAIN/SYS:WORK");

    const Use<NModelFSDirectory> work = Directory("MAIN/SYS:WORK");
    for (const char* name : {"..", "..\\ESCAPE", "A/B", "C:D", "*"}) {
        EXPECT_NE(work->Add(name), kSuccess) << name;
    }
    // Conceive gets a whole path, so here the .. stands in the middle or right after the colon.
    EXPECT_NE(NModelFSDirectory::Conceive("MAIN/SYS:WORK\\..\\..\\ESCAPE"), kSuccess);
    EXPECT_NE(NModelFSPlainFile::Conceive("MAIN/SYS:..\\ESCAPE.TXT"), kSuccess);

    EXPECT_THAT(network.files.List("MAIN/SYS:WORK"), IsEmpty());
    Texts now = network.files.List("MAIN/SYS:");
    // WORK was made after the root was listed, so it is taken out before the two are compared.
    std::erase(now, "WORK/");
    EXPECT_EQ(now, root);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cwd), {}), before)
        << "the workstation's disk is never touched";
}

}  // namespace
