#include "Engine/Loop/FramePacer.h"

#include "Engine/Base/Clock.h"

#include <algorithm>
#include <cmath>

namespace fizz {

// Frames never come exactly on time. Counted strictly, a 60 Hz display would now and then get a frame with no step
// and one with two; so a frame runs as many steps as it is long for as long as that keeps close to the clock.
int FramePacer::StepsFor(double seconds)
{
    constexpr double Slack = 0.75;
    const double length = seconds / StepSeconds;
    _owed += length;

    double steps = length < Slack ? 0 : std::round(length);
    if (std::abs(_owed - steps) > Slack) {
        steps = std::max(std::round(_owed), 0.0);
    }
    _owed -= steps;
    return int(std::min<double>(steps, MostSteps));
}

double FramePacer::SecondsToNextStep() const
{
    return (1 - _owed) * StepSeconds;
}

} // namespace fizz
