#include "Engine/Storage/Store.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/StoreFile.h"
#include "Engine/Storage/StoreFolder.h"
#include "Engine/Storage/StoreWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <system_error>
#include <utility>

// The start's reading of the folder: what it finds there, which file it plays, what it sets aside, and what it writes
// before the writer takes the save.
namespace fizz {

using namespace storage;

namespace {

namespace fs = std::filesystem;

// Hands each companion that the file has to `take`, with the path of the same companion of `other`.
void EachCompanion(const fs::path& path, const fs::path& other,
                   const std::function<void(const fs::path&, const fs::path&)>& take)
{
    for (const std::string_view suffix : CompanionSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) {
            take(WithSuffix(path, suffix), WithSuffix(other, suffix));
        }
    }
}

// The reason that a refusal gives, as the store says it in its own log.
std::string InEnglish(StoreRefusal::Kind kind, const std::string& file, const std::string& cause)
{
    const std::string what = file.empty() ? "the folder" : file;
    switch (kind) {
    case StoreRefusal::Kind::Taken:
        return "the game is already running there; close the other one first";
    case StoreRefusal::Kind::NotAFolder:
        return "it is a file, not a folder";
    case StoreRefusal::Kind::Unreadable:
        return fmt::format("{} cannot be read ({})", what, cause);
    case StoreRefusal::Kind::Unwritable:
        return fmt::format("{} cannot be written ({})", what, cause);
    case StoreRefusal::Kind::Held:
        return fmt::format("{} cannot be read (another program is using it)", what);
    case StoreRefusal::Kind::Stopped:
        break;
    }
    return cause;
}

// Why the start stops, in the parts of a StoreRefusal but for the folder, which the start adds.
class StartStop : public StoreError {
public:
    StartStop(StoreRefusal::Kind kind, std::string file, std::string cause = "")
        : StoreError(InEnglish(kind, file, cause)), kind(kind), file(std::move(file)), cause(std::move(cause))
    {
    }

    StoreRefusal::Kind kind;
    std::string file;
    std::string cause;
};

// A folder or a file that the game could read but not write would lose every change, and one that it cannot read at
// all is no damaged save: the player is told, and nothing is moved. `file` names it in the folder, or is empty for the
// folder itself.
void RequireAccess(const fs::path& path, std::string_view file)
{
    const int reading = fs::is_directory(path) ? R_OK | X_OK : R_OK;
    using enum StoreRefusal::Kind;
    for (const auto& [mode, kind] : {std::pair(reading, Unreadable), std::pair(W_OK, Unwritable)}) {
        if (access(path.c_str(), mode) != 0) {
            throw StartStop(kind, std::string(file), std::strerror(errno));
        }
    }
}

// What a start finds in a file: nothing, what it holds, or why it is damaged; and why the log beside it is none of
// its, when it is not. One that cannot be reached stops the start: it may be sound, and newer than the other.
struct Found {
    std::optional<Store::Contents> contents;
    std::string damage;
    std::string strayLog;
};

// Reads the file, with its log or alone; `name` is the one that the player knows it by.
Found Read(const fs::path& path, const fs::path& name, bool isLogRead, StoreFile::LogTie* tie = nullptr)
{
    try {
        return {.contents = isLogRead ? StoreFile::Read(path, tie) : StoreFile::ReadAlone(path)};
    } catch (const DamagedStoreError& error) {
        return {.damage = error.what()};
    } catch (const StoreBusyError&) {
        throw StartStop(StoreRefusal::Kind::Held, name.string());
    } catch (const StoreError& error) {
        throw StartStop(StoreRefusal::Kind::Unreadable, name.string(), error.what());
    }
}

// Both missing, or the same bytes.
bool IsSameFile(const fs::path& one, const fs::path& other)
{
    const bool exists = fs::exists(one);
    if (exists != fs::exists(other)) {
        return false;
    }
    if (!exists) {
        return true;
    }
    if (fs::file_size(one) != fs::file_size(other)) {
        return false;
    }
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

// The system's reason for the call that has just failed.
[[noreturn]] void ThrowSystemError()
{
    throw std::system_error(errno, std::generic_category());
}

// A file that the system has opened, closed however the work on it ends.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number)
    {
        if (number < 0) {
            ThrowSystemError();
        }
    }
    ~Descriptor() { close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _number; }

private:
    int _number;
};

// A copy that is on the disk before the file that it keeps is written over. It is made by hand: the library's copy
// tells a write that stops short as an input and output error, whatever the system said.
void CopyWhole(const fs::path& from, const fs::path& to)
{
    const Descriptor in(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status = {};
    if (fstat(in.Number(), &status) != 0) {
        ThrowSystemError();
    }
    const Descriptor out(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(in.Number(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ThrowSystemError();
        }
        if (count == 0) {
            break;
        }
        for (ssize_t written = 0; written < count;) {
            const ssize_t step = write(out.Number(), buffer + written, size_t(count - written));
            if (step < 0 && errno != EINTR) {
                ThrowSystemError();
            }
            written += std::max<ssize_t>(step, 0);
        }
    }
    if (fsync(out.Number()) != 0) {
        ThrowSystemError();
    }
}

// SQLite's index of a log takes this much as soon as the log is opened. Beside the pages of a flush, a log holds a
// header for each, and a file may grow by a few pages with the values of its first flush.
constexpr uintmax_t LogIndexRoom = 32 * 1024;
constexpr uintmax_t LogSlack = 32 * 1024;

// What the writer needs beside the save as it opens: the index of its log, and room for the log's first pages.
constexpr uintmax_t WriterRoom[] = {LogIndexRoom, LogSlack};

// Asked of a file without a name for each file that is to be written, which goes with the process however that ends.
// They are held until the last has its room, so that the disk has room for all of them, and each is no larger than
// the file that it stands for: a limit that the system sets on the size of one file is met by every file that fits
// it. A file system that cannot tell is not asked.
void RequireRoom(const fs::path& folder, std::span<const uintmax_t> files)
{
    std::deque<Descriptor> held;
    for (const uintmax_t size : files) {
        const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            return;
        }
        if (descriptor < 0) {
            ThrowSystemError();
        }
        const Descriptor& file = held.emplace_back(descriptor);
        const int error = size == 0 ? 0 : posix_fallocate(file.Number(), 0, off_t(size));
        if (error == EOPNOTSUPP || error == EINVAL) {
            return;
        }
        if (error != 0) {
            throw std::system_error(error, std::generic_category());
        }
    }
}

uintmax_t SizeOrNone(const fs::path& path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

// What the store writes as a run starts, file by file, until its first flush and good copy are through: the index of
// the save's log, a log that may hold every page of the save, and a new good copy, which is made beside the old one
// before it takes its place; then the files that the run writes beside them. Either file may be the one that is
// played, so the larger stands for both.
std::vector<uintmax_t> StartRoom(const fs::path& save, const fs::path& goodCopy, std::span<const uintmax_t> beside)
{
    const uintmax_t played = std::max(SizeOrNone(save), SizeOrNone(goodCopy));
    std::vector<uintmax_t> files = {LogIndexRoom, played + LogSlack, played};
    files.insert(files.end(), beside.begin(), beside.end());
    return files;
}

bool HoldsSomething(const fs::path& path)
{
    return fs::exists(path) && fs::file_size(path) > 0;
}

// A log beside the file is read into it only when it was written over that file, and never on the disk, so that SQLite
// never reads a log into a file that it does not belong to. A rollback journal is never the game's.
Found Look(const fs::path& path)
{
    const fs::path log = WithSuffix(path, "-wal");
    const bool hasJournal = HoldsSomething(WithSuffix(path, "-journal"));
    const bool hasLog = HoldsSomething(log) || hasJournal;
    if (!fs::exists(path)) {
        return {.strayLog = hasLog ? "has no file" : ""};
    }
    if (!hasLog) {
        return Read(path, path.filename(), false);
    }
    std::string why = "is a rollback journal, which the game never keeps";
    if (!hasJournal) {
        StoreFile::LogTie tie;
        Found found = Read(path, path.filename(), true, &tie);
        // A log of this file that does not add up with it makes a damaged file, which is moved aside with its log.
        if (tie.IsWrittenOver(StoreFile::NumberOnDisk(path))) {
            return found;
        }
        why = "was written over another file (this one may have been put back from a backup)";
    }
    Found found = Read(path, path.filename(), false);
    found.strayLog = std::move(why);
    return found;
}

bool IsInRange(int64_t flushNumber)
{
    return flushNumber >= 0 && flushNumber <= StoreFile::HighestFlushNumber;
}

// How a sound good copy stands to the sound save that the start found beside it.
enum class Standing {
    Behind, // It holds nothing that the save does not: the same, or a state that the save has gone on from.
    Ahead,  // It was made after this very state of the save, which could not take the rest.
    Apart,  // It holds what the save does not, and the save is not the state that it followed.
};

// A copy is numbered on from the state that it follows: in that lineage, or in the next, which begins past it or after
// the highest number. One numbered below it is damaged.
bool IsNumberedOn(const Store::Mark& copy, const Store::Mark& follows)
{
    if (copy.lineage == follows.lineage) {
        return copy.flushNumber >= follows.flushNumber;
    }
    return copy.flushNumber > follows.flushNumber || follows.flushNumber == StoreFile::HighestFlushNumber;
}

// A number out of range cannot be told from another, nor can two files of one mark that hold other values. A copy is
// behind only when the save holds its state, by the save's lineage and history; of another history, or one that went
// on from an earlier state after a backup was put back, it is apart. The copy is preferred only while the save stands
// at the state that it follows: once a flush writes the save, or another file is put in its place, it is not.
Standing StandingOf(const Store::Contents& copy, const Store::Contents& save)
{
    if (copy.values == save.values) {
        return Standing::Behind;
    }
    if (copy.GetMark() == save.GetMark() || !IsInRange(copy.flushNumber) || !IsInRange(save.flushNumber)) {
        return Standing::Apart;
    }
    if (copy.follows) {
        if (!IsNumberedOn(copy.GetMark(), *copy.follows)) {
            return Standing::Apart;
        }
        if (*copy.follows == save.GetMark()) {
            return Standing::Ahead;
        }
    }
    return save.Holds(copy.GetMark()) ? Standing::Behind : Standing::Apart;
}

} // namespace

bool Store::Contents::Holds(const Mark& mark) const
{
    if (!IsInRange(mark.flushNumber) || !IsInRange(flushNumber)) {
        return false;
    }
    if (mark.lineage == lineage) {
        return mark.flushNumber <= flushNumber;
    }
    return std::ranges::any_of(history, [&](const Mark& earlier) {
        return earlier.lineage == mark.lineage && mark.flushNumber <= earlier.flushNumber;
    });
}

Store::FolderLock::FolderLock(const fs::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw Taken();
    }
}

Store::FolderLock::~FolderLock()
{
    close(_descriptor);
}

void Store::FolderLock::Sync() const
{
    fsync(_descriptor);
}

fs::path Store::DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "fizz";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fizz";
}

Store::Store(const fs::path& folder, std::span<const uintmax_t> filesBeside) : _folder(folder)
{
    const fs::path save = folder / SaveName;
    const fs::path goodCopy = folder / GoodCopyName;
    try {
        if (fs::exists(folder) && !fs::is_directory(folder)) {
            throw StartStop(StoreRefusal::Kind::NotAFolder, "");
        }
        fs::create_directories(folder);
        RequireAccess(folder, "");
        for (const std::string_view name : {SaveName, GoodCopyName}) {
            if (fs::exists(folder / name)) {
                RequireAccess(folder / name, name);
            }
        }
        _lock = std::make_unique<FolderLock>(folder);
        // Both are read before anything is moved, so that a start that stops leaves the files as they were.
        Found found = Look(save);
        Found copy = Look(goodCopy);
        RequireRoom(folder, StartRoom(save, goodCopy, filesBeside));
        for (const auto& [path, file] : {std::pair(&save, &found), std::pair(&goodCopy, &copy)}) {
            if (!file->strayLog.empty()) {
                MoveLogAside(*path, file->strayLog);
            }
            if (!file->damage.empty()) {
                MoveAside(*path, fmt::format("cannot be read ({})", file->damage));
            }
        }

        std::optional<Contents>& contents = found.contents;
        if (contents && copy.contents) {
            switch (StandingOf(*copy.contents, *contents)) {
            case Standing::Behind:
                break;
            case Standing::Ahead:
                std::swap(*contents, *copy.contents);
                WriteSave(*contents);
                Note(fmt::format("The save is older than {}, which holds what could not be written to it, and the "
                                 "game goes on from the copy",
                                 GoodCopyName));
                break;
            case Standing::Apart:
                KeepCopyAside(goodCopy, "holds what the save does not, but was not made after it (the save may have "
                                        "been put back from a backup, or come from another copy of the folder), and "
                                        "the game goes on from the save");
                break;
            }
            _formerGoodCopy = std::move(copy.contents->values);
        } else if (!contents) {
            contents = std::move(copy.contents);
            if (contents) {
                Note(fmt::format("The save was restored from {}", GoodCopyName));
            } else {
                contents.emplace();
                _isStartedAfresh = !_keptAside.empty();
            }
            WriteSave(*contents);
        }
        // A file from before the tie has 0 for its number, as a backup of those days has, which would take a log
        // begun over it if it were put back after a kill: it gets a number of its own before the writer begins one.
        // One that is not in the log's form (a start was killed before the writer put it in that form) is written
        // anew in it, so that SQLite never writes a rollback journal beside the save.
        if (StoreFile::NumberOnDisk(save).value_or(0) == 0 || !StoreFile::IsInLogForm(save)) {
            WriteSave(*contents);
        }
        const Mark saved = contents->GetMark();
        _lineage = NewLineage();
        if (IsInRange(saved.flushNumber)) {
            _flushNumber = saved.flushNumber;
            if (saved.lineage != 0) {
                _history.push_back(saved);
            }
        }
        _history.insert(_history.end(), contents->history.begin(), contents->history.end());
        _history.resize(std::min(_history.size(), HistoryLength));
        _values = std::move(contents->values);
        // The writer makes the index of the log beside the save, and the log when there is none.
        for (const std::string_view suffix : {"-wal", "-shm"}) {
            if (!fs::exists(WithSuffix(save, suffix))) {
                Made(WithSuffix(save, suffix));
            }
        }
        _writer = std::make_unique<StoreWriter>(
            std::make_unique<StoreFile>(save),
            [this](const Contents& copy) { WriteCopy(_folder / GoodCopyName, copy); }, saved);
    } catch (const FolderLock::Taken&) {
        throw StoreRefusal(StoreRefusal::Kind::Taken, folder);
    } catch (const StartStop& stop) {
        UndoStart();
        throw StoreRefusal(stop.kind, folder, stop.file, stop.cause);
    } catch (const StoreBusyError&) {
        UndoStart();
        // The start writes the save and files of its own making, which no other program has open.
        throw StoreRefusal(StoreRefusal::Kind::Held, folder, std::string(SaveName));
    } catch (const std::system_error& error) {
        UndoStart();
        // The system's own words, without the name of the call that failed.
        throw StoreRefusal(StoreRefusal::Kind::Stopped, folder, "", error.code().message());
    } catch (const std::runtime_error& error) {
        UndoStart();
        throw StoreRefusal(StoreRefusal::Kind::Stopped, folder, "", error.what());
    }
    _undoStart.clear();
    for (const std::string& note : std::exchange(_startNotes, {})) {
        log::Warning("{}", note);
    }
}

Store::Store(const fs::path& folder, ReadingOnly) : _folder(folder)
{
    const auto look = [](const fs::path& path) {
        try {
            return Look(path).contents;
        } catch (const std::runtime_error&) {
            return std::optional<Contents>();
        }
    };
    std::optional<Contents> contents = look(folder / SaveName);
    std::optional<Contents> copy = look(folder / GoodCopyName);
    if (contents && copy && StandingOf(*copy, *contents) == Standing::Ahead) {
        std::swap(contents, copy);
    }
    if (copy) {
        _formerGoodCopy = copy->values;
    }
    if (!contents) {
        contents = std::move(copy);
    }
    if (contents) {
        _values = std::move(contents->values);
    }
}

StoreRefusal::StoreRefusal(Kind kind, fs::path folder, std::string file, std::string cause)
    : StoreError(fmt::format("Cannot use the save in {}: {}", folder.string(), InEnglish(kind, file, cause))),
      kind(kind),
      folder(std::move(folder)),
      file(std::move(file)),
      cause(std::move(cause))
{
}

void Store::Rename(const fs::path& from, const fs::path& to)
{
    fs::rename(from, to);
    _undoStart.emplace_back([from, to] {
        std::error_code ignored;
        fs::rename(to, from, ignored);
    });
}

void Store::Made(const fs::path& path)
{
    _undoStart.emplace_back([path] {
        std::error_code ignored;
        fs::remove(path, ignored);
    });
}

void Store::Note(std::string text)
{
    _startNotes.push_back(std::move(text));
}

// The last change first, and the folder is as the start found it, but for a save that was written anew whole: that is
// done last, once the folder has room for the writer.
void Store::UndoStart() noexcept
{
    for (auto undo = _undoStart.rbegin(); undo != _undoStart.rend(); ++undo) {
        (*undo)();
    }
    _undoStart.clear();
    if (_lock) {
        _lock->Sync();
    }
}

void Store::MoveCompanions(const fs::path& path, const fs::path& to)
{
    EachCompanion(path, to, [this](const fs::path& from, const fs::path& companion) { Rename(from, companion); });
}

void Store::MoveAside(const fs::path& path, std::string_view why)
{
    const fs::path aside = UnusedAsidePath(path.parent_path());
    MoveCompanions(path, aside);
    Rename(path, aside);
    _keptAside.push_back(aside);
    Note(fmt::format("{} {}; it is kept as {}", path.string(), why, aside.string()));
}

// The log is the only trace of what it held: it is kept, with the index that SQLite keeps beside it.
void Store::MoveLogAside(const fs::path& path, std::string_view why)
{
    const fs::path aside = UnusedAsidePath(path.parent_path());
    MoveCompanions(path, aside);
    const fs::path kept = WithSuffix(aside, fs::exists(WithSuffix(aside, "-wal")) ? "-wal" : "-journal");
    _keptAside.push_back(kept);
    Note(fmt::format("The log beside {} {}; the game goes on from the file as it is, and the log is kept as {}",
                     path.string(), why, kept.string()));
}

// The copy stays in place as well: it is what a damaged value is read from, at this start and, until the game has read
// its values, at the next, which finds it here again and keeps it only once.
void Store::KeepCopyAside(const fs::path& path, std::string_view why)
{
    const fs::path folder = path.parent_path();
    const auto isKept = [&](const fs::path& aside) {
        return IsSameFile(path, aside) && std::ranges::all_of(CompanionSuffixes, [&](std::string_view suffix) {
                   return IsSameFile(WithSuffix(path, suffix), WithSuffix(aside, suffix));
               });
    };
    fs::path aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(AsidePrefix) && name.ends_with(".db") && isKept(entry.path())) {
            aside = entry.path();
        }
    }
    if (aside.empty()) {
        aside = UnusedAsidePath(folder);
        EachCompanion(path, aside, [this](const fs::path& from, const fs::path& to) {
            Made(to);
            CopyWhole(from, to);
        });
        Made(aside);
        CopyWhole(path, aside);
        _lock->Sync();
    }
    _keptAside.push_back(aside);
    Note(fmt::format("{} {}; it is kept as {}", path.string(), why, aside.string()));
}

// A save that is written over cannot be put back, so the start asks for room for the writer first. It takes the save's
// place in the form that the writer keeps it in, which SQLite would otherwise write it into through a rollback journal.
void Store::WriteSave(const Contents& contents)
{
    const fs::path save = _folder / SaveName;
    const fs::path draft = WithSuffix(save, ".new");
    Made(draft);
    StoreFile::Create(draft, contents, StoreFile::Form::Log);
    RequireRoom(_folder, WriterRoom);
    if (!fs::exists(save)) {
        Made(save);
    }
    Replace(save, draft);
}

} // namespace fizz
