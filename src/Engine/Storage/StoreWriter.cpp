#include "Engine/Storage/StoreWriter.h"

#include <utility>

namespace fizz {

StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::function<void(const Store::Values&)> renewGoodCopy)
    : _file(std::move(file)), _renewGoodCopy(std::move(renewGoodCopy)), _thread([this] { Run(); })
{
}

StoreWriter::~StoreWriter()
{
    {
        const std::scoped_lock lock(_mutex);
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
        Handed handed = std::move(_tasks.front());
        _tasks.pop_front();
        _isBusy = true;
        lock.unlock();
        Outcome outcome = Do(handed.task);
        lock.lock();
        _outcomes.push_back(std::move(outcome));
        _isBusy = false;
        handed.done.set_value();
        _idle.notify_all();
    }
}

StoreWriter::Outcome StoreWriter::Do(StoreTask& task)
{
    Outcome outcome;
    // Newer values win over those that are held from a write that failed.
    for (auto& [key, value] : task.changes) {
        _held.insert_or_assign(key, std::move(value));
    }
    if (!_held.empty()) {
        try {
            _file->Write(_held);
            _held.clear();
        } catch (const std::exception& error) {
            outcome.writeError = error.what();
        }
    }
    outcome.isHoldingChanges = !_held.empty();
    if (task.goodCopy) {
        try {
            _renewGoodCopy(*task.goodCopy);
            outcome.isCopyRenewed = true;
        } catch (const std::exception& error) {
            outcome.copyError = error.what();
        }
    }
    return outcome;
}

} // namespace fizz
