#include "network/store/query.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "network/store/store.h"

namespace network {
namespace {

void Bind(SQLite::Statement& statement, int index, const Parameter& parameter) {
    const std::string_view bytes = parameter.bytes;
    switch (parameter.kind) {
    case Parameter::Kind::kNull: return statement.bind(index);
    case Parameter::Kind::kInteger: return statement.bind(index, parameter.integer);
    case Parameter::Kind::kText: return statement.bind(index, std::string(bytes));
    case Parameter::Kind::kBlob:
        // A null pointer would be bound as NULL.
        return statement.bind(index, static_cast<const void*>(bytes.empty() ? "" : bytes.data()),
                              static_cast<int>(bytes.size()));
    }
}

}  // namespace

Query::Query(Store& store, std::string_view sql, std::initializer_list<Parameter> parameters)
    : store(store), idle(store.IdleStatements(sql)) {
    ++store.statementsRun;
    try {
        if (idle.empty()) {
            statement = std::make_unique<SQLite::Statement>(*store.database, std::string(sql));
        } else {
            statement = std::move(idle.back());
            idle.pop_back();
        }
        int index = 0;
        for (const Parameter& parameter : parameters) Bind(*statement, ++index, parameter);
    } catch (const SQLite::Exception& error) {
        store.Fail(error.getErrorCode(), error.what());
    }
}

Query::~Query() {
    statement->tryReset();
    idle.push_back(std::move(statement));
}

bool Query::Next() {
    try {
        return statement->executeStep();
    } catch (const SQLite::Exception& error) {
        store.Fail(error.getErrorCode(), error.what());
    }
}

bool Query::IsNull(int column) const {
    return statement->isColumnNull(column);
}

std::int64_t Query::Integer(int column) const {
    return statement->getColumn(column).getInt64();
}

std::string_view Query::Text(int column) const {
    const SQLite::Column value = statement->getColumn(column);
    const auto* bytes = static_cast<const char*>(value.getBlob());
    return {bytes, static_cast<std::size_t>(value.getBytes())};
}

}  // namespace network
