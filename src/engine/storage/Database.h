#pragma once

#include "engine/base/Error.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The file is not a database, or is a broken one.
class DamagedDatabase final : public Error {
public:
    using Error::Error;
};

/// A connection to an SQLite database that prepares each statement once. Failures throw.
class Database {
public:
    using Argument = std::variant<std::string_view, std::int64_t, double>;
    using Cell = std::variant<std::monostate, std::string, std::int64_t, double>;

    static constexpr const char* InMemory = ":memory:";

    explicit Database(std::string path);

    /// Runs one statement with its `?` places filled, and returns the first cell of its result, if it has one.
    Cell Run(std::string_view sql, std::initializer_list<Argument> arguments = {});

    bool IsInTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    void Check(int result) const;

    std::string path;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements;
};

}  // namespace Engine
