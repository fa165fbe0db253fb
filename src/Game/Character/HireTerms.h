#pragma once

#include "Engine/Base/Callback.h"

#include <cstdint>

namespace fizz {

// How a staff bird is hired. A super hire is always for good.
struct HireTerms {
    static constexpr int64_t ForGood = -1;

    bool isSuper = false;
    int64_t duration = ForGood;     // Seconds.
    Callback<float> durationCB;     // Told the duration of a timed hire, as it starts.
    Callback<> endHireTimeCallback; // The time is up, or the bird is fired; it still finishes its round.
    Callback<> hireEndCallback;     // The bird is leaving the stage.
};

} // namespace fizz
