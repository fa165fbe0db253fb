#pragma once

#include "Engine/Base/BigInt.h"

namespace fizz::content {

// A list of whole numbers given by its first and a rule for the next: "5 +2" adds, "100 *1.07" multiplies, and
// "10 *1.05 +1" does both. Fractions are carried along, so that a slow curve still climbs, and sizes have no limit.
class Curve {
public:
    static std::optional<Curve> Parse(std::string_view text);

    // Each rounded to the nearest whole number.
    std::vector<BigInt> Values(int count) const;

private:
    Curve(BigInt start, BigInt factor, BigInt step);

    // In billionths.
    BigInt _start;
    BigInt _factor;
    BigInt _step;
};

} // namespace fizz::content
