#pragma once

#include "Engine/Base/Enum.h"
#include "Platform/Service.h"

namespace fizz {

FIZZ_ENUM(ImpactStyle, Heavy, Medium, Light, Rigid, Soft);

// The device's motor. Durations are milliseconds.
class Vibration : public Service<Vibration> {
public:
    virtual void Initialize() = 0;
    virtual void Vibrate(int64_t duration) = 0;

    // Waits and vibrates in turn, and from the end goes back to that index until it is cancelled.
    virtual void VibratePattern(const std::vector<int64_t>& durations, int repeatIndex) = 0;
    virtual void Cancel() = 0;

    // The device's own kinds of feedback.
    virtual void Peek() = 0;
    virtual void Nope() = 0;
    virtual void Impact(ImpactStyle style) = 0;
};

} // namespace fizz
