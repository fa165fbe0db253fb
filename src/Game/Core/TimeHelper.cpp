/*
 * Derives the game's time from one GameClock that the engine shares. GetUniversalTime adds the
 * test shift to the device's clock and raises the latest moment seen, and the other readings are
 * built on it. The day and week tests compare a stored reference time with the last reset, and
 * PassReset moves that reference when one has been passed. Init sets the references, so it comes
 * before the tests.
 */
#include "Game/Core/TimeHelper.h"

#include "Engine/Engine.h"

#include <algorithm>

namespace fizz::TimeHelper {
namespace {

constexpr DayOfWeek WeeklyResetDay = DayOfWeek::Monday;

struct GameClock {
    DateTime standardTime;
    DateTime weeklyStandardTime;
    TimeSpan testTimeOffset;
    int64_t latestSeen = 0; // Universal ticks.
    int dailyResetHour = 4;
    int weeklyResetHour = 6;
};

GameClock& State()
{
    return Engine::Get().Shared<GameClock>();
}

// Whether a reset lies between the reference time and now. If so, now is the new reference time.
bool PassReset(DateTime& reference, DateTime reset, DateTime now)
{
    // With a reference of 03:00 and a reset at 04:00, a call at 05:00 passes and moves the
    // reference to 05:00. The next call finds the reference past the reset and returns false,
    // which is what makes each reset count once.
    if (reference >= reset || now < reset) {
        return false;
    }
    reference = now;
    ResetTestTime();
    return true;
}

void SetHour(int& resetHour, int hour)
{
    if (hour >= 0 && hour <= 23) {
        resetHour = hour;
    }
}

} // namespace

void Init()
{
    State().standardTime = State().weeklyStandardTime = GetCurrentDateTime();
    ResetTestTime();
}

DateTime GetCurrentDateTime()
{
    return ToLocal(GetUniversalTime());
}

int64_t GetCurrentTime(bool isTicks)
{
    return GetCurrentDateTime().Ticks() / (isTicks ? 1 : TimeSpan::TicksPerSecond);
}

int64_t GetUniversalTime()
{
    GameClock& state = State();
    // Reading the time also moves the mark, and a shifted time counts for it as much as a real
    // one.
    state.latestSeen = std::max(state.latestSeen, (Engine::Get().clock().UtcNow() + state.testTimeOffset).Ticks());
    return state.latestSeen;
}

void HoldFrom(int64_t universalTicks)
{
    State().latestSeen = std::max(State().latestSeen, universalTicks);
}

DateTime ToLocal(int64_t universalTicks)
{
    return Engine::Get().clock().ToLocal(DateTime(universalTicks));
}

int64_t ToUniversal(DateTime local)
{
    return Engine::Get().clock().ToUniversal(local).Ticks();
}

double SecondsSince(int64_t since)
{
    return std::max(double(GetUniversalTime() - since) / double(TimeSpan::TicksPerSecond), 0.);
}

double WaitLeft(int64_t since, double length)
{
    // A wait of 60 seconds has 40 left after 20 and 0 after 90. The upper bound is kept at 0 or
    // more because std::clamp needs its bounds in order, even for a negative length.
    return std::clamp(length - SecondsSince(since), 0., std::max(length, 0.));
}

void SetTestTime(DateTime testTime)
{
    // Measured from the raw clock, so a shift that is already in force is not counted twice.
    State().testTimeOffset = testTime - Engine::Get().clock().Now();
    // A day back, so that a daily reset lies between the references and the test time.
    State().standardTime = State().weeklyStandardTime = testTime.AddDays(-1);
}

void ResetTestTime()
{
    State().testTimeOffset = {};
}

bool IsNextDay()
{
    const DateTime now = GetCurrentDateTime();
    const DateTime today = now.Date().AddHours(State().dailyResetHour);
    // Before the reset hour the last reset was yesterday's: at 03:00 with an hour of 4, it is
    // yesterday at 04:00.
    return PassReset(State().standardTime, now < today ? today.AddDays(-1) : today, now);
}

bool IsNextWeek()
{
    const DateTime now = GetCurrentDateTime();
    // On other days the test stops here and leaves the reference as it was.
    return now.DayOfWeek() == WeeklyResetDay &&
           PassReset(State().weeklyStandardTime, now.Date().AddHours(State().weeklyResetHour), now);
}

void SetDailyResetTime(int hour)
{
    SetHour(State().dailyResetHour, hour);
}

void SetWeeklyResetTime(int hour)
{
    SetHour(State().weeklyResetHour, hour);
}

} // namespace fizz::TimeHelper
