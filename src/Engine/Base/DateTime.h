#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fizz {

// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    // The calendar's ten thousand years. No span is longer, so that no number from a save can overflow a sum.
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(std::clamp(ticks, -MaxTicks, MaxTicks)) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The fields of its clock reading: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }

    // The whole of it in one unit: 90 minutes are 1.5 hours.
    double TotalDays() const { return double(_ticks) / TicksPerDay; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }

    // Runs of d, h, m and s stand for the fields, padded to the run's length; the rest is copied, less its quotes.
    std::string ToString(std::string_view pattern = "hh:mm:ss") const;

    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a wall clock, in ticks of 100 ns since 0001-01-01 00:00. It knows no time zone, and stays within the
// years 1 to 9999.
class DateTime {
public:
    using Duration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

    static constexpr std::string_view DefaultPattern = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, TimeSpan::MaxTicks)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // From a time point that counts from 1970, local or universal.
    template <class Clock, class Unit>
    explicit DateTime(std::chrono::time_point<Clock, Unit> time)
        : DateTime(UnixEpoch() + TimeSpan(std::chrono::floor<Duration>(time.time_since_epoch()).count()))
    {
    }

    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay); }

    // Reads "2024-05-15", with " 22:10:05" or "T22:10:05" after it or without. A fraction or zone is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    fizz::DayOfWeek DayOfWeek() const { return fizz::DayOfWeek((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

    // The midnight that began its day, and the time since.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // Runs of y, M, d, H, m and s stand for the fields, padded to the run's length; the rest is copied, less its
    // quotes.
    std::string ToString(std::string_view pattern = DefaultPattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

} // namespace fizz
