#include "network/store/query.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "network/store/store.h"

namespace network {
namespace {

/// What the bytes of an empty text or blob are bound from: a null pointer would be bound as NULL.
const char* BytesOf(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

void Query::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Query::Query(Store& store, std::string_view sql, std::initializer_list<Parameter> parameters)
    : store(store), idle(store.IdleStatements(sql)) {
    // Outside a transaction it reads what is committed now.
    if (store.openTransactions == 0) store.EndHeldRead();
    ++store.statementsRun;
    if (idle.empty()) {
        sqlite3_stmt* prepared = nullptr;
        // Kept for as long as the store lives, and run again and again.
        const int result = sqlite3_prepare_v3(store.database->getHandle(), sql.data(),
                                              static_cast<int>(sql.size()),
                                              SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        if (result != SQLITE_OK) Fail(result);
    } else {
        statement = std::move(idle.back());
        idle.pop_back();
    }
    int index = 0;
    for (const Parameter& parameter : parameters) Bind(++index, parameter);
    ++store.liveQueries;
}

Query::~Query() {
    // Counted even without a statement, as a text of none prepares.
    --store.liveQueries;
    if (!statement) return;
    sqlite3_reset(statement.get());
    idle.push_back(std::move(statement));
}

void Query::Bind(int index, const Parameter& parameter) {
    sqlite3_stmt* const bound = statement.get();
    const std::string_view bytes = parameter.bytes;
    const auto size = static_cast<int>(bytes.size());
    int result = SQLITE_OK;
    switch (parameter.kind) {
    case Parameter::Kind::kNull: result = sqlite3_bind_null(bound, index); break;
    case Parameter::Kind::kInteger:
        result = sqlite3_bind_int64(bound, index, parameter.integer);
        break;
    case Parameter::Kind::kText:
        result = sqlite3_bind_text(bound, index, BytesOf(bytes), size, SQLITE_TRANSIENT);
        break;
    case Parameter::Kind::kBlob:
        result = sqlite3_bind_blob(bound, index, BytesOf(bytes), size, SQLITE_TRANSIENT);
        break;
    }
    if (result != SQLITE_OK) Fail(result);
}

bool Query::Next() {
    // A statement that has given its last row would start again if stepped once more.
    if (done) return false;
    switch (const int result = sqlite3_step(statement.get())) {
    case SQLITE_ROW: columns = sqlite3_data_count(statement.get()); return true;
    case SQLITE_DONE:
        done = true;
        columns = 0;
        return false;
    default: Fail(result);
    }
}

void Query::CheckColumn(int column) const {
    // No row has no columns.
    if (column < 0 || column >= columns) Fail(SQLITE_RANGE);
}

void Query::Fail(int sqliteCode) const {
    const char* detail = sqliteCode == SQLITE_RANGE ? sqlite3_errstr(sqliteCode)
                                                    : sqlite3_errmsg(store.database->getHandle());
    store.Fail(sqliteCode, detail);
}

bool Query::IsNull(int column) const {
    CheckColumn(column);
    return sqlite3_column_type(statement.get(), column) == SQLITE_NULL;
}

std::int64_t Query::Integer(int column) const {
    CheckColumn(column);
    return sqlite3_column_int64(statement.get(), column);
}

std::string_view Query::Text(int column) const {
    CheckColumn(column);
    // The bytes first: asking for their number first could convert the value for nothing.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))};
}

}  // namespace network
