#pragma once

#include "Engine/Storage/StoreFile.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace fizz {

// What the writer is handed at a time.
struct StoreTask {
    StoreFile::Changes changes;
    // What the good copy is to hold, written once the changes have been dealt with.
    std::optional<Store::Values> goodCopy;
    // The flush whose state the changes lead to and the copy holds. It grows with every flush that changes something.
    Store::Mark mark;
    std::vector<Store::Mark> history; // Of its lineage.
};

// The one thread that writes the save, so that a step never waits for the disk. It is handed what changed and writes
// it in one transaction, all or none; what it could not write it holds, and writes with whatever it is handed next,
// so that the file only ever holds what the store held at some flush. Tasks that queue up while it writes are taken
// together: one transaction with the newest value of each key, and only the newest good copy. It must not log: the
// store reports on the main thread what became of each write.
class StoreWriter {
public:
    // Tasks taken together share what became of them, and the last of them tells the errors.
    struct Outcome {
        std::string writeError;   // Empty when the changes, and any held from before, are in the file.
        bool isWriteHeld = false; // It failed because another program holds the file.
        std::string copyError;
        bool isCopyRenewed = false; // The task's good copy, or a newer one, was made.
        bool isHoldingChanges = false;
    };

    // Takes over the open file, which holds the state of `saved`. `renewGoodCopy` runs on the writer's thread and
    // throws when it fails; it is handed the mark of the state that the file holds then, for the copy to follow.
    StoreWriter(std::unique_ptr<StoreFile> file, std::function<void(const Store::Contents&)> renewGoodCopy,
                Store::Mark saved = {});
    // Writes all that it was handed, then ends.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Returns at once. The future is ready once the task has been done, and its outcome can be taken.
    std::future<void> Hand(StoreTask task);

    // Waits until every task handed so far has been done.
    void Wait();

    // From now on a write waits for another program that holds the file no longer than until that moment, not even
    // the one under way.
    void EndWaitsBy(std::chrono::steady_clock::time_point moment) { _file->EndWaitsBy(moment); }

    // What became of the oldest tasks whose outcome has not been taken yet, up to `count` of them, in order.
    std::vector<Outcome> TakeOutcomes(size_t count);

private:
    struct Handed {
        StoreTask task;
        std::promise<void> done;
    };

    void Run();
    std::vector<Outcome> Do(std::deque<Handed>& batch);

    std::unique_ptr<StoreFile> _file;
    std::function<void(const Store::Contents&)> _renewGoodCopy;
    // Only the writer's thread touches these.
    StoreFile::Changes _held;
    Store::Mark _heldMark;
    std::vector<Store::Mark> _heldHistory;
    Store::Mark _saved;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Handed> _tasks;
    std::deque<Outcome> _outcomes;
    bool _isBusy = false;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace fizz
