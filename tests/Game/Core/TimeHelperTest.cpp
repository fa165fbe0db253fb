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

    EXPECT_TRUE(IsNextDay());
    EXPECT_EQ(GetCurrentTime(true), today.Ticks());
}

} // namespace
} // namespace fizz
