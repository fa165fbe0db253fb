#include "Engine/Storage/Database.h"

#include "Engine/Base/Owned.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>

namespace fizz {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const
    {
        return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
    }
};

Store::Value ValueAt(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

} // namespace

void Database::CreateEmpty(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw StoreError(std::strerror(errno));
    }
    close(descriptor);
}

Database::Database(const std::filesystem::path& path, const char* vfs) : _connection(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, vfs);
    _connection.reset(handle);
    Check(result);
}

void Database::Check(int result) const
{
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    // What the file holds: no database, not ours, or pages that do not add up.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
        throw DamagedStoreError(sqlite3_errmsg(_connection.get()));
    // The way to the file: it may be sound behind a full or read-only disk, a lock or a permission.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw StoreBusyError();
    default:
        break;
    }
    // The system's own words say why a disk took nothing (it is full, too small a file is allowed, or it is failing),
    // where SQLite's say only which of its calls failed.
    const bool isTheSystems = result == SQLITE_IOERR || result == SQLITE_FULL || result == SQLITE_CANTOPEN ||
                              result == SQLITE_READONLY || result == SQLITE_PERM;
    const int error = isTheSystems ? SystemError(result) : 0;
    throw StoreError(error != 0 ? std::strerror(error) : sqlite3_errmsg(_connection.get()));
}

// A disk that took less than it was given is full, and SQLite keeps no number for that. Otherwise the connection
// keeps the system's number only for a failure that it reports itself, and a write that fails as a transaction ends
// leaves it as it was, often 0; the file keeps the number of its own last failed call.
int Database::SystemError(int result) const
{
    if (result == SQLITE_FULL) {
        return ENOSPC;
    }
    if (!_connection) {
        return 0;
    }
    int error = 0;
    if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) {
        return error;
    }
    // A write to the log fails in the log's own file, which the connection reaches through the file.
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods && log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) {
        return error;
    }
    return sqlite3_system_errno(_connection.get());
}

void Database::Execute(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Query(const char* sql, const Row& arguments)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
    for (int index = 0; const Store::Value& argument : arguments) {
        Check(std::visit(Binder{statement, ++index}, argument));
    }

    std::vector<Row> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ValueAt(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    try {
        Execute("BEGIN IMMEDIATE");
        work();
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::WaitWhenBusy(std::chrono::milliseconds patience)
{
    _patience->length = patience;
    Check(sqlite3_busy_handler(_connection.get(), &Database::OnBusy, _patience.get()));
}

void Database::EndWaitsBy(std::chrono::steady_clock::time_point moment)
{
    _patience->end = moment;
}

// SQLite asks again and again while the file stays busy, counting from 0 for each wait. Whether to ask once more.
int Database::OnBusy(void* patience, int count)
{
    using namespace std::chrono_literals;
    auto& [length, end, waitingSince] = *static_cast<Patience*>(patience);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) {
        waitingSince = now;
    }
    const auto giveUp = std::min(waitingSince + length, end.load());
    if (now >= giveUp) {
        return 0;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(10ms, giveUp - now));
    return 1;
}

int64_t Database::UserVersion()
{
    return std::get<int64_t>(Query("PRAGMA user_version").at(0).at(0));
}

void Database::SetUserVersion(int64_t number)
{
    SetHeaderNumber("user_version", number);
}

int64_t Database::ApplicationId()
{
    return std::get<int64_t>(Query("PRAGMA application_id").at(0).at(0));
}

void Database::SetApplicationId(int64_t number)
{
    SetHeaderNumber("application_id", number);
}

void Database::SetHeaderNumber(std::string_view pragma, int64_t number)
{
    // SQLite would keep a number that does not fit as 0.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw StoreError(fmt::format("the number {} does not fit in the file's header", number));
    }
    // A pragma takes no arguments.
    Execute(fmt::format("PRAGMA {} = {}", pragma, number).c_str());
}

// A reader of the log keeps SQLite from emptying it, which it reports as busy, but what it was able to copy it counts.
bool Database::Checkpoint()
{
    int logged = 0;
    int copied = 0;
    sqlite3_busy_handler(_connection.get(), nullptr, nullptr);
    const int result =
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
    sqlite3_busy_handler(_connection.get(), &Database::OnBusy, _patience.get());
    return (result == SQLITE_OK || result == SQLITE_BUSY) && logged == copied;
}

int64_t Database::FileSize()
{
    sqlite3_file* file = nullptr;
    Check(sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file));
    sqlite3_int64 size = 0;
    Check(file->pMethods->xFileSize(file, &size));
    return size;
}

void Database::KeepLogOnClose()
{
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::string TextOf(const Store::Value& value)
{
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace fizz
