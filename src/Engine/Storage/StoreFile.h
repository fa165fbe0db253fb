#pragma once

#include "Engine/Storage/Database.h"

#include <limits>

namespace fizz {

// The SQLite file under a Store. Every failure throws StoreError.
class StoreFile {
public:
    // New values by key; a key without one is to be removed.
    using Changes = std::map<std::string, std::optional<Store::Value>, std::less<>>;

    // Checks and reads a whole file, and leaves it as it was.
    static Store::Contents Read(const std::filesystem::path& path);
    // Makes a file, readable by its owner only, that holds just these values.
    static void Create(const std::filesystem::path& path, const Store::Contents& contents);

    // How long a write waits for another program that holds the file, say a backup or a viewer, before it fails.
    static constexpr std::chrono::seconds BusyPatience{3};
    // The file's header keeps the flush number in 32 bits with a sign.
    static constexpr int64_t HighestFlushNumber = std::numeric_limits<int32_t>::max();

    // Opens an existing file for writing.
    explicit StoreFile(const std::filesystem::path& path);

    // From now on a write waits for another program no longer than until that moment. Any thread may call it.
    void EndWaitsBy(std::chrono::steady_clock::time_point moment) { _database.EndWaitsBy(moment); }

    // In one transaction, gives each of the keys its value, removes those that have none, and marks the file as
    // holding the state of that flush.
    void Write(const Changes& changes, Store::Mark mark);

private:
    Database _database;
    std::optional<int64_t> _writtenLineage; // Since the file was opened.
};

} // namespace fizz
