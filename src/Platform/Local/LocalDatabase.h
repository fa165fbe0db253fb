#pragma once

#include "Engine/Storage/Database.h"

#include <array>
#include <mutex>
#include <optional>

namespace fizz {

// services.db, beside the save: all that the outside services would keep on their own machines. A damaged file is
// moved aside for a new one; where none can be had the game still runs, and every query throws StoreError.
// The embedded server's threads may use it too.
class LocalDatabase {
public:
    explicit LocalDatabase(const std::filesystem::path& folder);

    // What a start may write for the file, a new one included, file by file: the index of its log, and a log of
    // what the services keep as the game starts (a new file's tables and the first sign-in and reports take 110 KiB of
    // it).
    static constexpr std::array<uintmax_t, 2> StartFiles = {32 * 1024, 128 * 1024};

    std::vector<Database::Row> Query(const char* sql, const Database::Row& arguments = {});
    void Transact(const std::function<void()>& work);

    // For the main thread, where a service has no way to report a failure: it is a warning, and gives no rows.
    std::vector<Database::Row> TryQuery(const char* sql, const Database::Row& arguments = {});

private:
    void Open(const std::filesystem::path& path);
    Database& Connection();

    std::recursive_mutex _mutex;
    std::optional<Database> _database;
};

} // namespace fizz
