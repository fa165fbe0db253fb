#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fizz {

class Jobs;
class StoreWriter;
struct StoreTask;

// The save cannot be used at all. The message is one line, meant for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts, integers and floats by key, kept in save.db. Writes go to memory, and reach the file with a flush, which a
// thread of the store's own writes while the game steps on.
class Store {
public:
    using Value = std::variant<std::string, int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;
    // What a file holds. It is marked with the number of the flush whose state it holds, so that of the save and its
    // good copy the newer one can be told: a quit that could only make the copy leaves the newer state there. Files
    // from before the mark read as 0.
    struct Contents {
        Values values;
        int64_t flushNumber = 0;
    };

    // $XDG_DATA_HOME/fizz.
    static std::filesystem::path DefaultFolder();

    // Takes the folder for this game alone, and throws StoreError when another has it, or when the folder or the save
    // cannot be written. A save that is damaged is moved aside and the good copy takes its place.
    explicit Store(const std::filesystem::path& folder);
    // Does not flush: the engine does, after the last handler of a quit. Waits for the writer to end what it was
    // handed.
    ~Store();

    // A key that is missing, or holds a value of another kind, reads as the fallback.
    bool Has(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string text) { Set(key, std::move(text)); }
    void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void Remove(std::string_view key);
    void RemoveAll();

    // Hands every change since the last flush to the writer and returns at once; the writer keeps all of them in the
    // file, or none. A failure is logged, and the next flush tries again.
    void Flush();
    // A quit has begun, whose handlers of focus lost, pause and quit may flush in a row: from now on flushes leave
    // their changes to FlushLast, which writes them all at once, and no write waits for another program that holds
    // the file for longer than BusyPatience from now, so that the quit waits once.
    void BeginQuit();
    // The flush at quit, which renews the good copy as well and waits for the writer. Whether every change is on the
    // disk: when the save cannot be written, the copy may hold them, and the next start goes on from it; what neither
    // holds is lost, and is logged so.
    bool FlushLast();
    // Changes that have not been handed to the writer, or that it failed to write.
    bool HasUnflushedChanges() const { return !_changedKeys.empty() || _isWriterHoldingChanges; }
    // Waits until the writer has done all that it was handed, and reports on it. Whether every change is in the file.
    bool WaitForWriter();
    // From now on, what became of a write is reported through `jobs`, at the start of the first step after it ended;
    // they must go before the store does. Without them it is reported when the store waits for its writer.
    void ReportThrough(Jobs& jobs) { _jobs = &jobs; }

    // Replaces the copy that stands in for a damaged save with what the store holds now. The first flush of a run that
    // writes does it too: by then the game has read its records, and the copy from before still holds any that it
    // found damaged. The writer makes the copy, after the changes that it was handed before.
    void RenewGoodCopy();
    // What the good copy held for a key when the store was opened, for a text that turns out to be damaged.
    std::optional<std::string> GoodCopyString(std::string_view key) const;
    // Keeps what the store holds now in a file that is never touched again, for when some of it is about to be lost.
    void SetCopyAside();

    const std::filesystem::path& Folder() const { return _folder; }

    // The damaged files that were moved aside as the store opened, where they are kept now.
    const std::vector<std::filesystem::path>& KeptAside() const { return _keptAside; }
    // The save was damaged and no good copy could take its place, so the store started empty.
    bool IsStartedAfresh() const { return _isStartedAfresh; }

private:
    class FolderLock;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    std::optional<Contents> TryRead(const std::filesystem::path& path);
    std::optional<Contents> ReadFormerGoodCopy() const;
    void WriteCopy(const std::filesystem::path& path, const Contents& contents) const;
    StoreTask TakeChanges();
    void Hand(StoreTask task);
    void Report(size_t handedCount);

    std::filesystem::path _folder;
    std::unique_ptr<FolderLock> _lock;
    Values _values;
    std::set<std::string> _changedKeys;
    Values _formerGoodCopy;
    std::vector<std::filesystem::path> _keptAside;
    bool _isStartedAfresh = false;
    bool _isGoodCopyDue = true;
    bool _isWriterHoldingChanges = false;
    bool _isQuitting = false;
    bool _isLastFlushKept = false;
    int64_t _flushNumber = 0; // Of the last flush that changed something, or of the file as it was read.
    Jobs* _jobs = nullptr;
    size_t _handedCount = 0;
    size_t _reportedCount = 0;
    size_t _dueCopyTask = 0;
    size_t _lastTask = 0;                 // The one that FlushLast handed.
    std::unique_ptr<StoreWriter> _writer; // Last, as it ends first: it uses all of the above.
};

} // namespace fizz
