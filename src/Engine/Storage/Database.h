#pragma once

#include "Engine/Storage/Store.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

struct sqlite3;

namespace fizz {

// The file is there, but does not hold what it should. A file that cannot be reached (a busy, full or read-only disk, a
// permission) is a plain StoreError: it may be sound, and is never moved aside.
class DamagedStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

// Another program holds the file, longer than a statement waits for it.
class StoreBusyError : public StoreError {
public:
    StoreBusyError() : StoreError("another program is using it") {}
};

// A connection to a SQLite file. Every failure throws StoreError.
class Database {
public:
    using Row = std::vector<Store::Value>;

    // Makes an empty file, readable by its owner only, in place of any that is there.
    static void CreateEmpty(const std::filesystem::path& path);

    // Opens an existing file, through the file system of that name, or else the system's own.
    explicit Database(const std::filesystem::path& path, const char* vfs = nullptr);

    // Any number of statements, without arguments.
    void Execute(const char* sql);

    // One statement, with an argument for each question mark. NULL reads as the empty text.
    std::vector<Row> Query(const char* sql, const Row& arguments = {});

    // Keeps all that `work` changes, or when it throws none of it.
    void Transact(const std::function<void()>& work);

    // A file that another connection holds is waited for that long before a statement fails as busy.
    void WaitWhenBusy(std::chrono::milliseconds patience);
    // From now on no wait goes on past that moment, not even one that has begun. Any thread may call it.
    void EndWaitsBy(std::chrono::steady_clock::time_point moment);

    // The number that the file's header keeps for its owner, of 32 bits with a sign; one that does not fit throws.
    // Setting it belongs to a transaction like any change.
    int64_t UserVersion();
    void SetUserVersion(int64_t number);
    // The other such number, of the same size, kept for the file's owner in the header.
    int64_t ApplicationId();
    void SetApplicationId(int64_t number);

    // Copies what the write-ahead log holds into the file and empties the log, without waiting for another program.
    // Whether the file holds all of it now: one that reads the file or writes to it may keep some in the log, and so
    // may a failure.
    bool Checkpoint();

    // The length of the file itself, without its log.
    int64_t FileSize();

    // Closing then leaves the file as it was, and does not fold the write-ahead log into it.
    void KeepLogOnClose();

private:
    struct Patience {
        std::chrono::milliseconds length{0};
        std::atomic<std::chrono::steady_clock::time_point> end{std::chrono::steady_clock::time_point::max()};
        std::chrono::steady_clock::time_point waitingSince; // Only the connection's thread touches it.
    };

    static int OnBusy(void* patience, int count);
    void Check(int result) const;
    int SystemError(int result) const;
    void SetHeaderNumber(std::string_view pragma, int64_t number);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unique_ptr<Patience> _patience = std::make_unique<Patience>(); // Where SQLite's call finds it.
};

// The value as a text; a number is written out.
std::string TextOf(const Store::Value& value);

} // namespace fizz
