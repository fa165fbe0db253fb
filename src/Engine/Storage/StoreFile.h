#pragma once

#include "Engine/Storage/Database.h"

namespace fizz {

// The SQLite file under a Store. Every failure throws StoreError.
class StoreFile {
public:
    // New values by key; a key without one is to be removed.
    using Changes = std::map<std::string, std::optional<Store::Value>, std::less<>>;

    // Checks and reads a whole file, and leaves it as it was.
    static Store::Values Read(const std::filesystem::path& path);
    // Makes a file, readable by its owner only, that holds just these values.
    static void Create(const std::filesystem::path& path, const Store::Values& values);

    // How long a write waits for another program that holds the file, say a backup or a viewer, before it fails.
    static constexpr std::chrono::seconds BusyPatience{3};

    // Opens an existing file for writing.
    explicit StoreFile(const std::filesystem::path& path);

    // In one transaction, gives each of the keys its value, and removes those that have none.
    void Write(const Changes& changes);

private:
    Database _database;
};

} // namespace fizz
