/*
 * Redraws a countdown as its reading changes; both functions come by value, because the suspended
 * routine goes on using them.
 */
#include "Game/UI/Common/Countdown.h"

namespace fizz {

Routine CountDown(std::function<int64_t()> left, std::function<void(int64_t)> show)
{
    for (int64_t shown = left(); shown > 0; shown = left()) {
        show(shown);
        co_await WaitUntil([&left, shown] { return left() != shown; });
    }
}

} // namespace fizz
