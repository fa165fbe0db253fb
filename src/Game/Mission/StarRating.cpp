#include "Game/Mission/StarRating.h"

#include "Engine/Base/Format.h"

#include <cmath>

namespace fizz {

// A half goes up: an eighth of five stars is "0.63".
std::string RatingCount(float targetRating, int64_t targetCount, int64_t count)
{
    const double share = count < targetCount && targetCount > 0 ? double(count) / double(targetCount) : 1;
    return fmt::format("{:.2f}", std::round(targetRating * 100 * share) / 100);
}

} // namespace fizz
