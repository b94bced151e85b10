/*
 * Checks salvage in two layers: first the ordering of deleted files by direct calls, then the
 * dialog that lists, sorts, restores and purges them. The ordering tests hold sort keys made in
 * advance, keys made on demand and short numeric leads against one plain comparison, since they
 * must agree. The dialog tests delete files on a test network, work the dialog through the
 * console, and compare the grid with what the network still holds as deleted. Several make a
 * network call fail after a given number of successes, to stop a listing or purge part of the way.
 * Messages have to be answered in the order in which they come up.
 */
#include "resources/pages_files/salvage.h"

#include <numeric>

#include "controls/grid/club.h"
#include "framework/console_window.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/salvage.h"
#include "pages/files/salvage_sort.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "tests/support/console/console_test.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using namespace qxpagesc;

namespace {

using Texts = std::vector<std::string>;
using enum SalvageSortKey;

// The order.

DeletedFileFacts Facts(std::string name, std::uint16_t date, std::uint32_t size = 0,
                       std::string deletor = {}) {
    DeletedFileFacts facts{.name = std::move(name), .deletedDate = date, .size = size};
    // An empty deletor is left unset, so these facts are those of a file for which no deletor was
    // ever given.
    if (!deletor.empty()) facts.SetDeletor(std::move(deletor));
    return facts;
}

// Each pair is compared both ways round, so an order that answers "less" whichever file comes
// first fails too.
TEST(SalvageOrder, EachKeyEndsWithTheLatestDeletionFirst) {
    struct Case {
        SalvageSortKey key;
        DeletedFileFacts first;
        DeletedFileFacts second;
    };
    // The rows show the ties as well. Of two files named A.TXT the one deleted on day 9 precedes
    // the one of day 5; equal sizes and equal deletors fall back to the name. By type, ZED has no
    // extension and so precedes A.DOC, .DOC precedes .TXT whatever the names are, and files of one
    // extension go by name.
    const Case cases[] = {
        {kFileName, Facts("A.TXT", 5), Facts("B.TXT", 9)},
        {kFileName, Facts("A.TXT", 9), Facts("A.TXT", 5)},
        {kDeletionDate, Facts("Z.TXT", 9), Facts("A.TXT", 5)},
        {kFileSize, Facts("Z.TXT", 1, 10), Facts("A.TXT", 1, 9000)},
        {kFileSize, Facts("A.TXT", 1, 10), Facts("B.TXT", 1, 10)},
        {kFileType, Facts("ZED", 1), Facts("A.DOC", 1)},
        {kFileType, Facts("Z.DOC", 1), Facts("A.TXT", 1)},
        {kFileType, Facts("A.TXT", 1), Facts("B.TXT", 1)},
        {kDeletor, Facts("Z.TXT", 1, 0, "Ann"), Facts("A.TXT", 1, 0, "Bob")},
        {kDeletor, Facts("A.TXT", 1, 0, "Bob"), Facts("B.TXT", 1, 0, "Bob")},
        // One without a deletor, or whose deletor is gone, has an empty name.
        {kDeletor, Facts("Z.TXT", 1), Facts("A.TXT", 1, 0, "Ann")},
    };
    for (const auto& [key, first, second] : cases) {
        SCOPED_TRACE(first.name + " before " + second.name);
        EXPECT_LT(CompareDeletedFiles(first, second, key), 0);
        EXPECT_GT(CompareDeletedFiles(second, first, key), 0);
    }
    // Files alike in name and date are a true tie and must give exactly 0, not an arbitrary order.
    EXPECT_EQ(CompareDeletedFiles(Facts("A", 3), Facts("A", 3), kFileType), 0);
}

// CompareText is the measure here: whatever sort keys are kept inside the facts, comparing two
// files must come out as comparing their texts directly does.
TEST(SalvageOrder, TextsOrderAsTheWorkstationOrdersThemEachTimeTheyAreCompared) {
    // The list holds "ab" twice and an empty text, so equal texts in separate files and the empty
    // one are compared too.
    const std::vector<std::string> texts = {"a.txt", "A.TXT", "Äb",    "ab", "B",
                                            "b.",    "",      "Z.DOC", "ab"};
    // Just the sign of a comparison has a meaning, so results are reduced to -1, 0 or 1 before
    // they are held against each other.
    const auto sign = [](int order) { return (order > 0) - (order < 0); };
    // With the keys made as the first comparison needs them, then kept; and made before the sort,
    // once for each text.
    for (const bool madeBefore : {false, true}) {
        std::vector<DeletedFileFacts> byName;
        std::vector<DeletedFileFacts> byDeletor;
        for (const std::string& text : texts) {
            // The dates are the same throughout, and the files of the second list share one name.
            // Nothing but the text under test can decide, and equal texts must come out as 0.
            byName.push_back(Facts(text, 1));
            byDeletor.push_back(Facts("SAME", 1, 0, text));
        }
        if (madeBefore) {
            for (auto* facts : {&byName, &byDeletor}) {
                std::vector<DeletedFileFacts*> all;
                for (DeletedFileFacts& file : *facts) all.push_back(&file);
                // The pointers lead to the files in the two lists, so the keys made here are there
                // for the comparisons below.
                MakeSortKeys(all, facts == &byName ? kFileName : kDeletor);
            }
        }
        // The second pass repeats the comparisons on the same files, so a key that was kept from
        // the first and is wrong, or was spoilt by use, shows up.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t a = 0; a < texts.size(); ++a) {
                for (std::size_t b = 0; b < texts.size(); ++b) {
                    SCOPED_TRACE(texts[a] + " against " + texts[b]);
                    const int expected = sign(CompareText(texts[a], texts[b]));
                    EXPECT_EQ(sign(CompareDeletedFiles(byName[a], byName[b], kFileName)), expected);
                    EXPECT_EQ(sign(CompareDeletedFiles(byDeletor[a], byDeletor[b], kDeletor)),
                              expected);
                }
            }
        }
    }
    // A deletor renamed since the last sort sorts by its new name.
    DeletedFileFacts renamed = Facts("A", 1, 0, "Ann");
    const DeletedFileFacts other = Facts("A", 1, 0, "Bob");
    EXPECT_LT(CompareDeletedFiles(renamed, other, kDeletor), 0);
    // The comparison before this one has already used the name Ann. Setting a new deletor has to
    // discard any key made from the old one, or the file would still sort before Bob.
    renamed.SetDeletor("Zoe");
    EXPECT_GT(CompareDeletedFiles(renamed, other, kDeletor), 0);
}

// Two equal sets of files are sorted, one with its keys made in a single call and one that leaves
// them to the comparisons. Both must end in the same order for each key.
TEST(SalvageOrder, KeysMadeForManyFilesAtOnceOrderAsThoseMadeOneByOne) {
    // Enough texts for the keys to be made on several threads; extensions and deletors repeat.
    const char* const starts[] = {"a", "Ä", "B", "b", "Zed"};
    const char* const ends[] = {".txt", ".DOC", "", ".Doc", "."};
    const auto files = [&] {
        std::vector<DeletedFileFacts> made;
        for (int file = 0; file < 9000; ++file) {
            // As 7919 and 9000 share no factor, the numbers are 0 to 8999 once each, in scattered
            // order, and no two names are the same. File 1, for example, becomes "Ä7919.DOC" with
            // the deletor "Ä", and file 2 becomes "B6838" with the deletor "B".
            made.push_back(
                Facts(starts[file % 5] + std::to_string(file * 7919 % 9000) + ends[file % 4], 1, 0,
                      starts[file % 3]));
        }
        return made;
    };
    std::vector<DeletedFileFacts> made = files();
    for (const SalvageSortKey key : {kFileName, kFileType, kDeletor}) {
        SCOPED_TRACE(static_cast<int>(key));
        // Built afresh for each key, so no sort key is left over from the round before. The other
        // set is used again for all three, so making keys for one order must not be disturbed by
        // those of the last.
        std::vector<DeletedFileFacts> lazy = files();
        std::vector<DeletedFileFacts*> all;
        for (DeletedFileFacts& file : made) all.push_back(&file);
        MakeSortKeys(all, key);
        // Positions are sorted in place of the files. The files stay where they are, which keeps
        // the pointers handed to MakeSortKeys valid, and the two results can be compared as plain
        // numbers.
        std::vector<std::size_t> byMade(made.size());
        std::iota(byMade.begin(), byMade.end(), 0);
        std::vector<std::size_t> byLazy = byMade;
        // The returned comparison keeps a reference to the files given, so they have to outlive
        // the sort that uses it.
        const auto order = [key](const std::vector<DeletedFileFacts>& files) {
            return [&files, key](std::size_t a, std::size_t b) {
                return CompareDeletedFiles(files[a], files[b], key) < 0;
            };
        };
        std::ranges::stable_sort(byMade, order(made));
        std::ranges::stable_sort(byLazy, order(lazy));
        EXPECT_EQ(byMade, byLazy);
    }
}

// A lead is a 64-bit number that stands for the start of a file's place in the order. Where two
// leads differ, comparing them must give the same answer as the full comparison; where they are
// equal, the full comparison has to decide, unless LeadDecides says that the lead is all there is.
TEST(SalvageOrder, FilesWhoseLeadsDifferOrderByThemAsTheyCompare) {
    // Names that share their keys' first bytes, that begin one another, that are shorter than a
    // lead, whose keys hold bytes with the high bit set, or that hold characters outside the first
    // plane; sizes and dates at their ends.
    const char* const names[] = {
        "",     "A",     "a",     "AB",  "ABCDEFGHIJK1", "ABCDEFGHIJK2", "Äb",
        "b.",   "B.TXT", "B.DOC", "ZED", "Z.DOC.TXT",    "z.doc",        "Ω.TXT",
        "漢字", "𝒜.DOC", "😀"};
    const std::uint32_t sizes[] = {0, 1, 0xFFFFFFFF};
    // Pairs of date and time. The date must outweigh the time: a file with date 0xFFFF and time 1
    // is later than one with date 1 and time 0xFFFF, which a lead with the two in the wrong order
    // would get backwards.
    const std::pair<std::uint16_t, std::uint16_t> deleted[] = {{0, 0}, {1, 0xFFFF}, {0xFFFF, 1}};
    std::vector<DeletedFileFacts> files;
    // Makes three files for each of the 17 names, 51 together. The differing steps through the
    // tables keep name, deletor, size, date and time from changing in unison. The name "A" with
    // other = 2, for instance, gets date 0xFFFF, time 0, size 0 and the deletor "Z.DOC.TXT".
    for (std::size_t at = 0; at < std::size(names); ++at) {
        for (std::size_t other = 0; other < 3; ++other) {
            DeletedFileFacts file = Facts(names[at], deleted[other].first, sizes[(at + other) % 3],
                                          names[(at + 5 * other) % std::size(names)]);
            file.deletedTime = deleted[(at + other) % 3].second;
            files.push_back(std::move(file));
        }
    }
    std::vector<DeletedFileFacts*> all;
    // Pointers are taken after the last file is added, because a vector that grows moves its
    // elements and would leave earlier pointers dangling.
    for (DeletedFileFacts& file : files) all.push_back(&file);
    // Compares and does not subtract: the leads are unsigned 64-bit numbers, whose difference
    // would wrap around and lose its sign.
    const auto sign = [](auto a, auto b) { return (a > b) - (a < b); };
    for (const SalvageSortKey key : {kFileName, kDeletor, kDeletionDate, kFileSize, kFileType}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The same files are keyed anew for each order, so this has to come before the leads for
        // that order are read.
        MakeSortKeys(all, key);
        // Counts the pairs whose leads differ. Without it, leads that were all equal would pass
        // the checks below without testing anything. There are 51 times 51, or 2601, pairs, of
        // which more than 1300 must be decided.
        int decided = 0;
        for (const DeletedFileFacts& a : files) {
            for (const DeletedFileFacts& b : files) {
                const std::uint64_t first = OrderLead(a, key);
                const std::uint64_t second = OrderLead(b, key);
                if (first == second) {
                    // Where the lead holds all that the order compares, so does the comparison.
                    if (LeadDecides(key)) {
                        EXPECT_EQ(CompareDeletedFiles(a, b, key), 0);
                    }
                    continue;
                }
                ++decided;
                EXPECT_EQ(sign(first, second), sign(CompareDeletedFiles(a, b, key), 0))
                    << a.name << " against " << b.name;
            }
        }
        // Most comparisons are decided by the leads alone.
        EXPECT_GT(decided, static_cast<int>(files.size() * files.size() / 2));
    }
}

// If the lead were filled by the deletor or the extension that many files share, it would tell few
// of them apart. Here the leads of any two files must differ, so they have to reach as far as the
// name.
TEST(SalvageOrder, FilesOfOneDeletorOrOneExtensionAreLedByTheirNames) {
    // As a directory's deleted files are: a few deletors and extensions, each shared by many.
    std::vector<DeletedFileFacts> files;
    const char* const deletors[] = {"Ann", "", "Bob"};
    for (int at = 0; at < 60; ++at) {
        // Letter and digit together are different for each of the 60 files: 0 gives A0, 27 gives
        // B1 and 59 gives H2. File 27 is thus B1.TXT, deleted by Ann.
        const std::string base =
            std::string(1, static_cast<char>('A' + at % 26)) + std::to_string(at / 26);
        files.push_back(Facts(base + (at % 2 ? ".TXT" : ".DOC"), 1, 0, deletors[at % 3]));
    }
    std::vector<DeletedFileFacts*> all;
    for (DeletedFileFacts& file : files) all.push_back(&file);
    for (const SalvageSortKey key : {kDeletor, kFileType}) {
        SCOPED_TRACE(static_cast<int>(key));
        MakeSortKeys(all, key);
        for (const DeletedFileFacts& a : files) {
            for (const DeletedFileFacts& b : files) {
                // A file's lead equals itself, which the check for differing leads would reject.
                if (&a == &b) continue;
                const int order = CompareDeletedFiles(a, b, key);
                // No two files here have the same name, so the order is not 0, and "less" by the
                // lead must mean "less" by the comparison and the reverse.
                EXPECT_EQ(OrderLead(a, key) < OrderLead(b, key), order < 0)
                    << a.name << " against " << b.name;
                EXPECT_NE(OrderLead(a, key), OrderLead(b, key)) << a.name << " against " << b.name;
            }
        }
    }
}

// Checks the choice of the first gap by itself, then that a sort over scattered numbers does put
// them in order.
TEST(SalvageOrder, TheSortStartsWithTheLargestGapBelowTheCount) {
    // The gaps run 1, 4, 13, 40, 121, each three times the last plus one. The chosen one must be
    // smaller than the count, so 13 items start at 4 and 14 items at 13; 256 items start at 121,
    // since the next gap would be 364. Counts of 0 and 1 still get 1.
    const std::pair<std::size_t, std::size_t> gaps[] = {
        {0, 1}, {1, 1}, {4, 1}, {5, 4}, {13, 4}, {14, 13}, {40, 13}, {41, 40}, {256, 121},
    };
    for (const auto& [count, gap] : gaps) EXPECT_EQ(StartGap(count), gap) << count;

    std::vector<int> numbers(300);
    // 7919 shares no factor with 300, so this gives the numbers 0 to 299 once each, out of order.
    for (int index = 0; index < 300; ++index) numbers[index] = index * 7919 % 300;
    ShellSort(std::span(numbers), std::less<>());
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
}

// A shell sort is not stable: equal items may end in an order other than the one they started in.
// The quicker sort has to reproduce that very order, so a correctly sorted result is not enough.
TEST(SalvageOrder, TheQuickerSortGivesTheShellSortsOrderWithAndWithoutTies) {
    // Only the first of each pair is compared: the second tells apart the order of equal ones.
    using Item = std::pair<int, int>;
    const auto compare = [](const Item& a, const Item& b) {
        return (a.first > b.first) - (a.first < b.first);
    };
    // 300 leaves no two items equal, 40 gives groups of equal ones, and 1 makes all of them equal.
    // Index 1 gives 7919 % 300 = 119, so its first number is 119, then 119 % 40 = 39, then 0.
    for (const int distinct : {300, 40, 1}) {
        SCOPED_TRACE(distinct);
        std::vector<Item> items;
        for (int index = 0; index < 300; ++index)
            items.emplace_back(index * 7919 % 300 % distinct, index);
        std::vector<Item> shell = items;
        // ShellSort takes a "less than" test, while SortAsShellSort takes the three-way comparison
        // itself; both are made from one function so that they cannot disagree.
        ShellSort(std::span(shell),
                  [&](const Item& a, const Item& b) { return compare(a, b) < 0; });
        SortAsShellSort(std::span(items), compare);
        // Equality of pairs looks at the second number too, and so sees equal items that have
        // changed places.
        EXPECT_EQ(items, shell);
    }
}

TEST(SalvageOrder, APermutationMovesEachItemToItsPlace) {
    // Two cycles, and one item that stays.
    std::vector<std::string> items{"a", "b", "c", "d", "e", "f", "g"};
    // Each number says which old position fills this place: the first is 3, so "d" comes to the
    // front. The first four form one cycle, 5 and 4 swap, and 6 stays. The function returns a
    // reference because the items are moved within their own vector.
    Permute({3, 0, 1, 2, 5, 4, 6}, [&items](std::size_t at) -> std::string& { return items[at]; });
    EXPECT_THAT(items, ElementsAre("d", "a", "b", "c", "f", "e", "g"));
}

// The dialog.

constexpr int kGrid = salvage::kGrid;
constexpr int kSortKey = salvage::kSortKey;
constexpr int kSource = salvage::kSource;
constexpr char kSales[] = "MAIN/DATA:SALES";

// Opens the dialog and reads its grid directly, while clicks and choices go through the console as
// a user's would. The grid's window is remembered between calls and looked up again after the
// dialog has been closed and opened anew.
class Salvage : public ConsoleTest {
protected:
    Console& Open(std::string_view object = "MAIN_DATA.Acme:SALES") {
        return console.Select(object).Menu("Tools", "Salvage...");
    }
    /// Also while a message is up over the dialog.
    const NClub& Grid() const {
        // IsWindow fails both for the initial 0 and for a grid that was destroyed with its dialog.
        // The first call therefore has to come when the console can find the grid; later ones do
        // without the search.
        if (!IsWindow(grid)) grid = console.Find(kGrid);
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(grid));
    }
    // Reads the text of one column from top to bottom. A cell that has no text comes out as an
    // empty one, so the two look alike to the tests. Names are read from column 0, sizes from 3
    // and deletors from 4.
    Texts Column(int column) const {
        Texts texts;
        for (int row = 0; row < Grid().CountRows(); ++row) {
            texts.push_back(Grid().GetString(row, column).value_or(""));
        }
        return texts;
    }
    Texts Names() const { return Column(0); }
    // Clicks just inside the left edge of the row, at half its height. The row must exist, as its
    // rectangle is taken without a check. The mouse argument carries Shift or Ctrl for extending a
    // selection.
    Console& SelectRow(int row, Mouse mouse = {}) {
        const Rect bounds = Grid().GetRowRect(row).value();
        return console.Click(kGrid, {bounds.left + 4, bounds.Center().y}, mouse);
    }

private:
    // Mutable because Grid is const, yet has to replace a handle that is out of date.
    mutable HWND grid = 0;
};

// The directory holds three deleted files, two of them drafts under one name. The size tells the
// drafts apart: the first has 34 bytes and the second 35.
TEST_F(Salvage, ListsTheDeletedFilesOfADirectoryInEachOrder) {
    Open();
    EXPECT_EQ(console.Title(), "Salvage Files on MAIN/DATA:\\SALES");
    // Nothing is listed yet, so there is nothing to restore.
    EXPECT_FALSE(console.IsEnabled("Salvage"));
    console.Click("List");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT", "OFFER.TXT"));
    EXPECT_EQ(console.Text(salvage::kFound), "3");
    EXPECT_THAT(Column(4), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme", "Bob.Sales.Acme"));
    EXPECT_THAT(Column(3), ElementsAre("2412544", "35", "34"));
    // The second draft was deleted last, and comes first.
    EXPECT_GT(Column(1)[1] + Column(2)[1], "");
    console.Screenshot("salvage");

    // From here on a new order is chosen without listing again, so the rows held by the dialog are
    // what is rearranged.
    console.Choose(kSortKey, "Sort by File Size");
    EXPECT_THAT(Column(3), ElementsAre("34", "35", "2412544"));
    console.Choose(kSortKey, "Sort by Deletor");
    EXPECT_THAT(Column(4), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme", "Bob.Sales.Acme"));
    console.Choose(kSortKey, "Sort by File Type");
    // .TXT precedes .XLS, so the forecast goes last although its name comes first.
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "OFFER.TXT", "FORECAST.XLS"));
    console.Choose(kSortKey, "Sort by Deletion Date");
    // Latest first: the forecast was deleted after both drafts, and the second draft after the
    // first.
    EXPECT_THAT(Column(3), ElementsAre("2412544", "35", "34"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kSalvage.number);

    // The pattern ends at its first blank.
    console.Fill(salvage::kPattern, "OFFER.* and more").Click("List");
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "OFFER.TXT"));
}

// A selection belongs to the file and not to the row number. If it stayed on the row, a sort
// followed by Salvage would restore a different file.
TEST_F(Salvage, TheSelectedFilesStaySelectedInTheirPlacesOfAnotherOrder) {
    Open().Click("List");
    SelectRow(0);
    ASSERT_EQ(Column(3)[0], "2412544");
    console.Choose(kSortKey, "Sort by File Size");
    ASSERT_THAT(Column(3), ElementsAre("34", "35", "2412544"));
    // The forecast is the largest file and moves from row 0 to row 2. Selection and focus are held
    // separately by the grid, so both are checked.
    EXPECT_THAT(Grid().SelectedRows(), ElementsAre(2));
    EXPECT_EQ(Grid().GetFocusRow(), 2);
    ASSERT_TRUE(console.IsEnabled("Salvage"));
    console.Click("Salvage");
    // The size read back proves that the file selected before the sort is the one restored.
    EXPECT_EQ(network.files.Read(std::string(kSales) + "/FORECAST.XLS").size(), 2'412'544u);
    EXPECT_THAT(Column(3), ElementsAre("34", "35"));
}

// The expected orders are worked out here from names and sizes with CompareText, independently of
// the dialog's own keys, and compared with the rows of the grid.
TEST_F(Salvage, ManyFilesNamedInSeveralScriptsAreListedInEachOrder) {
    // Several batches of names to key, in several scripts, some outside the first plane, some
    // that begin one another and some that share a start longer than the lead of their keys.
    const char* const starts[] = {"ÄRG", "ARG", "ÉMI", "EMI", "ΩΜΕ",    "漢字",
                                  "𝒜",   "😀",   "ZOË", "ZOE", "ABCDEF", ""};
    const char* const extensions[] = {".TXT", ".DOC", "", ".TX"};
    struct File {
        std::string name;
        std::string size;
    };
    std::vector<File> made;
    network.files.Do(kSales, [&](const network::VolumeSession& system, network::Node&) {
        // The files are put and erased in Ann's name, so they share one deletor and none is
        // missing one.
        const network::VolumeSession session{
            system.store, system.volume, network::FileUser::System(network.IdOf("Ann.Sales.Acme"))};
        for (int file = 0; file < 600; ++file) {
            // The number goes up once for each round of twelve starts, which keeps the names
            // distinct. The round is also added in choosing the extension: 12 is a multiple of 4,
            // so without it a start would have the same extension each time. File 0 is ÄRG00.TXT
            // and file 12 is ÄRG01.DOC.
            const std::string name = starts[file % std::size(starts)] + Format("%02d", file / 12) +
                                     extensions[(file + file / 12) % 4];
            const std::size_t size = file * 7 % 5;
            // A file has to exist before it can be erased, so it is put first; erasing it leaves
            // it as a deleted file for the dialog to find.
            network::EraseFile(
                session, network::PutFile(session, "SALES\\MANY\\" + name, std::string(size, 'x')));
            made.push_back({name, std::to_string(size)});
        }
    });
    const auto byName = [](const File& a, const File& b) {
        return CompareText(a.name, b.name) < 0;
    };
    const auto bySize = [&](const File& a, const File& b) {
        // Each size is a single digit.
        return a.size != b.size ? a.size < b.size : byName(a, b);
    };
    // Files without an extension come first, then the extensions in order, and within one
    // extension the part before the dot.
    const auto byType = [](const File& a, const File& b) {
        const auto parts = [](std::string_view name) {
            // Without a dot, find returns npos. The smaller of that and the length makes the
            // extension empty, where npos as a start would throw, and the base becomes the whole
            // name.
            const std::size_t dot = name.find('.');
            return std::tuple(dot != name.npos, name.substr(std::min(dot, name.size())),
                              name.substr(0, dot));
        };
        const auto [aExtended, aExtension, aBase] = parts(a.name);
        const auto [bExtended, bExtension, bBase] = parts(b.name);
        // Just one of the two has an extension here, and the one without it comes first, so a is
        // less exactly when b has one.
        if (aExtended != bExtended) return bExtended;
        if (const int order = CompareText(aExtension, bExtension)) return order < 0;
        return CompareText(aBase, bBase) < 0;
    };
    const auto rows = [this] {
        std::vector<File> shown;
        for (int row = 0; row < Grid().CountRows(); ++row) {
            shown.push_back(
                {Grid().GetString(row, 0).value_or(""), Grid().GetString(row, 3).value_or("")});
        }
        return shown;
    };
    // Joins name and size into one text, so that lists can be compared as a whole and a failure
    // prints both.
    const auto names = [](const std::vector<File>& files) {
        Texts texts;
        for (const File& file : files) texts.push_back(file.name + " " + file.size);
        return texts;
    };
    console.Select("MAIN_DATA.Acme:SALES\\MANY").Menu("Tools", "Salvage...").Click("List");
    // One deletor erased all the files, so sorting by deletor leaves the names to decide and has
    // the same expected order as sorting by name.
    const std::pair<const char*, std::function<bool(const File&, const File&)>> sorts[] = {
        {"Sort by File Name", byName},
        {"Sort by Deletor", byName},
        {"Sort by File Size", bySize},
        {"Sort by File Type", byType}};
    for (const auto& [sort, less] : sorts) {
        SCOPED_TRACE(sort);
        std::vector<File> expected = made;
        std::ranges::sort(expected, less);
        // Sorted as listed, and listed again: with the keys that the listing made as it went.
        console.Choose(kSortKey, sort);
        EXPECT_EQ(names(rows()), names(expected));
        console.Click("List");
        EXPECT_EQ(names(rows()), names(expected));
        EXPECT_EQ(console.Text(salvage::kFound), "600");
    }
    console.Choose(kSortKey, "Sort by File Name");
    // The extensions are spread evenly, so 150 of the 600 files match.
    console.Fill(salvage::kPattern, "*.DOC").Click("List");
    std::vector<File> expected;
    std::ranges::copy_if(made, std::back_inserter(expected),
                         [](const File& file) { return file.name.ends_with(".DOC"); });
    std::ranges::sort(expected, byName);
    EXPECT_EQ(names(rows()), names(expected));

    // A listing that fails with batches of keys still being made keeps what it found, which the
    // next sort shows.
    network.Fail("QXScanSalvageableFiles", kErrSystemFailure, {.after = 300});
    console.Fill(salvage::kPattern, "*.*").Click("List");
    console.Answer("An error occurred during an attempt to retrieve the salvageable file list.");
    network.StopFailing();
    // The rows are not filled in after the failure, though the files found until then are kept for
    // the sort below.
    EXPECT_EQ(Grid().CountRows(), 0);
    console.Choose(kSortKey, "Sort by File Size");
    // The scan succeeded 300 times before it failed, and it finds the files in the order in which
    // they were made, so the first 300 are what is kept.
    expected.assign(made.begin(), made.begin() + 300);
    std::ranges::sort(expected, bySize);
    EXPECT_EQ(names(rows()), names(expected));
}

// Deletors are held as object IDs that have to be turned into names, and a name can change while
// the dialog is open.
TEST_F(Salvage, EachSortAsksForTheDeletorsAnew) {
    Open().Click("List");
    console.Choose(kSortKey, "Sort by Deletor");
    EXPECT_THAT(Column(4), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme", "Bob.Sales.Acme"));
    network.Rename("Ann.Sales.Acme", "Zoe");
    // The order is changed to another and back, so that the sort by deletor is run a second time
    // after the renaming.
    console.Choose(kSortKey, "Sort by File Name").Choose(kSortKey, "Sort by Deletor");
    // Ann came before Bob, and Zoe comes after him: both the text of the cell and the place of the
    // row have to follow the new name.
    EXPECT_THAT(Column(4), ElementsAre("Bob.Sales.Acme", "Bob.Sales.Acme", "Zoe.Sales.Acme"));
    // What a cell shows is what the server answered for the filling, not asked again as it is
    // painted.
    EXPECT_THAT(Column(11), Each(IsEmpty())) << "no file was archived";
    EXPECT_THAT(Column(14), Each(Not(IsEmpty())));
    // From here a request for a name would fail, so the name that is still shown can only come
    // from what the grid has kept.
    network.Fail("QXDSMapIDToName", kErrSystemFailure);
    console.Screenshot("salvage-sorted-by-deletor");
    EXPECT_EQ(Column(4).back(), "Zoe.Sales.Acme");
    network.StopFailing();
}

// Three files have a deletor that cannot be named, but the user is told once for each step and not
// once for each file.
TEST_F(Salvage, ADeletorThatIsGoneOrCannotBeFoundIsToldOnceForTheSortAndOnceForTheList) {
    Open().Click("List");
    network.Fail("QXDSMapIDToName", kErrNoSuchEntry);
    // Once for the sort, and once for the list that it fills.
    constexpr char kDeletorGone[] =
        "The object assigned as the deletor for one of the salvageable files no longer exists.";
    console.Choose(kSortKey, "Sort by Deletor").Answer(kDeletorGone).Answer(kDeletorGone);
    EXPECT_THAT(Column(4), ElementsAre("", "", ""));
    network.StopFailing();
    // Goes back to another order while names can be found again, so that the next choice of the
    // deletor order starts a sort.
    console.Choose(kSortKey, "Sort by File Name");
    // Any other failure is told differently: with one message for the sort and another for the
    // display.
    network.Fail("QXDSMapIDToName", kErrSystemFailure);
    console.Choose(kSortKey, "Sort by Deletor");
    console.Answer("An error occurred while sorting the salvageable file list.");
    console.Answer("An error occurred during an attempt to display the salvageable file list.");
    network.StopFailing();
    console.Click("Close");
}

// Both drafts have the name OFFER.TXT, so restoring the second makes the name unavailable to the
// first.
TEST_F(Salvage, ARestoredFileWhoseNameIsTakenAsksForAnotherUntilOneIsFree) {
    // The directory is opened in the browser beforehand, so its rows are there to be compared once
    // the dialog is closed.
    console.Expand("MAIN_DATA.Acme:SALES");
    Open().Click("List");
    SelectRow(1).Click("Salvage");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT"));
    EXPECT_EQ(network.files.Read("MAIN/DATA:SALES\\OFFER.TXT"),
              "An offer to Globex, second draft.\r\n");

    // A sort after a salvage orders what is left, and only that.
    console.Choose(kSortKey, "Sort by File Size");
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "FORECAST.XLS"));
    // Row 0 is now the first draft, the smaller of the two files left.
    SelectRow(0).Click("Salvage");
    EXPECT_EQ(console.Title(), "File OFFER.TXT Already Exists");
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Screenshot("salvage_name").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kSalvageName.number);
    // A live file has this name as well, so the question comes again, now with the name just tried
    // in the title.
    console.Fill(salvage_name::kName, "PRICES.CSV").Click("OK");
    EXPECT_EQ(console.Title(), "File PRICES.CSV Already Exists");
    console.Fill(salvage_name::kName, "offer1.txt").Click("OK");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS"));
    // Typed in small letters, the name is found in capitals.
    EXPECT_EQ(network.files.Read("MAIN/DATA:SALES\\OFFER1.TXT"),
              "An offer to Globex, first draft.\r\n");
    EXPECT_THAT(network.files.Deleted(kSales), ElementsAre("FORECAST.XLS"));

    // The browser shows what came back, by the names that the server gave it.
    console.Click("Close");
    const Texts rows = console.Rows();
    // Exactly one row: a restored file must appear in the browser, and must not appear twice.
    EXPECT_EQ(std::ranges::count(rows, "      OFFER.TXT"), 1);
    EXPECT_EQ(std::ranges::count(rows, "      OFFER1.TXT"), 1);
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::HasSubstr("offer1"))));
}

// Shift takes the whole range between two clicks and Ctrl adds single rows. The rows that are
// dealt with have to leave the list without disturbing those in between.
TEST_F(Salvage, ShiftAndCtrlClicksSalvageAndPurgeSeveralFilesAtOnce) {
    const std::string shared = "MAIN/DATA:SHARED/";
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT", "F.TXT"}) {
        network.files.Write(shared + name, name);
        network.files.Remove(shared + name);
    }
    // Files erased by nobody in particular.
    Open("MAIN_DATA.Acme:SHARED").Click("List").Answer("The object assigned as the deletor");
    SelectRow(0);
    // Rows 0 to 2 are A, B and C.
    SelectRow(2, {.shift = true}).Click("Salvage");
    EXPECT_THAT(Names(), ElementsAre("D.TXT", "E.TXT", "F.TXT"));
    EXPECT_EQ(network.files.Read(shared + "C.TXT"), "C.TXT");

    SelectRow(0);
    // Rows 0 and 2 are now D and F; E lies between them and must be left alone.
    SelectRow(2, {.control = true}).Click("Purge");
    console.Answer("Purge selected files from this directory?", "Yes");
    EXPECT_THAT(Names(), ElementsAre("E.TXT"));
    EXPECT_THAT(network.files.Deleted(shared), ElementsAre("E.TXT"));

    // Those salvaged and purged stay out of the sorts that follow, and out of a purge of all.
    console.Choose(kSortKey, "Sort by File Size").Answer("The object assigned as the deletor");
    EXPECT_THAT(Names(), ElementsAre("E.TXT"));
    EXPECT_EQ(console.Text(salvage::kFound), "1");
    // No row is selected any more, so the button purges everything, and its question says so.
    console.Click("Purge").Answer("Purge all files from this directory?", "Yes");
    EXPECT_THAT(network.files.Deleted(shared), IsEmpty());
    EXPECT_THAT(Names(), IsEmpty());
}

// A file in the root has the volume itself as its parent in the browser, not a directory, and its
// row must come back there.
TEST_F(Salvage, AFileRestoredInAVolumesRootComesBackBelowTheVolume) {
    network.files.Write("MAIN/DATA:ROOT.TXT", "At the top");
    const ObjectId admin = network.IdOf("Admin.Acme");
    network.files.Change("MAIN/DATA:ROOT.TXT", kChangeModifier | kChangeOwner,
                         {.ownerID = admin, .modifierID = admin});
    console.Expand("MAIN_DATA.Acme");
    // Deleted by the logged-in user through the browser, so the file has a deletor and listing it
    // brings no message about a missing one.
    console.Select("MAIN_DATA.Acme:ROOT.TXT").Press("Delete").Answer("", "Yes");
    Open("MAIN_DATA.Acme").Click("List");
    ASSERT_THAT(Names(), ElementsAre("ROOT.TXT"));
    SelectRow(0).Click("Salvage").Click("Close");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:ROOT.TXT"));
    // Indented by four spaces, a level less than the files of a directory, which have six.
    EXPECT_THAT(console.Rows(), Contains("    ROOT.TXT"));
}

// While a question is up in the middle of a salvage, the dialog behind it must already show what
// has been done. This is checked on the painted screen, since the grid's own count could be right
// while old rows still stand there.
TEST_F(Salvage, WhatIsAskedOrToldPartOfTheWayShowsTheFilesThatAreStillDeleted) {
    Open().Click("List");
    ASSERT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT", "OFFER.TXT"));
    // What the screen shows across the grid's third row, and across the row below it.
    const HWND grid = console.Find(kGrid);
    // Taken while there are three rows: once a file is restored there is no third row to ask
    // about.
    const Rect third = Grid().GetRowRect(2).value();
    const auto thirdRow = [&] { return console.LineAt(grid, third.Center().y); };
    const auto belowAll = [&] { return console.LineAt(grid, third.Center().y + third.Height()); };
    SelectRow(1);
    SelectRow(2, {.shift = true});
    // Makes sure that a filled row and the empty space below can be told apart at all; otherwise
    // the check after the salvage would prove nothing.
    ASSERT_TRUE(thirdRow() != belowAll());

    // The first is restored, and the second's name is taken by it now.
    console.Click("Salvage");
    ASSERT_EQ(console.Title(), "File OFFER.TXT Already Exists");
    EXPECT_TRUE(thirdRow() == belowAll()) << "The restored file is still shown";
    // Gives up the second file alone. The one restored before the question stays restored.
    console.Click("Cancel");
    console.Answer("File OFFER.TXT was not restored.");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT"));
}

TEST_F(Salvage, CancellingTheNewNameLeavesTheFileDeleted) {
    // A live file takes the name first, so that restoring the deleted one has to ask for another.
    network.files.Write("MAIN/DATA:SALES\\FORECAST.XLS", "Again");
    Open().Click("List");
    SelectRow(0).Click("Salvage").Click("Cancel");
    console.Answer("File FORECAST.XLS was not restored.");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT", "OFFER.TXT"));
}

// What is purged depends on the selection: the selected rows if there are any, otherwise all
// deleted files of the directory, even when none have been listed.
TEST_F(Salvage, PurgeTakesTheSelectedFilesOrAllOfThemWithoutAListing) {
    Open().Click("List");
    SelectRow(0).Click("Purge");
    EXPECT_EQ(console.Title(), "Tessark Console");
    console.Answer("Purge selected files from this directory?", "Yes");
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    EXPECT_THAT(network.files.Deleted(kSales), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    console.Click("Close");

    // The dialog is new and List has not been clicked, so the purge has to find the files by
    // itself.
    Open().Click("Purge").Answer("Purge all files from this directory?", "Yes");
    EXPECT_THAT(network.files.Deleted(kSales), IsEmpty());
    console.Click("List").Answer("No salvageable files were found.");
    EXPECT_FALSE(console.IsEnabled("Salvage"));
}

// The second purge fails, so the forecast at the top is gone and both drafts remain.
TEST_F(Salvage, WhatAPurgeOfAllCouldNotPurgeStaysListed) {
    Open().Click("List");
    EXPECT_THAT(Names(), ElementsAre("FORECAST.XLS", "OFFER.TXT", "OFFER.TXT"));
    network.Fail("QXPurgeSalvageableFile", kErrNoDeleteRights, {.after = 1});
    console.Click("Purge").Answer("Purge all files from this directory?", "Yes");
    // Read while the message is still waiting to be answered: the list must be right before it as
    // well as after it.
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    console.Answer("An error occurred during an attempt to purge files.");
    network.StopFailing();
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    EXPECT_THAT(network.files.Deleted(kSales), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    // The rows that are left must still lead to their own files, so one of them is restored as a
    // trial.
    SelectRow(0).Click("Salvage");
    EXPECT_THAT(Names(), ElementsAre("OFFER.TXT"));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SALES\\OFFER.TXT"));
}

// By deletion date the forecast is at the top and is purged before the failure. The drafts must
// stay as 35 and 34, latest first.
TEST_F(Salvage, WhatStaysListedAfterAPurgeOfAllKeepsItsOrder) {
    Open().Click("List");
    console.Choose(kSortKey, "Sort by Deletion Date");
    network.Fail("QXPurgeSalvageableFile", kErrNoDeleteRights, {.after = 1});
    console.Click("Purge").Answer("Purge all files from this directory?", "Yes");
    console.Answer("An error occurred during an attempt to purge files.");
    network.StopFailing();
    EXPECT_THAT(Column(3), ElementsAre("35", "34"));
    EXPECT_THAT(network.files.Deleted(kSales), ElementsAre("OFFER.TXT", "OFFER.TXT"));
    // The next sort starts from that order.
    console.Choose(kSortKey, "Sort by File Size");
    EXPECT_THAT(Column(3), ElementsAre("34", "35"));
}

// Here enough files remain to show whether closing the gap left by the purge loses, repeats or
// misplaces some of them.
TEST_F(Salvage, WhatAPurgeOfManyFilesLeavesIsListedAndSortedWhole) {
    // F000.TXT to F299.TXT, deleted out of their order, each of a size of its number modulo 3.
    network.files.Do(kSales, [&](const network::VolumeSession& system, network::Node&) {
        const network::VolumeSession session{
            system.store, system.volume, network::FileUser::System(network.IdOf("Ann.Sales.Acme"))};
        for (int file = 0; file < 300; ++file) {
            // 7 and 300 share no factor, so each number comes up once: file 1 is F007.TXT and file
            // 43 is F001.TXT. The order of deletion therefore differs from that of the names.
            const int number = file * 7 % 300;
            network::EraseFile(session,
                               network::PutFile(session, Format("SALES\\MANY\\F%03d.TXT", number),
                                                std::string(number % 3, 'x')));
        }
    });
    const auto files = [](std::vector<int> numbers, bool bySize) {
        // The sort is stable and the numbers come in ascending, so files of equal size stay in
        // order of name. Of those left, F201.TXT is the first with size 0.
        if (bySize) std::ranges::stable_sort(numbers, {}, [](int number) { return number % 3; });
        Texts texts;
        for (const int number : numbers)
            texts.push_back(Format("F%03d.TXT %d", number, number % 3));
        return texts;
    };
    const auto rows = [this] {
        Texts shown;
        for (int row = 0; row < Grid().CountRows(); ++row) {
            shown.push_back(Grid().GetString(row, 0).value_or("") + " " +
                            Grid().GetString(row, 3).value_or(""));
        }
        return shown;
    };
    std::vector<int> left(100);
    // The numbers 200 to 299, which are left when the first 200 purges by name have succeeded.
    std::iota(left.begin(), left.end(), 200);
    console.Select("MAIN_DATA.Acme:SALES\\MANY").Menu("Tools", "Salvage...").Click("List");
    // The purge goes in the order shown, and stops at F200.TXT: what is left lay on both sides of
    // where the dialog's first block of files ends.
    network.Fail("QXPurgeSalvageableFile", kErrNoDeleteRights, {.after = 200});
    console.Click("Purge").Answer("Purge all files from this directory?", "Yes");
    console.Answer("An error occurred during an attempt to purge files.");
    network.StopFailing();
    EXPECT_EQ(rows(), files(left, false));
    EXPECT_EQ(console.Text(salvage::kFound), "100");
    console.Choose(kSortKey, "Sort by File Size");
    EXPECT_EQ(rows(), files(left, true));
    console.Choose(kSortKey, "Sort by File Name");
    EXPECT_EQ(rows(), files(left, false));
    // A new listing comes from the server and must agree with what the dialog had kept since the
    // purge.
    console.Click("List");
    EXPECT_EQ(rows(), files(left, false));
}

// The list on the screen is older than what the server holds: a file is taken away behind the
// dialog's back, and the next command runs into it.
TEST_F(Salvage, AFileThatAnotherStationHasTakenIsToldOfAndLeavesTheList) {
    const std::string shared = "MAIN/DATA:SHARED/";
    // As the other workstation's Salvage does.
    const auto takenThere = [this, &shared](std::string_view name, bool salvaged) {
        network.files.Do(shared, [=](const network::VolumeSession& session, network::Node& at) {
            // Starts from 0 and goes on from the ID of the last file, until there is none.
            for (auto file = network::NextDeletedFile(session, at.Id(), 0); file;
                 file = network::NextDeletedFile(session, at.Id(), file->Id())) {
                if (file->name != name) continue;
                // Returns as soon as the file is dealt with, as the loop would otherwise go on
                // from a file that is no longer among the deleted.
                if (salvaged) return network::RecoverFile(session, file->Id(), name);
                return network::PurgeFile(session, file->Id());
            }
        });
    };
    // Each round has a prefix of its own and lists by it, so that files left from earlier rounds
    // stay out of the grid.
    const auto listed = [&](const std::string& prefix) {
        for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT"}) {
            network.files.Write(shared + prefix + name, name);
            network.files.Remove(shared + prefix + name);
        }
        console.Fill(salvage::kPattern, prefix + "*.*")
            .Click("List")
            .Answer("The object assigned as the deletor");
    };
    const auto names = [](const std::string& prefix, std::initializer_list<const char*> names) {
        Texts texts;
        for (const char* name : names) texts.push_back(prefix + name);
        return texts;
    };
    Open("MAIN_DATA.Acme:SHARED");

    listed("S");
    takenThere("SA.TXT", false);
    // The handle is fetched before a message covers the dialog, and then asked directly while the
    // message is up.
    const HWND salvageButton = console.Find("Salvage");
    SelectRow(0).Click("Salvage");
    // Behind the message, the grid and the buttons are as they are after it.
    EXPECT_THAT(Names(), ElementsAre("SB.TXT", "SC.TXT", "SD.TXT", "SE.TXT"));
    EXPECT_FALSE(IsWindowEnabled(salvageButton));
    console.Answer("An error occurred during an attempt to salvage files.");
    EXPECT_THAT(Names(), ElementsAre("SB.TXT", "SC.TXT", "SD.TXT", "SE.TXT"));

    // The files are purged from the top, and the first that fails ends the purge: those before it
    // are purged, and those after it stay.
    struct Case {
        bool selected;  // B, C and D, or none for all
        const char* gone;
        std::initializer_list<const char*> left;
        /// Rows after the one that failed stay selected.
        bool salvageable;
    };
    // In the second case B is purged, C turns out to be gone, and D stays both listed and
    // selected, so Salvage is enabled. In the third, D was the last of the selection, and nothing
    // selected is left. A purge of all has no selection to leave.
    const Case cases[] = {
        {true, "B.TXT", {"A.TXT", "C.TXT", "D.TXT", "E.TXT"}, true},
        {true, "C.TXT", {"A.TXT", "D.TXT", "E.TXT"}, true},
        {true, "D.TXT", {"A.TXT", "E.TXT"}, false},
        {false, "A.TXT", {"B.TXT", "C.TXT", "D.TXT", "E.TXT"}, false},
        {false, "C.TXT", {"D.TXT", "E.TXT"}, false},
        {false, "E.TXT", {}, false},
    };
    int number = 0;
    for (const auto& [selected, gone, left, salvageable] : cases) {
        const std::string prefix = std::to_string(number++);
        SCOPED_TRACE(prefix + (selected ? " selected, " : " all, ") + gone);
        listed(prefix);
        // The number has been raised already, so the first case has its file purged elsewhere, the
        // second has it salvaged, and so on by turns: either way it is no longer there to purge.
        takenThere(prefix + gone, number % 2 == 0);
        if (selected) {
            // Rows 1 to 3 are B, C and D.
            SelectRow(1);
            SelectRow(3, {.shift = true}).Click("Purge");
            console.Answer("Purge selected files from this directory?", "Yes");
        } else {
            console.Click("Purge").Answer("Purge all files from this directory?", "Yes");
        }
        // As with Salvage above, checked both behind the message and after it.
        EXPECT_EQ(Names(), names(prefix, left));
        EXPECT_EQ(IsWindowEnabled(salvageButton), salvageable);
        console.Answer("An error occurred during an attempt to purge files.");
        // What is left of a list that was shown is shown again.
        if (!selected && left.size() > 0) console.Answer("The object assigned as the deletor");
        EXPECT_EQ(Names(), names(prefix, left));
        Texts kept = network.files.Deleted(shared);
        // The directory still has deleted files from earlier rounds, which are left out by their
        // prefix.
        std::erase_if(kept, [&](const std::string& name) { return !name.starts_with(prefix); });
        EXPECT_EQ(kept, names(prefix, left));
        EXPECT_EQ(console.Text(salvage::kFound), std::to_string(left.size()));
        EXPECT_EQ(console.IsEnabled("Salvage"), salvageable);
    }
}

// These files have no directory to go back to, so they are restored into one directory at the root
// of the volume. The user is told so on choosing this source, before anything is listed.
TEST_F(Salvage, ASupervisorSalvagesTheFilesOfDeletedDirectoriesIntoTheirShelter) {
    Open();
    EXPECT_TRUE(console.IsEnabled(kSource));
    console.Choose(kSource, "Get From Deleted Directories");
    console.Answer(
        "restored to the DELETED.SAV directory at the root of the MAIN_DATA.Acme volume.");
    console.Click("List");
    EXPECT_THAT(Names(), ElementsAre("STANDS.TXT"));
    SelectRow(0).Click("Salvage");
    EXPECT_EQ(network.files.Read("MAIN/DATA:DELETED.SAV\\STANDS.TXT"), "Hall 2, stand 41.\r\n");
}

// The buttons do not foresee the refusal: the purge can be asked for and confirmed, and the
// server's answer decides.
TEST_F(Salvage, OthersMayNotListDeletedDirectoriesAndSeeTheServersRefusals) {
    // Fay of Finance may read in SALES, but not erase.
    network.LogInAs("Fay.Finance.Acme");
    // The console is started again so that it works under the new login.
    console.Restart();
    Open();
    EXPECT_FALSE(console.IsEnabled(kSource));
    console.Click("List");
    SelectRow(0).Click("Purge").Answer("Purge selected files from this directory?", "Yes");
    console.Answer("An error occurred during an attempt to purge files.");
    // The refused file is still among the deleted ones.
    EXPECT_EQ(network.files.Deleted(kSales).size(), 3u);
}

// Reading is enough to list the deleted files, but not to restore one. The refusal must not take
// the row off the list.
TEST_F(Salvage, AUserWhoMayOnlyReadTheDirectoryIsRefusedASalvageAndItsFileStaysDeleted) {
    network.LogInAs("Fay.Finance.Acme");
    console.Restart();
    Open().Click("List");
    SelectRow(0).Click("Salvage").Answer("An error occurred during an attempt to salvage files.");
    EXPECT_EQ(console.Text(salvage::kFound), "3");
    EXPECT_EQ(network.files.Deleted(kSales).size(), 3u);
}

// The menu's items are read with those that cannot be chosen in brackets: a directory can be
// salvaged from, while a single file, or a volume of the ARCHIVE server, cannot.
TEST_F(Salvage, OnlyOneDirectoryOrVolumeOnAServerThatKeepsDeletedFilesIsOffered) {
    console.Select("MAIN_DATA.Acme:SALES");
    EXPECT_THAT(console.ItemsOfMenu("Tools"), testing::Contains("Salvage..."));
    console.Select("MAIN_DATA.Acme:SALES\\PRICES.CSV");
    EXPECT_THAT(console.ItemsOfMenu("Tools"), testing::Contains("(Salvage...)"));
    // Connected first, so that the server can be asked whether it keeps deleted files.
    network.Connect("ARCHIVE");
    console.Select("ARCHIVE_SYS.Legacy.Acme");
    EXPECT_THAT(console.ItemsOfMenu("Tools"), testing::Contains("(Salvage...)"));
}

// Opening a menu must not bring up an error, so the command is offered although nothing is known
// of the server, and the failure is told when it is chosen.
TEST_F(Salvage, OpeningTheMenuOnAServerThatIsDownTellsNothingAndTheCommandTellsWhy) {
    console.Select("SPARE_SYS.Services.Acme");
    EXPECT_THAT(console.ItemsOfMenu("Tools"), Contains("Salvage..."));
    console.Menu("Tools", "Salvage...").Answer("Unable to establish a connection with the server");
    // No empty dialog stays behind once the message is answered.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
}

// The title of a volume ends at the colon, with no path after it.
TEST_F(Salvage, AVolumeObjectOffersTheDeletedFilesOfItsRoot) {
    console.Select("MAIN_DATA.Acme").Menu("Tools", "Salvage...");
    EXPECT_EQ(console.Title(), "Salvage Files on MAIN/DATA:");
    // The deleted files of SALES lie on this volume too, but a listing covers one directory and
    // does not go down into those below it.
    console.Click("List").Answer("No salvageable files were found.");
}

}  // namespace
