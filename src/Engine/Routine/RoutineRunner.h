#pragma once

#include "Engine/Routine/Routine.h"

#include <vector>

namespace fizz {

class Component;

// Keeps the started routines and resumes them, oldest first, when their waits are over.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Run(WaitPhase phase);
    void Clear() { _routines.clear(); }

    // Stopping all of a component's routines begins a new epoch.
    static uint32_t EpochOf(const Component& component);

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace fizz
