#include "Platform/Local/LocalDatabase.h"

#include "Engine/Base/Log.h"

namespace fizz {
namespace {

namespace fs = std::filesystem;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, identity TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS signed_in (slot INTEGER PRIMARY KEY, account TEXT);
    CREATE TABLE IF NOT EXISTS cloud_copies (account TEXT PRIMARY KEY, date TEXT, gamedata TEXT);
    CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT, account TEXT, PRIMARY KEY (code, account));
    CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, channel TEXT, title TEXT, text TEXT, due TEXT);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, service TEXT, name TEXT, parameters TEXT);
)";

void MoveAside(const fs::path& path)
{
    const std::string suffix = fmt::format(".damaged-{}", std::time(nullptr));
    fs::rename(path, path.string() + suffix);
    for (const char* companion : {"-wal", "-shm"}) {
        fs::remove(path.string() + companion);
    }
}

} // namespace

LocalDatabase::LocalDatabase(const fs::path& folder)
{
    const fs::path path = folder / "services.db";
    try {
        try {
            Open(path);
        } catch (const DamagedStoreError& error) {
            log::Warning("{} is damaged ({}), and is moved aside", path.string(), error.what());
            MoveAside(path);
            Open(path);
        }
    } catch (const std::runtime_error& error) {
        log::Warning("The local services cannot use {}: {}", path.string(), error.what());
    }
}

void LocalDatabase::Open(const fs::path& path)
{
    if (!fs::exists(path)) {
        Database::CreateEmpty(path);
    }
    Database database(path);
    // The services write a little at a time all through a run. Their log is folded into the file every few pages and
    // cut back to the room that a start asks for it, where SQLite's own bound would let it grow to megabytes, and take
    // the room that the save needs on a disk that is nearly full.
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 16");
    database.Execute(fmt::format("PRAGMA journal_size_limit = {}", StartFiles[1]).c_str());
    database.Transact([&] { database.Execute(Schema); });
    _database = std::move(database);
}

Database& LocalDatabase::Connection()
{
    if (!_database) {
        throw StoreError("the local services have no file");
    }
    return *_database;
}

std::vector<Database::Row> LocalDatabase::Query(const char* sql, const Database::Row& arguments)
{
    const std::scoped_lock lock(_mutex);
    return Connection().Query(sql, arguments);
}

void LocalDatabase::Transact(const std::function<void()>& work)
{
    const std::scoped_lock lock(_mutex);
    Connection().Transact(work);
}

std::vector<Database::Row> LocalDatabase::TryQuery(const char* sql, const Database::Row& arguments)
{
    try {
        return Query(sql, arguments);
    } catch (const StoreError& error) {
        log::Warning("A local service could not use its file: {}", error.what());
        return {};
    }
}

} // namespace fizz
