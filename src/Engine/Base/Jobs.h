#pragma once

#include "Engine/Base/Callback.h"

#include <chrono>
#include <future>
#include <list>

namespace fizz {

// Work that is finished later. Every result is handed back on the main thread, at the start of a step.
class Jobs {
public:
    // Whether a step first waits for all work sent out before it, which makes a run repeatable step for step.
    explicit Jobs(bool isLockstep);
    ~Jobs();

    // Calls `done` at the start of the next step.
    void Post(Callback<> done);

    // Runs `work` on another thread, where it must touch nothing of the game's and must not log; then calls `done`.
    // When the work throws, that is logged and `done` is called all the same.
    void Run(std::function<void()> work, Callback<> done);

    // The same for work with a result, which is a default one when the work threw.
    template <class Result>
    void Run(std::function<Result()> work, Callback<Result&> done)
    {
        auto result = std::make_shared<Result>();
        Run([result, work = std::move(work)] { *result = work(); },
            [result, done = std::move(done)] { done(*result); });
    }

    // The same for work that a thread of its own does, and that ends `work` when it is finished.
    void Await(std::future<void> work, Callback<> done);

    bool IsLockstep() const { return _isLockstep; }

    // Hands back what has finished, in the order in which it was sent out.
    void Deliver();

    // How long steps have stood still, in all, for work that a played game lets run on while it steps.
    std::chrono::duration<double> LockstepWaits() const { return _lockstepWaits; }

private:
    struct Job;

    std::list<std::unique_ptr<Job>> _jobs;
    bool _isLockstep;
    std::chrono::duration<double> _lockstepWaits{};
};

} // namespace fizz
