#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/export.h"

struct sqlite3_stmt;

namespace network {

class Store;

/// Bytes that are bound as a BLOB; plain strings are bound as TEXT.
struct Blob {
    std::string_view bytes;
};

template <typename T>
concept StoredAsInteger = std::integral<T> || std::is_enum_v<T>;

/// What stands for one "?" of a statement. An empty optional is NULL.
struct Parameter {
    enum class Kind { kNull, kInteger, kText, kBlob };

    Parameter(std::nullopt_t) {}
    Parameter(StoredAsInteger auto value)
        : kind(Kind::kInteger), integer(static_cast<std::int64_t>(value)) {}
    Parameter(const std::convertible_to<std::string_view> auto& text)
        : kind(Kind::kText), bytes(text) {}
    Parameter(Blob blob) : kind(Kind::kBlob), bytes(blob.bytes) {}
    template <typename T>
    Parameter(const std::optional<T>& value)
        : Parameter(value ? Parameter(*value) : Parameter(std::nullopt)) {}

    Kind kind = Kind::kNull;
    std::int64_t integer = 0;
    std::string_view bytes;
};

/// A running statement: `for (Query row = store.Select(...); row.Next();)`. Queries may nest.
class QX_API Query {
public:
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Steps to the next row; false after the last.
    bool Next();

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    /// Of a TEXT or a BLOB; valid until the next step.
    std::string_view Text(int column) const;

    template <typename T>
    T Get(int column) const {
        if constexpr (StoredAsInteger<T>) {
            return static_cast<T>(Integer(column));
        } else {
            return T(Text(column));
        }
    }

private:
    friend class Store;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
    using Statements = std::vector<Statement>;

    Query(Store& store, std::string_view sql, std::initializer_list<Parameter> parameters);

    void Bind(int index, const Parameter& parameter);
    /// Of the row that the last step gave.
    void CheckColumn(int column) const;
    [[noreturn]] void Fail(int sqliteCode) const;

    Store& store;
    Statements& idle;  ///< Where the statement returns to when the query ends.
    Statement statement;
    bool done = false;
    /// Of the row that the last step gave.
    int columns = 0;
};

}  // namespace network
