#pragma once

#include "Engine/Base/Clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace fizz {

struct RunningRoutine;

// The two places in a step where routines are resumed.
enum class WaitPhase { Step, EndOfFrame };

// What a routine waits for. Every wait costs at least a frame, even for a condition that already holds; the wait for
// the end of the frame ends when this one does. Anything with a `Wait ToWait() const` can be awaited too.
struct [[nodiscard]] Wait {
    WaitPhase phase = WaitPhase::Step;
    TimeBase timeBase = TimeBase::Game;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

inline Wait EndOfFrame()
{
    return {.phase = WaitPhase::EndOfFrame};
}

inline Wait WaitSeconds(float seconds)
{
    return {.seconds = seconds};
}

inline Wait WaitRealSeconds(float seconds)
{
    return {.timeBase = TimeBase::Real, .seconds = seconds};
}

inline Wait WaitUntil(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition);

// A started routine, to stop or to wait for.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;

    // Also from inside the routine, which then runs on to its next wait. Harmless when it is not running.
    void Stop() const;

    Wait ToWait() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

// Work that spans steps, as a coroutine. It does nothing until a component starts it or another routine awaits it.
// Routines take their arguments by value, and a capturing lambda is never itself a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // The routines awaiting one another are a stack in their RunningRoutine, which resumes the innermost.
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine nested);

        template <class T>
            requires requires(const T& awaited) { awaited.ToWait(); }
        std::suspend_always await_transform(const T& awaited)
        {
            return await_transform(awaited.ToWait());
        }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace fizz
