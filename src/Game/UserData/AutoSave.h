#pragma once

#include "Engine/Engine.h"

#include <optional>

namespace fizz {

// Says whether an interval of real time has passed since something was last done.
class AutoSave {
public:
    explicit AutoSave(float interval) : _interval(interval) {}

    bool CanExecute() const { return !_lastExecutionTime || Now() - *_lastExecutionTime >= _interval; }
    void Execute() { _lastExecutionTime = Now(); }
    void ResetTimer() { _lastExecutionTime.reset(); }

private:
    static double Now() { return Engine::Get().clock().RealTime(); }

    float _interval;
    std::optional<double> _lastExecutionTime;
};

} // namespace fizz
