#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

#include <fmt/format.h>

namespace Engine::Preferences {
namespace {

std::unique_ptr<Database> store;

std::unique_ptr<Database> OpenStore(const std::string& path) {
    auto database = std::make_unique<Database>(path);
    if (database->Run("PRAGMA quick_check(1)") != Database::Cell("ok")) {
        throw DamagedDatabase("{}: the database is damaged", path);
    }
    // With a write-ahead log a finished change is safe from a killed process without waiting for the disk.
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return database;
}

Database& Store() {
    if (!store) {
        store = OpenStore(Database::InMemory);
    }
    return *store;
}

/// Renames a damaged store, with the files that SQLite keeps beside it, to a name that is not taken.
std::string SetAside(const std::string& file) {
    std::string newName = file + ".damaged";
    for (int number = 2; std::filesystem::exists(newName); ++number) {
        newName = fmt::format("{}.damaged-{}", file, number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) {
            std::filesystem::rename(file + suffix, newName + suffix);
        }
    }
    return newName;
}

void Set(std::string_view key, Database::Argument value) {
    Store().Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

template <class Stored>
Stored Get(std::string_view key, Stored fallback) {
    Database::Cell cell = Store().Run("SELECT value FROM preferences WHERE key = ?", {key});
    Stored* value = std::get_if<Stored>(&cell);
    return std::move(value != nullptr ? *value : fallback);
}

}  // namespace

void SetText(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInteger(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetReal(std::string_view key, float value) {
    Set(key, double{value});
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int GetInteger(std::string_view key, int fallback) {
    return static_cast<int>(Get<std::int64_t>(key, fallback));
}

float GetReal(std::string_view key, float fallback) {
    return static_cast<float>(Get<double>(key, fallback));
}

bool Has(std::string_view key) {
    return Store().Run("SELECT 1 FROM preferences WHERE key = ?", {key}) != Database::Cell();
}

void Delete(std::string_view key) {
    Store().Run("DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll() {
    Store().Run("DELETE FROM preferences");
}

void Group(const std::function<void()>& changes) {
    Store().Run("SAVEPOINT grouped");
    try {
        changes();
        Store().Run("RELEASE grouped");
    } catch (...) {
        // After some failures, such as a full disk, SQLite has rolled back already.
        if (Store().IsInTransaction()) {
            Store().Run("ROLLBACK TO grouped");
            Store().Run("RELEASE grouped");
        }
        throw;
    }
}

bool IsGrouping() {
    return store && store->IsInTransaction();
}

void Save() {
    if (store && !store->IsInTransaction()) {
        store->Run("PRAGMA wal_checkpoint(PASSIVE)");
    }
}

void UseFile(const std::filesystem::path& file) {
    store.reset();
    try {
        store = OpenStore(file);
    } catch (const DamagedDatabase& damage) {
        const std::string newName = SetAside(file);
        Log::Warning("The saved game cannot be read ({}). It is kept as {}, and the game starts fresh.", damage.what(),
                     newName);
        store = OpenStore(file);
    }
}

void UseMemory() {
    store.reset();
}

}  // namespace Engine::Preferences
