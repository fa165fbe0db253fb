#include "Engine/Storage/StoreFile.h"

namespace fizz {
namespace {

void Put(Database& database, const std::string& key, const Store::Value& value)
{
    database.Query("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", {key, value});
}

} // namespace

Store::Contents StoreFile::Read(const std::filesystem::path& path)
{
    Database database(path);
    database.KeepLogOnClose(); // The file may be damaged.

    const std::vector<Database::Row> check = database.Query("PRAGMA integrity_check(1)");
    if (check.empty() || TextOf(check[0][0]) != "ok") {
        throw DamagedStoreError("its pages do not add up");
    }
    // SQLite reads the missing end of a file that was cut short as zeros, which the check above may not notice.
    const int64_t pageSize = std::get<int64_t>(database.Query("PRAGMA page_size").at(0).at(0));
    if (std::filesystem::file_size(path) % pageSize != 0) {
        throw DamagedStoreError("it is cut short");
    }
    Store::Contents contents{.flushNumber = database.UserVersion()};
    for (Database::Row& row : database.Query("SELECT key, value FROM prefs")) {
        contents.values[TextOf(row[0])] = std::move(row[1]);
    }
    return contents;
}

void StoreFile::Create(const std::filesystem::path& path, const Store::Contents& contents)
{
    Database::CreateEmpty(path);
    Database database(path);
    database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
    database.Transact([&] {
        database.Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : contents.values) {
            Put(database, key, value);
        }
        database.SetUserVersion(contents.flushNumber);
    });
}

StoreFile::StoreFile(const std::filesystem::path& path) : _database(path)
{
    _database.WaitWhenBusy(BusyPatience);
    _database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void StoreFile::Write(const Changes& changes, int64_t flushNumber)
{
    _database.Transact([&] {
        _database.SetUserVersion(flushNumber);
        for (const auto& [key, value] : changes) {
            if (value) {
                Put(_database, key, *value);
            } else {
                _database.Query("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
}

} // namespace fizz
