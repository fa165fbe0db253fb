/*
 * Passes tasks through a queue guarded by a mutex to a thread that swaps the whole queue out,
 * works on it unlocked, and then publishes the results under the lock. Do merges a batch into the
 * values still held from earlier failures, writes them, and then renews the good copy. The
 * outcomes keep the order of the tasks, one for each, so a caller may count its finished futures
 * and take that many.
 */
#include "Engine/Storage/StoreWriter.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace fizz {

// The thread is the last member declared, so everything that Run uses is built before it starts.
StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::function<void(const Store::Contents&)> renewGoodCopy,
                         Store::Mark saved)
    : _file(std::move(file)), _renewGoodCopy(std::move(renewGoodCopy)), _saved(saved), _thread([this] { Run(); })
{
}

StoreWriter::~StoreWriter()
{
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, or the thread could test its condition, miss the change and sleep
        // through the notification.
        _isEnding = true;
    }
    _wake.notify_one();
    _thread.join();
}

std::future<void> StoreWriter::Hand(StoreTask task)
{
    std::promise<void> done;
    std::future<void> future = done.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back({std::move(task), std::move(done)});
    }
    _wake.notify_one();
    return future;
}

void StoreWriter::Wait()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _tasks.empty() && !_isBusy; });
}

std::vector<StoreWriter::Outcome> StoreWriter::TakeOutcomes(size_t count)
{
    const std::scoped_lock lock(_mutex);
    const auto end = _outcomes.begin() + std::ptrdiff_t(std::min(count, _outcomes.size()));
    std::vector<Outcome> taken(std::make_move_iterator(_outcomes.begin()), std::make_move_iterator(end));
    _outcomes.erase(_outcomes.begin(), end);
    return taken;
}

void StoreWriter::Run()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return !_tasks.empty() || _isEnding; });
        if (_tasks.empty()) {
            return;
        }
        // Tasks handed from here on land in the emptied queue and form the next batch.
        std::deque<Handed> batch = std::exchange(_tasks, {});
        _isBusy = true;
        lock.unlock();
        std::vector<Outcome> outcomes = Do(batch);
        lock.lock();
        std::ranges::move(outcomes, std::back_inserter(_outcomes));
        _isBusy = false;
        // The outcomes are stored first, so whoever sees a future ready can already take its
        // outcome.
        for (Handed& handed : batch) {
            handed.done.set_value();
        }
        _idle.notify_all();
    }
}

std::vector<StoreWriter::Outcome> StoreWriter::Do(std::deque<Handed>& batch)
{
    // Newer values win over older ones, and over those that are held from a write that failed.
    StoreTask* goodCopy = nullptr;
    for (Handed& handed : batch) {
        // A task with only a good copy leaves the mark alone, which must keep describing the held
        // values.
        if (!handed.task.changes.empty()) {
            _heldMark = handed.task.mark;
            _heldHistory = handed.task.history;
        }
        for (auto& [key, value] : handed.task.changes) {
            _held.insert_or_assign(key, std::move(value));
        }
        if (handed.task.goodCopy) {
            goodCopy = &handed.task;
        }
    }
    Outcome last;
    if (!_held.empty()) {
        try {
            _file->Write(_held, _heldMark, _heldHistory);
            // Reached only when the write did not throw; otherwise the values stay held and the
            // saved mark stays put.
            _held.clear();
            _saved = _heldMark;
        } catch (const StoreBusyError& error) {
            last.writeError = error.what();
            last.isWriteHeld = true;
        } catch (const std::exception& error) {
            last.writeError = error.what();
        }
    }
    last.isHoldingChanges = !_held.empty();
    if (goodCopy) {
        // A copy that was handed before the changes that were just written holds a state that the file has gone past,
        // and follows that one. A new lineage begins with a copy, so a newer lineage is never the file's alone.
        const Store::Mark& mark = goodCopy->mark;
        // With flush 7 just written, a copy of flush 5 in the same lineage follows 5. If that
        // write failed and the file is still at 4, the copy follows 4.
        const bool isPassed = mark.lineage == _saved.lineage && mark.flushNumber < _saved.flushNumber;
        try {
            _renewGoodCopy({.values = std::move(*goodCopy->goodCopy),
                            .flushNumber = mark.flushNumber,
                            .lineage = mark.lineage,
                            .follows = isPassed ? mark : _saved,
                            .history = std::move(goodCopy->history)});
            last.isCopyRenewed = true;
        } catch (const std::exception& error) {
            last.copyError = error.what();
        }
    }

    std::vector<Outcome> outcomes;
    for (const Handed& handed : batch) {
        outcomes.push_back({
            .isCopyRenewed = handed.task.goodCopy && last.isCopyRenewed,
            .isHoldingChanges = last.isHoldingChanges,
        });
    }
    // Run passes no empty batch, so there is a last outcome.
    outcomes.back().writeError = std::move(last.writeError);
    outcomes.back().isWriteHeld = last.isWriteHeld;
    outcomes.back().copyError = std::move(last.copyError);
    return outcomes;
}

} // namespace fizz
