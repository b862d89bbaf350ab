#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Engine::Preferences {
namespace {

std::unique_ptr<Database> store;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

/// What the store answered for each key read since it last changed there. Some keys are read in every frame, and a
/// query of the database costs locks of its files, which are calls into the system. Every change still goes straight
/// to the database.
std::unordered_map<std::string, Database::Cell, KeyHash, std::equal_to<>> readValues;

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

void Forget(std::string_view key) {
    if (const auto found = readValues.find(key); found != readValues.end()) {
        readValues.erase(found);
    }
}

void Set(std::string_view key, Database::Argument value) {
    Forget(key);
    Store().Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

/// The value under the key; none when it is absent.
const Database::Cell& Read(std::string_view key) {
    Database& database = Store();
    auto found = readValues.find(key);
    if (found == readValues.end()) {
        found = readValues.emplace(key, database.Run("SELECT value FROM preferences WHERE key = ?", {key})).first;
    }
    return found->second;
}

template <class Stored>
Stored Get(std::string_view key, Stored fallback) {
    const Stored* value = std::get_if<Stored>(&Read(key));
    return value != nullptr ? *value : std::move(fallback);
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
    return !std::holds_alternative<std::monostate>(Read(key));
}

void Delete(std::string_view key) {
    Forget(key);
    Store().Run("DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll() {
    readValues.clear();
    Store().Run("DELETE FROM preferences");
}

void Group(const std::function<void()>& changes) {
    Store().Run("SAVEPOINT grouped");
    try {
        changes();
        Store().Run("RELEASE grouped");
    } catch (...) {
        // What was read inside the group may be undone now.
        readValues.clear();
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
    readValues.clear();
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
    readValues.clear();
}

}  // namespace Engine::Preferences
