#include "Engine/Storage/Store.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/StoreFile.h"
#include "Engine/Storage/StoreFolder.h"
#include "Engine/Storage/StoreWriter.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

// The running store: its values, its flushes and the writer. How a start reads the folder is in Store.Open.cpp.
namespace fizz {

using namespace storage;
namespace fs = std::filesystem;

fs::path storage::UnusedAsidePath(const fs::path& folder)
{
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("{}{}.db", AsidePrefix, number);
        if (!fs::exists(path) && std::ranges::none_of(CompanionSuffixes, [&](std::string_view suffix) {
                return fs::exists(WithSuffix(path, suffix));
            })) {
            return path;
        }
    }
}

int64_t storage::NewLineage()
{
    std::random_device device;
    std::uniform_int_distribution<int64_t> lineages(1, std::numeric_limits<int64_t>::max());
    return lineages(device);
}

Store::~Store()
{
    writeFailureChanged.Clear(); // Its listeners may have gone before the store.
    WaitForWriter();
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
    Replace(path, draft);
}

void Store::Replace(const fs::path& path, const fs::path& draft) const
{
    // A file must not be left without its log, which may hold its last flushes: it goes first, when it has one. A
    // start that follows finds no such file, rather than an older state of it.
    const auto hasCompanion = [&] {
        return std::ranges::any_of(CompanionSuffixes,
                                   [&](std::string_view suffix) { return fs::exists(WithSuffix(path, suffix)); });
    };
    if (hasCompanion()) {
        fs::remove(path);
        _lock->Sync();
    }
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
        NoteChange(key);
    }
}

void Store::Remove(std::string_view key)
{
    if (_values.erase(std::string(key))) {
        NoteChange(key);
    }
}

void Store::RemoveAll()
{
    for (const auto& [key, value] : _values) {
        NoteChange(key);
    }
    _values.clear();
}

void Store::NoteChange(std::string_view key)
{
    _changedKeys.emplace(key);
    if (_isGoodCopyHeld) {
        _writtenWhileHeld.emplace(key);
    }
}

// Past the highest number that a file keeps, the numbers begin again in a new lineage. The copy is due then, so that
// it goes on in the new lineage with the save; one that a quit made while the save stood at the end of the old one
// follows that state, and still takes its place.
Store::Mark Store::NextMark()
{
    if (_flushNumber >= StoreFile::HighestFlushNumber) {
        _history.insert(_history.begin(), {_flushNumber, _lineage});
        _history.resize(std::min(_history.size(), HistoryLength));
        _lineage = NewLineage();
        _flushNumber = 0;
        _isGoodCopyDue = true;
    }
    return {_flushNumber + 1, _lineage};
}

// The writer is handed copies, so that the game may change its values while the file is being written.
StoreTask Store::TakeChanges()
{
    StoreTask task{.mark = {_flushNumber, _lineage}};
    if (!_changedKeys.empty()) {
        task.mark = NextMark();
        _flushNumber = task.mark.flushNumber;
    }
    task.history = _history;
    for (const std::string& key : _changedKeys) {
        const auto found = _values.find(key);
        task.changes.emplace(key, found == _values.end() ? std::nullopt : std::optional(found->second));
    }
    _changedKeys.clear();
    return task;
}

void Store::Flush()
{
    beforeWrite();
    if (!HasUnflushedChanges() || _isQuitting) {
        return;
    }
    StoreTask task = TakeChanges();
    if (_isGoodCopyDue && MayRenewGoodCopy()) {
        task.goodCopy = _values;
    }
    Hand(std::move(task));
}

void Store::BeginQuit(std::chrono::steady_clock::time_point leftAt)
{
    if (std::exchange(_isQuitting, true) || !_writer) {
        return;
    }
    _writer->EndWaitsBy(leftAt + StoreFile::BusyPatience);
}

bool Store::FlushLast()
{
    BeginQuit();
    beforeWrite();
    StoreTask task = TakeChanges();
    if (MayRenewGoodCopy()) {
        task.goodCopy = _values;
    }
    Hand(std::move(task));
    _lastTask = _handedCount;
    WaitForWriter();
    return _isLastFlushKept;
}

// The copy is marked with the state that it holds, which the save must reach with the same values: a later flush
// with more changes under the same mark would leave two files that cannot be told apart.
void Store::RenewGoodCopy()
{
    beforeWrite();
    if (!MayRenewGoodCopy()) {
        Flush();
        return;
    }
    StoreTask task = TakeChanges();
    task.goodCopy = _values;
    Hand(std::move(task));
}

void Store::ReleaseGoodCopy()
{
    if (std::exchange(_isGoodCopyHeld, false)) {
        _writtenWhileHeld.clear();
        _isGoodCopyDue = true;
    }
}

// The next start mends from the copy that it finds, so while the game has not read the values, the copy takes them
// only where they are what it held when the store was opened, or were written since. A value that the copy did not
// hold it does not lose.
bool Store::MayRenewGoodCopy() const
{
    return !_isGoodCopyHeld || std::ranges::all_of(_formerGoodCopy, [this](const auto& entry) {
        const auto found = _values.find(entry.first);
        return _writtenWhileHeld.contains(entry.first) || (found != _values.end() && found->second == entry.second);
    });
}

void Store::Hand(StoreTask task)
{
    if (!_writer) {
        _isWriterHoldingChanges = true;
        return;
    }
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
    if (!_writer) {
        return !HasUnflushedChanges();
    }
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
    const bool wasFailing = IsWriteFailing();
    for (const StoreWriter::Outcome& outcome : _writer->TakeOutcomes(handedCount - _reportedCount)) {
        const size_t number = ++_reportedCount;
        _isWriterHoldingChanges = outcome.isHoldingChanges;
        if (!outcome.writeError.empty()) {
            _writeFailure = outcome.writeError;
            _isWriteHeld = outcome.isWriteHeld;
        }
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
    if (!_isWriterHoldingChanges) {
        _writeFailure.clear();
        _isWriteHeld = false;
    }
    if (IsWriteFailing() != wasFailing && !_isQuitting) {
        writeFailureChanged();
    }
}

void Store::SetCopyAside()
{
    if (!_writer) {
        return;
    }
    try {
        const fs::path aside = UnusedAsidePath(_folder);
        WriteCopy(aside, {.values = _values, .flushNumber = _flushNumber, .lineage = _lineage, .history = _history});
        log::Warning("The save as it was found is kept as {}", aside.string());
    } catch (const std::runtime_error& error) {
        log::Warning("No copy of the save could be set aside: {}", error.what());
    }
}

} // namespace fizz
