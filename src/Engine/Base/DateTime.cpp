/*
 * Converts between tick counts, calendar fields and text. Dates pass through std::chrono's count
 * of days from 1970, shifted by UnixEpoch, while hours, minutes and seconds are divided out of the
 * ticks. Both ToString methods hand their fields to WriteFields, and Parse relies on that writer
 * to check what it has read.
 */
#include "Engine/Base/DateTime.h"

#include "Engine/Base/Parse.h"

#include <fmt/format.h>

#include <cmath>

namespace fizz {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day Calendar(int year, int month, int day)
{
    return {chrono::year(year), chrono::month(unsigned(month)), chrono::day(unsigned(day))};
}

chrono::year_month_day Calendar(DateTime time)
{
    // Days() cuts toward zero, so the time of day is taken off first. Otherwise 1969-12-31 18:00,
    // six hours before the epoch, would give day 0 and read as 1970-01-01.
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

struct Field {
    char letter;
    int value;
};

std::string WriteFields(std::string_view pattern, std::initializer_list<Field> fields)
{
    std::string text;
    bool isQuoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        const Field* field = std::ranges::find(fields, letter, &Field::letter);
        size_t length = 1;
        if (letter == '\'') {
            isQuoted = !isQuoted;
        } else if (isQuoted || field == fields.end()) {
            text += letter;
        } else {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            // The run's length is a least width: 5 under "MM" gives "05", but 12 under "H" still
            // gives "12". The sign is dropped.
            text += fmt::format("{:0{}}", std::abs(field->value), length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr double MaxSeconds = double(MaxTicks) / TicksPerSecond;
    if (std::isnan(seconds)) {
        return {};
    }
    // Whole seconds are kept apart from the fraction, because a double cannot hold the ticks of a long span.
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -MaxSeconds, MaxSeconds), &whole);
    // Both parts carry the sign of the input: -1.5 splits into -1 and -0.5, which makes
    // -15,000,000 ticks.
    return TimeSpan(int64_t(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond));
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    return WriteFields(pattern, {{'d', Days()}, {'h', Hours()}, {'m', Minutes()}, {'s', Seconds()}});
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(chrono::sys_days(Calendar(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
               chrono::seconds(second))
{
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    constexpr size_t DateLength = 10;
    // A date with a partial time, such as "2024-05-15 22:10", has neither accepted length and is
    // refused below.
    std::string written(Trim(text).substr(0, DefaultPattern.size()));
    if (written.size() == DateLength) {
        written += " 00:00:00";
    }
    if (written.size() != DefaultPattern.size()) {
        return std::nullopt;
    }
    std::ranges::replace(written, 'T', ' ');
    const auto field = [&](size_t at, size_t length) { return ParseInt(written.substr(at, length)).value_or(0); };
    // An impossible day rolls over instead of failing: 2024-02-30 becomes 2024-03-01, whose text
    // differs from the input.
    const DateTime time(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));

    // A field that is no number, or out of its range, does not come back as it was written.
    return time.ToString() == written ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const
{
    return int(Calendar(*this).year());
}

int DateTime::Month() const
{
    return int(unsigned(Calendar(*this).month()));
}

int DateTime::Day() const
{
    return int(unsigned(Calendar(*this).day()));
}

std::string DateTime::ToString(std::string_view pattern) const
{
    return WriteFields(pattern,
                       {{'y', Year()}, {'M', Month()}, {'d', Day()}, {'H', Hour()}, {'m', Minute()}, {'s', Second()}});
}

} // namespace fizz
