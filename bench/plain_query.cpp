// The floor of listing and searching a container: plain SQLite that reads and sorts the names of
// the users in Bulk.Acme. bench_plain_query DATABASE [REPEATS]

#include <algorithm>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "measure.h"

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
    return 0;
}
