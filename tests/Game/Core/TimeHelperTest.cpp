#include "Game/Core/TimeHelper.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

using namespace TimeHelper;
using GameClock = test::EngineTest;

TEST_F(GameClock, NoticesANewDayAndWeekOnceAtTheirHours)
{
    engine.clock().SetCalendar(DateTime(2024, 5, 19, 12));
    Init();
    SetDailyResetTime(24);

    const std::tuple<DateTime, bool, bool> checks[] = {
        {{2024, 5, 20, 3, 59}, false, false}, // A Monday.
        {{2024, 5, 20, 4}, true, false},      {{2024, 5, 20, 6}, false, true},
        {{2024, 5, 20, 7}, false, false},     {{2024, 5, 28, 3}, true, false}, // The next Monday was missed.
    };
    for (const auto& [now, isNextDay, isNextWeek] : checks) {
        engine.clock().SetCalendar(now);
        EXPECT_EQ(IsNextDay(), isNextDay) << now.ToString();
        EXPECT_EQ(IsNextWeek(), isNextWeek) << now.ToString();
    }
}

TEST_F(GameClock, ATestTimeLastsUntilADayChange)
{
    const DateTime today(2024, 5, 15, 12);
    engine.clock().SetCalendar(today);
    SetTestTime(today.AddDays(400).AddSeconds(0.9999999));
    EXPECT_EQ(GetCurrentTime(false), today.AddDays(400).Ticks() / TimeSpan::TicksPerSecond);

    // The shift ends, and the game's now stands where it had got to until the clock passes it.
    EXPECT_TRUE(IsNextDay());
    EXPECT_EQ(GetCurrentTime(true), today.AddDays(400).AddSeconds(0.9999999).Ticks());
    engine.clock().SetCalendar(today.AddDays(401));
    EXPECT_EQ(GetCurrentTime(true), today.AddDays(401).Ticks());
}

TEST_F(GameClock, NowNeverGoesBackAndGoesOnOnceTheClockPassesIt)
{
    const DateTime noon(2024, 5, 15, 12);
    const auto universal = [](DateTime at) { return at.Ticks(); }; // The test's zone is universal time.
    const std::pair<DateTime, DateTime> readings[] = {
        {noon, noon},
        {noon.AddDays(-1), noon},                 // Set back: now stands.
        {noon.AddMinutes(-1), noon},              // Forward again, but not yet past it.
        {noon.AddMinutes(1), noon.AddMinutes(1)}, // Past it: now goes on.
        {noon.AddDays(-400), noon.AddMinutes(1)}, // Far back.
        {noon.AddDays(2), noon.AddDays(2)},
    };
    for (const auto& [clock, now] : readings) {
        engine.clock().SetCalendar(clock);
        EXPECT_EQ(GetUniversalTime(), universal(now)) << clock.ToString();
        EXPECT_EQ(GetCurrentDateTime(), now) << clock.ToString();
    }

    // A moment kept from before holds now there too; an earlier one changes nothing.
    HoldFrom(universal(noon.AddDays(3)));
    HoldFrom(universal(noon));
    EXPECT_EQ(GetUniversalTime(), universal(noon.AddDays(3)));

    // Waits count from a moment to now, and never past their length, also from a moment ahead of now.
    EXPECT_EQ(SecondsSince(universal(noon.AddDays(3).AddSeconds(-90))), 90);
    EXPECT_EQ(WaitLeft(universal(noon.AddDays(3).AddSeconds(-90)), 300), 210);
    EXPECT_EQ(SecondsSince(universal(noon.AddDays(4))), 0);
    EXPECT_EQ(WaitLeft(universal(noon.AddDays(4)), 300), 300);
    EXPECT_EQ(WaitLeft(universal(noon), 300), 0);
}

// A journey moves the local reading, not the moment: the game's now follows the zone as the calendar reads it.
TEST_F(GameClock, AMovedZoneReadsTheSameMomentInItsOwnTime)
{
    engine.clock().SetCalendar(DateTime(2024, 5, 15, 12));
    const int64_t moment = GetUniversalTime();
    engine.clock().SetUtcOffset(std::chrono::hours(-5));
    EXPECT_EQ(GetUniversalTime(), moment);
    EXPECT_EQ(GetCurrentDateTime(), DateTime(moment).AddHours(-5));
}

} // namespace
} // namespace fizz
