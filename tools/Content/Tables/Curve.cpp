/*
 * Parses a rule for a row of numbers and works it out in whole billionths with BigInt, so that no
 * floating-point error builds up over a long row.
 */
#include "Content/Tables/Curve.h"

#include "Engine/Base/Parse.h"

namespace fizz::content {
namespace {

// One must stay ten to the power of Decimals.
constexpr size_t Decimals = 9;
constexpr int64_t One = 1'000'000'000;

// "1.07" is split into "1" and "07", padded to "070000000" and read as 1070000000. More than nine
// decimals, or no digit before the point, gives nullopt.
std::optional<BigInt> ParseBillionths(std::string_view text)
{
    text = Trim(text);
    const std::string_view whole = text.substr(0, text.find('.'));
    std::string decimals(text.substr(std::min(whole.size() + 1, text.size())));
    if (whole.find_first_of("0123456789") == std::string_view::npos || decimals.size() > Decimals) {
        return std::nullopt;
    }
    decimals.resize(Decimals, '0');
    return BigInt::Parse(std::string(whole) + decimals);
}

} // namespace

Curve::Curve(BigInt start, BigInt factor, BigInt step)
    : _start(std::move(start)), _factor(std::move(factor)), _step(std::move(step))
{
}

std::optional<Curve> Curve::Parse(std::string_view text)
{
    // Taken apart from the end. A sign at the very start belongs to the first number.
    text = Trim(text);
    std::optional<BigInt> step = 0;
    if (const size_t sign = text.find_first_of("+-", 1); sign != std::string_view::npos) {
        step = ParseBillionths(fmt::format("{}{}", text[sign], Trim(text.substr(sign + 1))));
        text = text.substr(0, sign);
    }
    std::optional<BigInt> factor = One;
    if (const size_t times = text.find('*'); times != std::string_view::npos) {
        factor = ParseBillionths(text.substr(times + 1));
        text = text.substr(0, times);
    }
    const std::optional<BigInt> start = ParseBillionths(text);
    return start && factor && step ? std::optional(Curve(*start, *factor, *step)) : std::nullopt;
}

std::vector<BigInt> Curve::Values(int count) const
{
    std::vector<BigInt> values;
    // Multiplies before it divides, to keep the fraction, and carries the unrounded value on. "10
    // *1.05 +1" runs 10, 11.5, 13.075 and gives 10, 12, 13.
    for (BigInt value = _start; std::ssize(values) < count; value = value * _factor / One + _step) {
        values.push_back((value + value.Sign() * One / 2) / One);
    }
    return values;
}

} // namespace fizz::content
