#pragma once

#include "Engine/Storage/Database.h"

#include <limits>

namespace fizz {

// The SQLite file under a Store. Every failure throws StoreError.
class StoreFile {
public:
    // New values by key; a key without one is to be removed.
    using Changes = std::map<std::string, std::optional<Store::Value>, std::less<>>;

    // SQLite reads the write-ahead log that it finds beside a file into it, whichever file it was written over, so the
    // writer ties each log to its file. Every file has a number of its own in the header's application id. A log, from
    // the moment that it is empty until it has been folded into the file whole, runs under a new number, which its
    // first write puts in the header with the number that the file held when the log began; the header of the file on
    // the disk holds one of the two all along, however much of the log has been folded in. The writer folds the log in
    // after every write, so that a file put back after a kill seldom finds one.
    struct LogTie {
        int64_t number = 0;          // 0 in a file from before the tie.
        std::optional<int64_t> base; // None when it cannot be read.

        // Whether the log may be read into a file whose own header holds that number.
        bool IsWrittenOver(std::optional<int64_t> fileNumber) const;
    };

    // Checks and reads a whole file, with any log beside it, in copies of the two in memory, and so leaves the disk as
    // it was: SQLite makes neither a log nor the index of one beside it. The tie of its last write is kept when asked
    // for, also when the file turns out damaged.
    static Store::Contents Read(const std::filesystem::path& path, LogTie* tie = nullptr);
    // The same without the log.
    static Store::Contents ReadAlone(const std::filesystem::path& path);
    // How a file is kept. A good copy is kept in the form of a rollback journal, which SQLite writes only within a
    // write: another program that writes it keeps a start from reading it meanwhile. The writer keeps the save in the
    // write-ahead log's form.
    enum class Form { Journal, Log };
    // Makes a file, readable by its owner only, that holds just these values, with a number of its own.
    static void Create(const std::filesystem::path& path, const Store::Contents& contents, Form form = Form::Journal);
    // The number in the header of the file on the disk, whatever log is beside it; none when it is no SQLite file.
    static std::optional<int64_t> NumberOnDisk(const std::filesystem::path& path);
    // Whether the file on the disk is in the write-ahead log's form. The writer opens no other: SQLite would write it
    // into that form through a rollback journal, which a kill would leave beside the save.
    static bool IsInLogForm(const std::filesystem::path& path);

    // How long a write waits for another program that holds the file, say a backup or a viewer, before it fails.
    static constexpr std::chrono::seconds BusyPatience{3};
    // The file's header keeps the flush number in 32 bits with a sign.
    static constexpr int64_t HighestFlushNumber = std::numeric_limits<int32_t>::max();

    // Opens an existing file for writing.
    explicit StoreFile(const std::filesystem::path& path);

    // From now on a write waits for another program no longer than until that moment. Any thread may call it.
    void EndWaitsBy(std::chrono::steady_clock::time_point moment) { _database.EndWaitsBy(moment); }

    // In one transaction, gives each of the keys its value, removes those that have none, and marks the file as
    // holding the state of that flush, which went on from the `history` of its lineage. Then folds the log in.
    void Write(const Changes& changes, Store::Mark mark, const std::vector<Store::Mark>& history);

private:
    struct Log {
        LogTie tie;
        bool isTied = false; // Whether a write has put the tie in the file already.
    };

    static Store::Contents ReadCopy(const std::filesystem::path& path, bool isLogRead, LogTie* tie);
    Log BeginLog(bool isFoldedIn);

    std::filesystem::path _path;
    Database _database;
    std::optional<int64_t> _writtenLineage; // Since the file was opened.
    std::optional<Log> _log;                // While the file has a log that is not folded in whole.
};

} // namespace fizz
