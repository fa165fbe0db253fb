/*
 * Each trigger stops the waiting routine and starts another, so with a delay of 2, triggers at 0
 * and 1 act once, at 3.
 */
#include "Game/UserData/Debounce.h"

namespace fizz {

Debounce::Debounce(Component& runner, float delay, std::function<void()> action)
    : _runner(runner), _delay(delay), _action(std::move(action))
{
}

void Debounce::Trigger()
{
    Cancel();
    _check = _runner.StartRoutine(RunAfterDelay());
}

Routine Debounce::RunAfterDelay()
{
    co_await WaitSeconds(_delay);
    _action();
}

} // namespace fizz
