#include "Engine/Storage/StoreFile.h"

#include "Engine/Storage/MemoryFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace fizz {
namespace {

void Put(Database& database, const std::string& key, const Store::Value& value)
{
    database.Query("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", {key, value});
}

// The flush number is in the header, the rest of the mark in a table of one row, which is made anew with the history
// of its lineage: a file from before the tables gets them, and one whose tables are damaged sound ones.
void PutMark(Database& database, const Store::Contents& mark)
{
    database.SetUserVersion(mark.flushNumber);
    database.Execute("DROP TABLE IF EXISTS mark; "
                     "CREATE TABLE mark (lineage INTEGER, follows_flush INTEGER, follows_lineage INTEGER); "
                     "DROP TABLE IF EXISTS history; "
                     "CREATE TABLE history (lineage INTEGER, flush_number INTEGER)");
    if (mark.follows) {
        database.Query("INSERT INTO mark VALUES (?, ?, ?)",
                       {mark.lineage, mark.follows->flushNumber, mark.follows->lineage});
    } else {
        database.Query("INSERT INTO mark (lineage) VALUES (?)", {mark.lineage});
    }
    for (const Store::Mark& earlier : mark.history) {
        database.Query("INSERT INTO history VALUES (?, ?)", {earlier.lineage, earlier.flushNumber});
    }
}

// A table that is missing or damaged has no rows.
std::vector<Database::Row> RowsOf(Database& database, const char* sql)
{
    try {
        return database.Query(sql);
    } catch (const DamagedStoreError&) {
        return {};
    }
}

// A mark that is missing, or is not made of numbers, tells nothing; the values beside it are no less sound. A history
// that cannot be read holds nothing, so that no earlier state passes for one that this holds.
void ReadMark(Database& database, Store::Contents& contents)
{
    const std::vector<Database::Row> rows =
        RowsOf(database, "SELECT lineage, follows_flush, follows_lineage FROM mark");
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
    for (const Database::Row& row : RowsOf(database, "SELECT lineage, flush_number FROM history ORDER BY rowid")) {
        const auto* earlierLineage = std::get_if<int64_t>(&row[0]);
        const auto* flushNumber = std::get_if<int64_t>(&row[1]);
        if (!earlierLineage || !flushNumber) {
            contents.history.clear();
            return;
        }
        contents.history.push_back({*flushNumber, *earlierLineage});
    }
}

StoreFile::LogTie ReadTie(Database& database)
{
    StoreFile::LogTie tie{.number = database.ApplicationId()};
    const std::vector<Database::Row> rows = RowsOf(database, "SELECT number FROM log_base");
    if (rows.size() == 1 && std::holds_alternative<int64_t>(rows[0][0])) {
        tie.base = std::get<int64_t>(rows[0][0]);
    }
    return tie;
}

// Of the header's 32 bits; never 0, which files from before the tie have, nor `other`.
int64_t NewNumber(int64_t other)
{
    std::random_device device;
    std::uniform_int_distribution<int32_t> numbers(std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max());
    for (;;) {
        if (const int64_t number = numbers(device); number != 0 && number != other) {
            return number;
        }
    }
}

// What SQLite's own readers hold while they read a file, so that no other program writes it meanwhile: the byte that
// a writer takes as it waits for the readers to end, and the range that each reader shares. A lock of the open file,
// which a traditional lock of any process keeps out, this one's too.
class ReadLock {
public:
    explicit ReadLock(const std::filesystem::path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (_descriptor < 0) {
            throw StoreError(std::strerror(errno));
        }
        constexpr off_t Pending = 0x40000000;
        constexpr off_t SharedLength = 510;
        for (const auto [start, length] : {std::pair(Pending, off_t{1}), std::pair(Pending + 2, SharedLength)}) {
            struct flock lock = {.l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = start, .l_len = length};
            if (fcntl(_descriptor, F_OFD_SETLK, &lock) != 0) {
                const int error = errno;
                close(_descriptor);
                if (error == EAGAIN || error == EACCES) {
                    throw StoreBusyError();
                }
                throw StoreError(std::strerror(error));
            }
        }
    }
    ~ReadLock() { close(_descriptor); }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

private:
    int _descriptor;
};

// The first 100 bytes of a SQLite file: a text that names the format, the versions at 18 and 19, and the application id
// at 68, in 4 bytes with the highest first.
using Header = std::array<char, 100>;

std::optional<Header> HeaderOf(const std::filesystem::path& path)
{
    constexpr std::string_view Format("SQLite format 3\0", 16);
    Header header = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size()) || std::string_view(header.data(), Format.size()) != Format) {
        return std::nullopt;
    }
    return header;
}

} // namespace

// A log from before the tie is read in as it always was; so is one beside a file whose header is torn, which only the
// log can mend.
bool StoreFile::LogTie::IsWrittenOver(std::optional<int64_t> fileNumber) const
{
    if (number == 0 || !fileNumber) {
        return true;
    }
    return *fileNumber == number || *fileNumber == base;
}

Store::Contents StoreFile::Read(const std::filesystem::path& path, LogTie* tie)
{
    return ReadCopy(path, true, tie);
}

Store::Contents StoreFile::ReadAlone(const std::filesystem::path& path)
{
    return ReadCopy(path, false, nullptr);
}

Store::Contents StoreFile::ReadCopy(const std::filesystem::path& path, bool isLogRead, LogTie* tie)
{
    MemoryFolder copies;
    std::string copy;
    {
        const ReadLock lock(path);
        copy = copies.CopyIn(path, "file.db");
        if (const std::filesystem::path log = std::filesystem::path(path) += "-wal";
            isLogRead && std::filesystem::exists(log)) {
            copies.CopyIn(log, "file.db-wal");
        }
    }
    Database database(copy, MemoryFolder::Vfs);
    database.KeepLogOnClose(); // The file may be damaged.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA temp_store = MEMORY");
    // Read first, so that a log that does not add up with the file can still tell whether it was written over it.
    if (tie) {
        *tie = {};
        try {
            *tie = ReadTie(database);
        } catch (const DamagedStoreError&) {
        }
    }

    const std::vector<Database::Row> check = database.Query("PRAGMA integrity_check(1)");
    if (check.empty() || TextOf(check[0][0]) != "ok") {
        throw DamagedStoreError("its pages do not add up");
    }
    // SQLite reads the missing end of a file that was cut short as zeros, which the check above may not notice.
    const int64_t pageSize = std::get<int64_t>(database.Query("PRAGMA page_size").at(0).at(0));
    if (database.FileSize() % pageSize != 0) {
        throw DamagedStoreError("it is cut short");
    }
    Store::Contents contents{.flushNumber = database.UserVersion()};
    ReadMark(database, contents);
    for (Database::Row& row : database.Query("SELECT key, value FROM prefs")) {
        contents.values[TextOf(row[0])] = std::move(row[1]);
    }
    return contents;
}

void StoreFile::Create(const std::filesystem::path& path, const Store::Contents& contents, Form form)
{
    Database::CreateEmpty(path);
    Database database(path);
    database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
    database.Transact([&] {
        database.SetApplicationId(NewNumber(0));
        database.Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : contents.values) {
            Put(database, key, value);
        }
        PutMark(database, contents);
    });
    // Without a journal, the change of form is written in place like the rest of a file that takes no place until it
    // is whole.
    if (form == Form::Log) {
        database.Execute("PRAGMA journal_mode = WAL");
    }
}

std::optional<int64_t> StoreFile::NumberOnDisk(const std::filesystem::path& path)
{
    const std::optional<Header> header = HeaderOf(path);
    if (!header) {
        return std::nullopt;
    }
    uint32_t number = 0;
    for (size_t at = 68; at < 72; ++at) {
        number = number << 8 | uint8_t((*header)[at]);
    }
    return int32_t(number);
}

// The versions that SQLite reads and writes the file by, 2 for the write-ahead log and 1 for a rollback journal.
bool StoreFile::IsInLogForm(const std::filesystem::path& path)
{
    const std::optional<Header> header = HeaderOf(path);
    return header && (*header)[18] == 2 && (*header)[19] == 2;
}

StoreFile::StoreFile(const std::filesystem::path& path) : _path(path), _database(path)
{
    _database.WaitWhenBusy(BusyPatience);
    // The writer folds the log in itself, so that it knows when a log ends.
    _database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
}

// A log that is not folded in whole, because another program reads the file or a start left it so, goes on with the
// tie that its writes have: the file on the disk holds one of its numbers.
StoreFile::Log StoreFile::BeginLog(bool isFoldedIn)
{
    if (!isFoldedIn) {
        const LogTie tie = ReadTie(_database);
        if (tie.number != 0 && tie.base) {
            return {.tie = tie, .isTied = true};
        }
        // Of a game from before the tie, which never folded it in: it was begun over the file on the disk.
        const int64_t base = NumberOnDisk(_path).value_or(0);
        return {.tie = {.number = NewNumber(base), .base = base}};
    }
    const int64_t base = _database.ApplicationId();
    return {.tie = {.number = NewNumber(base), .base = base}};
}

// Once the file holds all of a log, whoever folded it in, its tie ends: SQLite may begin the log anew at the next
// write, and what it held before is then only in the file.
void StoreFile::Write(const Changes& changes, Store::Mark mark, const std::vector<Store::Mark>& history)
{
    const bool isFoldedIn = _database.Checkpoint();
    if (!_log || isFoldedIn) {
        _log = BeginLog(isFoldedIn);
    }
    _database.Transact([&] {
        if (!_log->isTied) {
            _database.SetApplicationId(_log->tie.number);
            _database.Execute("DROP TABLE IF EXISTS log_base; CREATE TABLE log_base (number INTEGER)");
            _database.Query("INSERT INTO log_base VALUES (?)", {*_log->tie.base});
        }
        // The rest of the mark only changes with the lineage, and the header is cheaper to write.
        if (mark.lineage == _writtenLineage) {
            _database.SetUserVersion(mark.flushNumber);
        } else {
            PutMark(_database, {.flushNumber = mark.flushNumber, .lineage = mark.lineage, .history = history});
        }
        for (const auto& [key, value] : changes) {
            if (value) {
                Put(_database, key, *value);
            } else {
                _database.Query("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
    _log->isTied = true;
    _writtenLineage = mark.lineage;
    if (_database.Checkpoint()) {
        _log.reset();
    }
}

} // namespace fizz
