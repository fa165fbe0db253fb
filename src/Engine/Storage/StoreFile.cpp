#include "Engine/Storage/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace fizz {
namespace {

void Check(sqlite3* connection, int result)
{
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_BUSY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
        throw StoreError(sqlite3_errmsg(connection));
    default:
        throw DamagedStoreError(sqlite3_errmsg(connection));
    }
}

void Execute(sqlite3* connection, const char* sql)
{
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection)
    {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Arguments>
    void Run(const Arguments&... arguments)
    {
        int index = 0;
        (Check(_connection, Bind(++index, arguments)), ...);
        NextRow();
        sqlite3_reset(_statement);
    }

    bool NextRow()
    {
        const int result = sqlite3_step(_statement);
        Check(_connection, result);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return {bytes, bytes + sqlite3_column_bytes(_statement, column)};
    }

    Store::Value ValueAt(int column)
    {
        switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER:
            return int64_t{sqlite3_column_int64(_statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(_statement, column);
        default:
            return TextAt(column);
        }
    }

private:
    int Bind(int index, int64_t value) { return sqlite3_bind_int64(_statement, index, value); }
    int Bind(int index, double value) { return sqlite3_bind_double(_statement, index, value); }
    int Bind(int index, const std::string& text)
    {
        return sqlite3_bind_text(_statement, index, text.data(), int(text.size()), SQLITE_STATIC);
    }

    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

void Put(Statement& put, const std::string& key, const Store::Value& value)
{
    std::visit([&](const auto& held) { put.Run(key, held); }, value);
}

constexpr const char* PutSql = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)";

} // namespace

StoreFile::Connection StoreFile::Connect(const std::filesystem::path& path)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(handle, sqlite3_close);
    Check(handle, result);
    return connection;
}

Store::Values StoreFile::Read(const std::filesystem::path& path)
{
    const Connection connection = Connect(path);
    // Closing would otherwise fold the write-ahead log into a file that may be damaged.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.TextAt(0) != "ok") {
        throw DamagedStoreError("its pages do not add up");
    }
    Store::Values values;
    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        values[rows.TextAt(0)] = rows.ValueAt(1);
    }
    return values;
}

void StoreFile::Create(const std::filesystem::path& path, const Store::Values& values)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw StoreError(std::strerror(errno));
    }
    close(descriptor);

    const Connection connection = Connect(path);
    Execute(connection.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL; BEGIN;"
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
    Statement put(connection.get(), PutSql);
    for (const auto& [key, value] : values) {
        Put(put, key, value);
    }
    Execute(connection.get(), "COMMIT");
}

StoreFile::StoreFile(const std::filesystem::path& path) : _connection(Connect(path))
{
    Execute(_connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void StoreFile::Write(const std::set<std::string>& keys, const Store::Values& values)
{
    try {
        Execute(_connection.get(), "BEGIN IMMEDIATE");
        Statement put(_connection.get(), PutSql);
        Statement remove(_connection.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                Put(put, key, found->second);
            } else {
                remove.Run(key);
            }
        }
        Execute(_connection.get(), "COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace fizz
