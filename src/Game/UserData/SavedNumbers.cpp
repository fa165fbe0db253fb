/*
 * Decides which saved numbers play could have made, and what an impossible one becomes. A maker
 * such as Amount or UpTo returns a Bounds with a test and a replacement, and Mended applies them
 * to the save's value and then to the good copy's. Clocks and tops of the tables are held as
 * functions, so they are asked when a number is checked and not when its Bounds is made. NumberRef
 * carries values between the width of the record's field and BigInt, where all the comparing is
 * done.
 */
#include "Game/UserData/SavedNumbers.h"

#include "Engine/Base/DateTime.h"
#include "Game/Core/TimeHelper.h"

namespace fizz {
namespace {

// No play was saved before this.
const int64_t EarliestMoment = DateTime(2000, 1, 1).Ticks();

template <class T>
T Clamped(const BigInt& value)
{
    // The ends are compared in BigInt before narrowing, so ToInt64 sees only a value that fits:
    // for int, 3000000000 becomes 2147483647.
    return value < std::numeric_limits<T>::min()   ? std::numeric_limits<T>::min()
           : value > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max()
                                                   : T(value.ToInt64());
}

int64_t Now()
{
    return TimeHelper::GetCurrentTime(true);
}

} // namespace

BigInt Bounds::Mended(const BigInt& value, const std::optional<BigInt>& copy) const
{
    // `nearest` is worked out from the save's value, not the copy's, even when both are unsound.
    return IsSound(value) ? value : copy && IsSound(*copy) ? *copy : nearest(value);
}

BigInt NumberRef::Get() const
{
    return std::visit([](auto* value) { return BigInt(*value); }, _value);
}

void NumberRef::Set(const BigInt& value) const
{
    std::visit(
        [&]<class T>(T* target) {
            if constexpr (std::same_as<T, BigInt>) {
                *target = value;
            } else {
                *target = Clamped<T>(value);
            }
        },
        _value);
}

int64_t LocalStampToUniversal(int64_t ticks)
{
    return ticks > 0 && ticks <= TimeSpan::MaxTicks ? TimeHelper::ToUniversal(DateTime(ticks)) : ticks;
}

Bounds Amount()
{
    return {[](const BigInt& value) { return value >= 0; }, [](const BigInt&) { return BigInt(); }};
}

Bounds Within(BigInt low, BigInt high, std::optional<BigInt> instead)
{
    return {[=](const BigInt& value) { return value >= low && value <= high; },
            [=](const BigInt& value) { return instead       ? *instead
                                              : value < low ? low
                                                            : high; }};
}

Bounds UpTo(std::function<BigInt()> top, std::optional<BigInt> instead)
{
    // Zero passes before top() is called. With a top of 10 and no `instead`, 12 becomes 10 and -3
    // becomes 0.
    return {[=](const BigInt& value) { return value == 0 || (value > 0 && value <= top()); },
            [=](const BigInt& value) { return instead     ? *instead
                                              : value < 0 ? BigInt()
                                                          : top(); }};
}

Bounds UsedToday(std::function<BigInt()> limit)
{
    Bounds bounds = UpTo(limit);
    // UpTo alone would turn a negative count into 0, which gives the day's uses back. With a limit
    // of 3, both -1 and 5 become 3.
    bounds.nearest = [=](const BigInt&) { return limit(); };
    return bounds;
}

Bounds Moment(bool isNeverAllowed, std::function<int64_t()> instead)
{
    return {[=](const BigInt& value) {
                return (isNeverAllowed && value == 0) || (value >= EarliestMoment && value <= TimeSpan::MaxTicks);
            },
            [instead = instead ? std::move(instead) : Now](const BigInt&) { return BigInt(instead()); }};
}

Bounds Stamp(bool isUniversal, bool isNeverAllowed)
{
    const std::function<int64_t()> now = isUniversal ? TimeHelper::GetUniversalTime : Now;
    Bounds bounds = Moment(isNeverAllowed, now);
    // A moment later than now still passes isSound; the cap is kept apart, in `latest`.
    bounds.latest = [now] { return BigInt(now()); };
    return bounds;
}

Bounds NextStart(std::function<int64_t()> next)
{
    Bounds bounds = Moment(false, next);
    bounds.latest = [next] { return BigInt(next()); };
    return bounds;
}

Bounds Begun()
{
    return {[](const BigInt& value) { return value >= EarliestMoment && value <= TimeHelper::GetUniversalTime(); },
            [](const BigInt&) { return BigInt(TimeHelper::GetUniversalTime()); },
            [] { return BigInt(TimeHelper::GetUniversalTime()); }};
}

Bounds AnyValue()
{
    // Without a test, Mended returns the value itself and never reaches the empty `nearest`.
    return {};
}

// The rows' names are kept in 32 bits.
Bounds RowName()
{
    return Within(std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max() - 1);
}

} // namespace fizz
