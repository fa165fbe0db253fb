#pragma once

#include "Engine/Storage/Store.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the start, which reads the folder, and the running store share of it: the names of the files, the companions
// that SQLite keeps beside them, the lineages, and the lock that keeps the folder for one game.
namespace fizz::storage {

inline constexpr std::string_view SaveName = "save.db";
inline constexpr std::string_view GoodCopyName = "save.good.db";
inline constexpr std::string_view AsidePrefix = "save.damaged-";
// What SQLite keeps beside a file; it belongs to that file and would ruin another.
inline constexpr std::string_view CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

inline std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix)
{
    return path += suffix;
}

// A log is kept aside under the name of a file that is not there, which no other takes.
std::filesystem::path UnusedAsidePath(const std::filesystem::path& folder);

// Never 0, which the files from before the lineage have.
int64_t NewLineage();

// A lineage for every run: a copy older than that many runs reads as not held, and is kept aside rather than dropped.
inline constexpr size_t HistoryLength = 1000;

} // namespace fizz::storage

namespace fizz {

// The system drops the lock with the process, however that ends.
class Store::FolderLock {
public:
    // Another game holds the folder.
    struct Taken {};

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes a renaming in the folder outlast a power cut.
    void Sync() const;

private:
    int _descriptor;
};

} // namespace fizz
