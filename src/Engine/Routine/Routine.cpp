#include "Engine/Routine/Routine.h"

#include "Engine/Engine.h"
#include "Engine/Routine/RoutineRunner.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace fizz {

// A started routine together with the nested ones that it is waiting for.
struct RunningRoutine {
    explicit RunningRoutine(Component& component) : owner(component), epoch(RoutineRunner::EpochOf(component)) {}
    ~RunningRoutine();

    bool IsRunning() const;
    bool IsDue(WaitPhase phase) const;
    void Push(Routine routine);
    void BeginWait(Wait next);
    void Resume();

    Ref<Component> owner;
    uint32_t epoch;
    bool isStopped = false;

    std::vector<Routine> stack;
    size_t waitedDepth = 0; // The routines above this depth of the stack have not waited yet.

    std::optional<Wait> wait;
    int64_t waitStep = 0;
    double dueTime = 0;
};

// Innermost first, since a nested routine may refer to the locals of the one that awaits it.
RunningRoutine::~RunningRoutine()
{
    while (!stack.empty()) {
        stack.pop_back();
    }
}

bool RunningRoutine::IsRunning() const
{
    return !isStopped && owner && RoutineRunner::EpochOf(*owner) == epoch;
}

bool RunningRoutine::IsDue(WaitPhase phase) const
{
    if (!wait || wait->phase != phase) {
        return false;
    }
    const Clock& clock = Engine::Get().clock();
    if (phase == WaitPhase::EndOfFrame) {
        return true;
    }
    return clock.Step() > waitStep && clock.Time(wait->timeBase) >= dueTime && (!wait->condition || wait->condition());
}

void RunningRoutine::Push(Routine routine)
{
    routine._frame.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::BeginWait(Wait next)
{
    // Allows for rounding, so that a wait of six steps' length takes six steps and not seven.
    constexpr double tolerance = 1e-5;

    const Clock& clock = Engine::Get().clock();
    waitStep = clock.Step();
    dueTime = clock.Time(next.timeBase) + next.seconds - tolerance;
    waitedDepth = stack.size();
    wait = std::move(next);
}

void RunningRoutine::Resume()
{
    wait.reset();
    while (!wait && !stack.empty()) {
        const Routine::Frame frame = stack.back()._frame;
        frame.resume();
        if (const std::exception_ptr failure = frame.promise().failure) {
            std::rethrow_exception(failure);
        }
        if (frame.done()) {
            const bool hasWaited = stack.size() <= waitedDepth;
            stack.pop_back();
            waitedDepth = std::min(waitedDepth, stack.size());
            if (!hasWaited && !stack.empty()) {
                BeginWait(NextFrame());
            }
        }
        if (!IsRunning()) {
            return;
        }
    }
    isStopped = stack.empty();
}

namespace {

// A routine that lets an exception escape, from its body or its condition, is logged and ends.
template <class F>
void Attempt(RunningRoutine& routine, F step)
{
    try {
        step();
    } catch (...) {
        routine.isStopped = true;
        ReportEscapedException(routine.owner.Get());
    }
}

} // namespace

Wait WaitWhile(std::function<bool()> condition)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = _routine.lock()) {
        routine->isStopped = true;
    }
}

Wait RoutineHandle::ToWait() const
{
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

Routine::~Routine()
{
    if (_frame) {
        _frame.destroy();
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    running->BeginWait(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested)
{
    running->Push(std::move(nested));
    return {};
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine)
{
    const auto running = _routines.emplace_back(std::make_shared<RunningRoutine>(owner));
    running->Push(std::move(routine));
    Attempt(*running, [&] { running->Resume(); });
    return RoutineHandle(running);
}

// Routines started during the pass are left for the next one.
void RoutineRunner::Run(WaitPhase phase)
{
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        Attempt(routine, [&] {
            if (routine.IsRunning() && routine.IsDue(phase)) {
                routine.Resume();
            }
        });
    }
    if (phase == WaitPhase::EndOfFrame) {
        std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
    }
}

uint32_t RoutineRunner::EpochOf(const Component& component)
{
    return component._routineEpoch;
}

} // namespace fizz
