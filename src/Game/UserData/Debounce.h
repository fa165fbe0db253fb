#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace fizz {

// Runs an action once a delay of game time has passed since the last of a burst of triggers. It is a member of the
// component that runs it.
class Debounce {
public:
    Debounce(Component& runner, float delay, std::function<void()> action);

    void Trigger();
    void Cancel() { _check.Stop(); }

private:
    Routine RunAfterDelay();

    Component& _runner;
    float _delay;
    std::function<void()> _action;
    RoutineHandle _check;
};

} // namespace fizz
