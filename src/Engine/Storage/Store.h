#pragma once

#include "Engine/Base/Signal.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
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

// A start that the store refuses, in parts, for a message in the player's language: the kind, the file and the
// system's own reason. The message says it in English.
class StoreRefusal : public StoreError {
public:
    enum class Kind {
        Taken,      // Another game has the folder.
        NotAFolder, // The folder's path names a file.
        Unreadable, // `file` cannot be read, or the folder itself when there is none: `cause` says why.
        Unwritable, // `file` cannot be written, or the folder itself when there is none: `cause` says why.
        Held,       // Another program is using `file`.
        Stopped,    // What the start reads, moves or writes failed, for the reason that `cause` gives.
    };

    StoreRefusal(Kind kind, std::filesystem::path folder, std::string file = "", std::string cause = "");

    Kind kind;
    std::filesystem::path folder;
    std::string file;  // The name of one of the store's files in the folder.
    std::string cause; // In the system's own words.
};

// Texts, integers and floats by key, kept in save.db. Writes go to memory, and reach the file with a flush, which a
// thread of the store's own writes while the game steps on.
class Store {
public:
    using Value = std::variant<std::string, int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;
    // Which state a file holds: the number of the flush that led to it, in a lineage of flushes. Numbers are only told
    // apart within one lineage. Every run begins a lineage of its own, numbered on from the state that it plays, and
    // another when the numbers run out: two runs that went on from one state, in two places or after a backup was put
    // back, never share one. Files from before the lineage have 0, and those from before the number too.
    struct Mark {
        int64_t flushNumber = 0;
        int64_t lineage = 0;
        bool operator==(const Mark&) const = default;
    };
    // What a file holds.
    struct Contents {
        Values values;
        int64_t flushNumber = 0;
        int64_t lineage = 0;
        // In a good copy, the mark that the save had when the copy was made: the copy holds that state of the save,
        // and whatever came after it that the save could not take.
        std::optional<Mark> follows;
        // The last state of each earlier lineage that this one went on from, the newest first: the state holds those
        // and all that came before them in their lineage.
        std::vector<Mark> history;

        Mark GetMark() const { return {flushNumber, lineage}; }
        // Whether it holds that state: it is that one, or went on from it.
        bool Holds(const Mark& mark) const;
    };

    // $XDG_DATA_HOME/fizz.
    static std::filesystem::path DefaultFolder();

    // Takes the folder for this game alone, and throws StoreRefusal when another has it, or when the folder, the save
    // or its good copy cannot be read or written, or the disk has no room for what the start writes; the folder is then
    // as it was found, but for a save that was written anew whole. A file that is damaged is moved aside, and
    // the good copy takes the place of a damaged save. A log that a killed run left beside a file is read into it only
    // when it was written over that very file; one that was not (the file was put back from a backup, or came from
    // elsewhere) is moved aside, and the file is played as it is. Of two sound files the save is played, unless the
    // copy was made after that very state of the save (by a quit that could not write it): then the copy is newer, and
    // is played. A copy that holds what the save does not (it was made after another state of it, in this history or
    // another, or its mark cannot be told) is copied aside, once, before the save is played, and stays the copy that
    // damaged values are read from until it is renewed.
    // `filesBeside` is what the run writes in other files of the folder as it starts, the size of each, which the check
    // of room counts with what the store itself writes. The disk must have room for all of them, and each file must
    // be allowed its size: a write past a limit that the system sets on the size of one file stops the start, as a
    // full disk does.
    explicit Store(const std::filesystem::path& folder, std::span<const uintmax_t> filesBeside = {});
    // Reads the files by the same rule, but takes no hold of the folder, and moves and writes nothing: for a look at
    // the save that another game may be using, or that a start could not use. A file that cannot be read counts as
    // none, and a flush keeps nothing.
    struct ReadingOnly {};
    Store(const std::filesystem::path& folder, ReadingOnly);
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

    // Raised first by every flush, the quit's and the good copy's included, so that what is kept elsewhere and is owed
    // to the values goes in before they are written: a write then never holds one half of a change without the other.
    Signal<> beforeWrite;

    // Hands every change since the last flush to the writer and returns at once; the writer keeps all of them in the
    // file, or none. A failure is logged, and the next flush tries again.
    void Flush();
    // A quit has begun, whose handlers of focus lost, pause and quit may flush in a row: from now on flushes leave
    // their changes to FlushLast, which writes them all at once. No write waits for another program that holds the
    // file past BusyPatience from `leftAt`, the first of the focus lost, pause and quit that lead to it, so that the
    // quit waits once, however they came; a write after that moment tries once.
    void BeginQuit(std::chrono::steady_clock::time_point leftAt = std::chrono::steady_clock::now());
    // The flush at quit, which renews the good copy as well and waits for the writer. Whether every change is on the
    // disk: when the save cannot be written, the copy may hold them, and the next start goes on from it; what neither
    // holds is lost, and is logged so.
    bool FlushLast();
    // Changes that have not been handed to the writer, or that it failed to write.
    bool HasUnflushedChanges() const { return !_changedKeys.empty() || _isWriterHoldingChanges; }
    // Waits until the writer has done all that it was handed, and reports on it. Whether every change is in the file.
    bool WaitForWriter();
    // Whether the last write that was heard of failed, so that the writer holds changes that the file does not; it
    // tries them again with every flush. `WriteFailure` says why, in the system's words, and is empty meanwhile;
    // `IsWriteHeld` says whether it is because another program holds the file, which the store words itself.
    bool IsWriteFailing() const { return _writer && _isWriterHoldingChanges; }
    const std::string& WriteFailure() const { return _writeFailure; }
    bool IsWriteHeld() const { return IsWriteFailing() && _isWriteHeld; }
    // Raised when writes begin to fail, after one that went well or none, and when one goes well again after them:
    // once for each spell of failures, however many writes fail in it. Not within a quit, which reports for itself.
    Signal<> writeFailureChanged;
    // From now on, what became of a write is reported through `jobs`, at the start of the first step after it ended;
    // they must go before the store does. Without them it is reported when the store waits for its writer.
    void ReportThrough(Jobs& jobs) { _jobs = &jobs; }

    // Replaces the copy that stands in for a damaged save with what the store holds now, and flushes what changed since
    // the last flush with it, so that both files hold the same state. The first flush of a run that writes does it
    // too, or the first after ReleaseGoodCopy. The writer makes the copy, after the changes that it was handed before.
    void RenewGoodCopy();
    // What the good copy held for a key when the store was opened, for a text that turns out to be damaged.
    std::optional<std::string> GoodCopyString(std::string_view key) const;
    // For a game that reads its values some time after the start, and mends those that it finds damaged from the good
    // copy. Until it releases the copy, a run that ends must leave the next start that same copy to mend from: the
    // copy takes what the store holds only when every value that this run has not written is the copy's own, and is
    // otherwise not renewed, not even by the quit, which then loses what the save could not take.
    void HoldGoodCopy() { _isGoodCopyHeld = true; }
    // The values have been read, and those that were damaged mended: the next flush renews the copy.
    void ReleaseGoodCopy();
    // Keeps what the store holds now in a file that is never touched again, for when some of it is about to be lost.
    void SetCopyAside();

    const std::filesystem::path& Folder() const { return _folder; }

    // The files that were set aside as the store opened, where they are kept now: damaged ones, copies that hold what
    // the played file does not, and logs of no file here.
    const std::vector<std::filesystem::path>& KeptAside() const { return _keptAside; }
    // The save was damaged and no good copy could take its place, so the store started empty.
    bool IsStartedAfresh() const { return _isStartedAfresh; }

private:
    class FolderLock;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void NoteChange(std::string_view key);
    // What a start changes in the folder, which it puts back when it stops, and what it has to say once it has opened.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    void Made(const std::filesystem::path& path);
    void Note(std::string text);
    void UndoStart() noexcept;
    void MoveCompanions(const std::filesystem::path& path, const std::filesystem::path& to);
    void MoveAside(const std::filesystem::path& path, std::string_view why);
    void MoveLogAside(const std::filesystem::path& path, std::string_view why);
    void KeepCopyAside(const std::filesystem::path& path, std::string_view why);
    bool MayRenewGoodCopy() const;
    Mark NextMark();
    void WriteCopy(const std::filesystem::path& path, const Contents& contents) const;
    void WriteSave(const Contents& contents);
    void Replace(const std::filesystem::path& path, const std::filesystem::path& draft) const;
    StoreTask TakeChanges();
    void Hand(StoreTask task);
    void Report(size_t handedCount);

    std::filesystem::path _folder;
    std::unique_ptr<FolderLock> _lock;
    Values _values;
    std::set<std::string> _changedKeys;
    Values _formerGoodCopy;
    std::vector<std::filesystem::path> _keptAside;
    std::vector<std::function<void()>> _undoStart; // While the store opens.
    std::vector<std::string> _startNotes;
    bool _isStartedAfresh = false;
    bool _isGoodCopyDue = true;
    bool _isGoodCopyHeld = false;
    std::set<std::string, std::less<>> _writtenWhileHeld;
    bool _isWriterHoldingChanges = false;
    std::string _writeFailure;
    bool _isWriteHeld = false;
    bool _isQuitting = false;
    bool _isLastFlushKept = false;
    int64_t _flushNumber = 0; // Of the last flush that changed something, or of the file as it was read.
    int64_t _lineage = 0;
    std::vector<Mark> _history; // Of the lineage.
    Jobs* _jobs = nullptr;
    size_t _handedCount = 0;
    size_t _reportedCount = 0;
    size_t _dueCopyTask = 0;
    size_t _lastTask = 0;                 // The one that FlushLast handed.
    std::unique_ptr<StoreWriter> _writer; // Last, as it ends first: it uses all of the above.
};

} // namespace fizz
