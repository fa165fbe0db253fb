#include "Engine/Storage/StoreFile.h"

namespace fizz {
namespace {

void Put(Database& database, const std::string& key, const Store::Value& value)
{
    database.Query("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", {key, value});
}

// The flush number is in the header, the rest of the mark in a table of one row, which is made anew: a file from
// before the table gets it, and one whose table is damaged a sound one.
void PutMark(Database& database, const Store::Contents& mark)
{
    database.SetUserVersion(mark.flushNumber);
    database.Execute("DROP TABLE IF EXISTS mark; "
                     "CREATE TABLE mark (lineage INTEGER, follows_flush INTEGER, follows_lineage INTEGER)");
    if (mark.follows) {
        database.Query("INSERT INTO mark VALUES (?, ?, ?)",
                       {mark.lineage, mark.follows->flushNumber, mark.follows->lineage});
    } else {
        database.Query("INSERT INTO mark (lineage) VALUES (?)", {mark.lineage});
    }
}

// A mark that is missing, or is not made of numbers, tells nothing; the values beside it are no less sound.
void ReadMark(Database& database, Store::Contents& contents)
{
    std::vector<Database::Row> rows;
    try {
        rows = database.Query("SELECT lineage, follows_flush, follows_lineage FROM mark");
    } catch (const DamagedStoreError&) {
        return;
    }
    if (rows.size() != 1) {
        return;
    }
    const auto* lineage = std::get_if<int64_t>(&rows[0][0]);
    const auto* followsFlush = std::get_if<int64_t>(&rows[0][1]);
    const auto* followsLineage = std::get_if<int64_t>(&rows[0][2]);
    contents.lineage = lineage ? *lineage : 0;
    if (followsFlush && followsLineage) {
        contents.follows = Store::Mark{*followsFlush, *followsLineage};
    }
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
    ReadMark(database, contents);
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
        PutMark(database, contents);
    });
}

StoreFile::StoreFile(const std::filesystem::path& path) : _database(path)
{
    _database.WaitWhenBusy(BusyPatience);
    _database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void StoreFile::Write(const Changes& changes, Store::Mark mark)
{
    _database.Transact([&] {
        // The rest of the mark only changes with the lineage, and the header is cheaper to write.
        if (mark.lineage == _writtenLineage) {
            _database.SetUserVersion(mark.flushNumber);
        } else {
            PutMark(_database, {.flushNumber = mark.flushNumber, .lineage = mark.lineage});
        }
        for (const auto& [key, value] : changes) {
            if (value) {
                Put(_database, key, *value);
            } else {
                _database.Query("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
    _writtenLineage = mark.lineage;
}

} // namespace fizz
