#include "Engine/Storage/Store.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/StoreWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace fizz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SaveName = "save.db";
constexpr std::string_view GoodCopyName = "save.good.db";
// What SQLite keeps beside a file; it belongs to that file and would ruin another.
constexpr std::string_view CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

fs::path UnusedAsidePath(const fs::path& folder)
{
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("save.damaged-{}.db", number);
        if (!fs::exists(path)) {
            return path;
        }
    }
}

// A folder or a file that the game could read but not write would lose every change, and one that it cannot read at
// all is no damaged save: the player is told, and nothing is moved.
void RequireAccess(const fs::path& path, std::string_view what)
{
    const int reading = fs::is_directory(path) ? R_OK | X_OK : R_OK;
    for (const auto& [mode, verb] : {std::pair(reading, "read"), std::pair(W_OK, "written")}) {
        if (access(path.c_str(), mode) != 0) {
            throw StoreError(fmt::format("{} cannot be {} ({})", what, verb, std::strerror(errno)));
        }
    }
}

fs::path MoveAside(const fs::path& path)
{
    const fs::path aside = UnusedAsidePath(path.parent_path());
    for (const std::string_view suffix : CompanionSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) {
            fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
        }
    }
    fs::rename(path, aside);
    return aside;
}

} // namespace

// The system drops the lock with the process, however that ends.
class Store::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (_descriptor < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(_descriptor);
            throw StoreError("the game is already running there; close the other one first");
        }
    }
    ~FolderLock() { close(_descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes a renaming in the folder outlast a power cut.
    void Sync() const { fsync(_descriptor); }

private:
    int _descriptor;
};

fs::path Store::DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "fizz";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fizz";
}

Store::Store(const fs::path& folder) : _folder(folder)
{
    const fs::path save = folder / SaveName;
    try {
        if (fs::exists(folder) && !fs::is_directory(folder)) {
            throw StoreError("it is a file, not a folder");
        }
        fs::create_directories(folder);
        RequireAccess(folder, "the folder");
        for (const std::string_view name : {SaveName, GoodCopyName}) {
            if (fs::exists(folder / name)) {
                RequireAccess(folder / name, name);
            }
        }
        _lock = std::make_unique<FolderLock>(folder);
        std::optional<Contents> contents = TryRead(save);
        if (contents) {
            std::optional<Contents> copy = ReadFormerGoodCopy();
            // A quit that could not write the save made its copy all the same; the save, which is sound, is older.
            if (copy && copy->flushNumber > contents->flushNumber) {
                log::Warning("The save is older than {}, and the game goes on from the copy", GoodCopyName);
                std::swap(*contents, *copy);
                WriteCopy(save, *contents);
            }
            _formerGoodCopy = copy ? std::move(copy->values) : Values{};
        } else {
            contents = TryRead(folder / GoodCopyName);
            if (contents) {
                log::Warning("The save was restored from {}", GoodCopyName);
            } else {
                contents.emplace();
                _isStartedAfresh = !_keptAside.empty();
            }
            WriteCopy(save, *contents);
        }
        _values = std::move(contents->values);
        _flushNumber = contents->flushNumber;
        _writer = std::make_unique<StoreWriter>(std::make_unique<StoreFile>(save), [this](const Contents& copy) {
            WriteCopy(_folder / GoodCopyName, copy);
        });
    } catch (const std::system_error& error) {
        // The system's own words, without the name of the call that failed.
        throw StoreError(fmt::format("Cannot use the save in {}: {}", folder.string(), error.code().message()));
    } catch (const std::runtime_error& error) {
        throw StoreError(fmt::format("Cannot use the save in {}: {}", folder.string(), error.what()));
    }
}

Store::~Store()
{
    WaitForWriter();
}

std::optional<Store::Contents> Store::TryRead(const fs::path& path)
{
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    try {
        return StoreFile::Read(path);
    } catch (const DamagedStoreError& error) {
        const fs::path& aside = _keptAside.emplace_back(MoveAside(path));
        log::Warning("{} cannot be read ({}); it is kept as {}", path.string(), error.what(), aside.string());
        return std::nullopt;
    }
}

// A copy that cannot be read is left for the next renewal to replace.
std::optional<Store::Contents> Store::ReadFormerGoodCopy() const
{
    const fs::path path = _folder / GoodCopyName;
    try {
        if (fs::exists(path)) {
            return StoreFile::Read(path);
        }
    } catch (const StoreError& error) {
        log::Warning("{} cannot be read ({}), and will be renewed", path.string(), error.what());
    }
    return std::nullopt;
}

std::optional<std::string> Store::GoodCopyString(std::string_view key) const
{
    const auto found = _formerGoodCopy.find(key);
    const std::string* text = found == _formerGoodCopy.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
}

// Made under another name first, so that a half-written file never stands where a whole one is expected. The writer
// makes the good copy on its thread: this touches nothing that changes after the start.
void Store::WriteCopy(const fs::path& path, const Contents& contents) const
{
    const fs::path draft = WithSuffix(path, ".new");
    StoreFile::Create(draft, contents);
    for (const std::string_view suffix : CompanionSuffixes) {
        fs::remove(WithSuffix(path, suffix));
    }
    fs::rename(draft, path);
    _lock->Sync();
}

template <class T>
T Store::Get(std::string_view key, T fallback) const
{
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

int Store::GetInt(std::string_view key, int fallback) const
{
    return int(Get<int64_t>(key, fallback));
}

float Store::GetFloat(std::string_view key, float fallback) const
{
    return float(Get<double>(key, fallback));
}

void Store::Set(std::string_view key, Value value)
{
    const auto found = _values.find(key);
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changedKeys.emplace(key);
    }
}

void Store::Remove(std::string_view key)
{
    if (_values.erase(std::string(key))) {
        _changedKeys.emplace(key);
    }
}

void Store::RemoveAll()
{
    for (const auto& [key, value] : _values) {
        _changedKeys.insert(key);
    }
    _values.clear();
}

// The writer is handed copies, so that the game may change its values while the file is being written.
StoreTask Store::TakeChanges()
{
    StoreTask task{.flushNumber = _changedKeys.empty() ? _flushNumber : ++_flushNumber};
    for (const std::string& key : _changedKeys) {
        const auto found = _values.find(key);
        task.changes.emplace(key, found == _values.end() ? std::nullopt : std::optional(found->second));
    }
    _changedKeys.clear();
    return task;
}

void Store::Flush()
{
    if (!HasUnflushedChanges() || _isQuitting) {
        return;
    }
    StoreTask task = TakeChanges();
    if (_isGoodCopyDue) {
        task.goodCopy = _values;
    }
    Hand(std::move(task));
}

void Store::BeginQuit()
{
    if (std::exchange(_isQuitting, true)) {
        return;
    }
    _writer->EndWaitsBy(std::chrono::steady_clock::now() + StoreFile::BusyPatience);
}

bool Store::FlushLast()
{
    BeginQuit();
    StoreTask task = TakeChanges();
    task.goodCopy = _values;
    Hand(std::move(task));
    _lastTask = _handedCount;
    WaitForWriter();
    return _isLastFlushKept;
}

// Changes that have not been handed yet are in the copy too, so it holds the state of the next flush.
void Store::RenewGoodCopy()
{
    Hand({.goodCopy = _values, .flushNumber = _changedKeys.empty() ? _flushNumber : _flushNumber + 1});
}

void Store::Hand(StoreTask task)
{
    const size_t number = ++_handedCount;
    if (task.goodCopy && std::exchange(_isGoodCopyDue, false)) {
        _dueCopyTask = number;
    }
    std::future<void> done = _writer->Hand(std::move(task));
    if (_jobs) {
        _jobs->Await(std::move(done), [this, number] { Report(number); });
    }
}

bool Store::WaitForWriter()
{
    _writer->Wait();
    Report(_handedCount);
    return !HasUnflushedChanges();
}

// The outcomes of the writer's tasks up to that one, which have all been done.
void Store::Report(size_t handedCount)
{
    if (handedCount <= _reportedCount) {
        return;
    }
    for (const StoreWriter::Outcome& outcome : _writer->TakeOutcomes(handedCount - _reportedCount)) {
        const size_t number = ++_reportedCount;
        _isWriterHoldingChanges = outcome.isHoldingChanges;
        // In a quit, what the earlier flushes failed to write is held for the last one, which alone has its say. What
        // its copy holds the next start goes on from.
        const bool isFailed = !outcome.writeError.empty();
        if (number == _lastTask) {
            _isLastFlushKept = !isFailed || outcome.isCopyRenewed;
            if (isFailed && outcome.isCopyRenewed) {
                log::Warning("The game could not be saved in {} ({}); {} holds the last changes, and the next start "
                             "goes on from there",
                             SaveName, outcome.writeError, GoodCopyName);
            } else if (isFailed) {
                log::Warning("The game could not be saved, and the last changes are lost: {}", outcome.writeError);
            }
        } else if (isFailed && _lastTask == 0) {
            log::Warning("The game could not be saved, and will try again: {}", outcome.writeError);
        }
        if (!outcome.copyError.empty()) {
            log::Warning("The copy of the save could not be renewed: {}", outcome.copyError);
        }
        // The copy that a run owes after its first flush is owed until one has been made.
        _isGoodCopyDue = _isGoodCopyDue || (number == _dueCopyTask && !outcome.isCopyRenewed);
    }
}

void Store::SetCopyAside()
{
    try {
        const fs::path aside = UnusedAsidePath(_folder);
        WriteCopy(aside, {.values = _values, .flushNumber = _flushNumber});
        log::Warning("The save as it was found is kept as {}", aside.string());
    } catch (const std::runtime_error& error) {
        log::Warning("No copy of the save could be set aside: {}", error.what());
    }
}

} // namespace fizz
