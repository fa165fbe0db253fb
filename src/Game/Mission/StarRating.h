#pragma once

#include <cstdint>
#include <string>

namespace fizz {

inline constexpr int MaxStarRating = 5;

// The stage's rating as the screens write it: "1.67" for 10 stars of 30.
std::string RatingCount(float targetRating, int64_t targetCount, int64_t count);

} // namespace fizz
