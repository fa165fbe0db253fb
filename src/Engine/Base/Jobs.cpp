/*
 * Queues work with its completions and hands back what is ready when Deliver is called. Post
 * stores an empty future, which Deliver treats as finished.
 */
#include "Engine/Base/Jobs.h"

#include <utility>

namespace fizz {

struct Jobs::Job {
    std::future<void> work;
    Callback<> done;
};

Jobs::Jobs(bool isLockstep) : _isLockstep(isLockstep) {}

// The future of std::async blocks in its destructor, so work started by Run is waited for here,
// but its completion is not called.
Jobs::~Jobs() = default;

void Jobs::Post(Callback<> done)
{
    _jobs.push_back(std::make_unique<Job>(std::future<void>(), std::move(done)));
}

void Jobs::Run(std::function<void()> work, Callback<> done)
{
    Await(std::async(std::launch::async, std::move(work)), std::move(done));
}

void Jobs::Await(std::future<void> work, Callback<> done)
{
    _jobs.push_back(std::make_unique<Job>(std::move(work), std::move(done)));
}

void Jobs::Deliver()
{
    using namespace std::chrono_literals;

    // What a completion sends out waits for the next step.
    auto due = std::exchange(_jobs, {});
    std::erase_if(due, [this](const std::unique_ptr<Job>& job) {
        if (job->work.valid()) {
            if (job->work.wait_for(0s) != std::future_status::ready) {
                if (!_isLockstep) {
                    return false;
                }
                const auto start = std::chrono::steady_clock::now();
                job->work.wait();
                _lockstepWaits += std::chrono::steady_clock::now() - start;
            }
            Guarded(job->done.Owner(), [&] { job->work.get(); });
        }
        job->done();
        return true;
    });
    // Jobs still running go ahead of those queued during this call, which keeps the list in
    // sending order.
    _jobs.splice(_jobs.begin(), due);
}

} // namespace fizz
