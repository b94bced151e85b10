// The floor of listing and searching a container: plain SQLite that reads and sorts the names of
// the users in Bulk.Acme. bench_plain_query DATABASE [REPEATS]
//
// Where bench_network has added its directories, also the floors of listing a directory and its
// deleted files: the same rows read and sorted by name.

#include <algorithm>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "measure.h"

namespace {

bool Exists(SQLite::Database& database, const char* directory) {
    SQLite::Statement query(database, "SELECT 1 FROM files WHERE name = ? AND kind = 1");
    query.bind(1, directory);
    return query.executeStep();
}

/// Milliseconds to read what a row of a listing shows of each entry of the directory, by name.
double ReadEntries(SQLite::Database& database, const char* directory, const char* kind) {
    const bench::Stopwatch watch;
    SQLite::Statement query(database,
                            std::string("SELECT entry.name, entry.attributes, entry.size,"
                                        " entry.created, entry.modified, entry.owner,"
                                        " entry.deleted_at, entry.deletor FROM files AS entry"
                                        " JOIN files AS folder ON entry.parent = folder.id"
                                        " WHERE folder.name = ? AND folder.kind = 1"
                                        " AND entry.kind ") +
                                kind + " ORDER BY entry.name");
    query.bind(1, directory);
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return watch.Milliseconds();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    SQLite::Database database(argv[1], SQLite::OPEN_READONLY);
    for (int i = 0; i < repeats; ++i) {
        const bench::Stopwatch watch;
        SQLite::Statement query(database,
                                "SELECT users.name FROM entries AS users"
                                " JOIN entries AS bulk ON users.parent = bulk.id"
                                " JOIN entries AS acme ON bulk.parent = acme.id"
                                " WHERE bulk.name = 'Bulk' AND acme.name = 'Acme'"
                                " ORDER BY users.folded_name");
        std::vector<std::string> names;
        while (query.executeStep()) names.push_back(query.getColumn(0).getString());
        bench::Report("query", watch.Milliseconds());
        bench::Report("names", static_cast<double>(names.size()));
    }
    if (!Exists(database, "MANY")) return 0;
    for (int i = 0; i < repeats; ++i) {
        bench::Report("files_query", ReadEntries(database, "MANY", "!= 2"));
        bench::Report("salvage_query", ReadEntries(database, "GONE", "= 2"));
    }
    return 0;
}
