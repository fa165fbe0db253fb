#pragma once

#include "Engine/Routine/Routine.h"

#include <cstdint>
#include <functional>

namespace fizz {

// Shows the whole seconds that `left` reads each time they change, until they are 0 or less. A screen reads its wait
// from the saved moment against the clock rather than counting seconds of play from what it showed first, so that an
// absence, an advertisement or game time standing still while the screen is open holds nothing back.
Routine CountDown(std::function<int64_t()> left, std::function<void(int64_t)> show);

} // namespace fizz
