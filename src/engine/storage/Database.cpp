/*
 * Wraps one SQLite connection behind a single call that runs a statement and throws on failure.
 * Run finds or prepares the statement, binds its arguments, steps it once, copies the first cell
 * and resets it, which leaves the cached statement ready for its next use.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace Engine {
namespace {

/// How long to wait for a second copy of the game to finish its write.
constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int place, std::string_view text) {
    // A null pointer would bind NULL instead of an empty text.
    const char* characters = text.empty() ? "" : text.data();
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. The characters must stay
    // alive until the step, which Run takes before it returns to the caller who owns them.
    return sqlite3_bind_text64(statement, place, characters, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int place, std::int64_t integer) {
    return sqlite3_bind_int64(statement, place, integer);
}

int Bind(sqlite3_stmt* statement, int place, double real) {
    return sqlite3_bind_double(statement, place, real);
}

Database::Cell FirstCell(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, 0));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, 0);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Going by the byte count keeps a text whole even if it has a zero byte inside.
            return std::string(text, text + sqlite3_column_bytes(statement, 0));
        }
        // NULL and blobs come back as the empty cell, just like a result without rows.
        default:
            return {};
    }
}

}  // namespace

Database::Database(std::string path) : path(std::move(path)) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(this->path.c_str(), &opened);
    // The handle is owned before the check because a failed open can still leave one, which holds
    // the error message and has to be closed.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
}

Database::Cell Database::Run(std::string_view sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* statement = Prepared(sql);
    int place = 0;
    for (const Argument& argument : arguments) {
        ++place;
        Check(std::visit([&](auto value) { return Bind(statement, place, value); }, argument));
    }
    // The cell is copied before the reset, which ends the row it is read from.
    Cell cell = sqlite3_step(statement) == SQLITE_ROW ? FirstCell(statement) : Cell();
    // Resetting ends the statement and repeats the failure of its step, if there was one.
    Check(sqlite3_reset(statement));
    return cell;
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(connection.get()) == 0;
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
    auto found = statements.find(sql);
    if (found == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        // The length is passed because a string_view need not end in a zero byte.
        Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        found = statements.emplace(sql, std::unique_ptr<sqlite3_stmt, Closer>(statement)).first;
    }
    return found->second.get();
}

void Database::Check(int result) const {
    // Damage has its own type so that Preferences::UseFile can catch it and start a fresh file,
    // while other failures pass through.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        throw DamagedDatabase("{}: {}", path, sqlite3_errmsg(connection.get()));
    }
    if (result != SQLITE_OK) {
        throw Error("{}: {}", path, sqlite3_errmsg(connection.get()));
    }
}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. The statements member is
    // declared after the connection, so it is destroyed first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace Engine
