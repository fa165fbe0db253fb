#include "Game/Core/GameConfig.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

class CalendarRulesTest : public test::RecordTest {
protected:
    UserTimeData& time = user.userTimeData;
    UserOtherData& other = user.userOtherData;
};

TEST_F(CalendarRulesTest, AGameDayBeginsAtSixAndIsReportedOnce)
{
    SetNow({2024, 5, 16, 5, 59, 59});
    EXPECT_FALSE(time.IsDayChanged());
    SetNow({2024, 5, 16, 6});
    EXPECT_TRUE(time.IsDayChanged());

    SetNow({2024, 6, 1, 9});
    EXPECT_TRUE(time.IsDayChanged());
    Reload();
    EXPECT_FALSE(time.IsDayChanged());
    EXPECT_EQ(time.DayReferenceDateTime(), DateTime(2024, 6, 2, 6));
}

TEST_F(CalendarRulesTest, AGameWeekBeginsOnMondayAtSix)
{
    SetNow({2024, 5, 20, 3});
    EXPECT_FALSE(time.IsWeeklyChanged());
    SetNow({2024, 5, 20, 7});
    EXPECT_TRUE(time.IsWeeklyChanged());
    EXPECT_EQ(time.WeeklyReferenceDateTime(), DateTime(2024, 5, 27, 6));

    SetNow({2024, 6, 2, 23});
    EXPECT_TRUE(time.IsWeeklyChanged());
    EXPECT_EQ(time.WeeklyReferenceDateTime(), DateTime(2024, 6, 3, 6));
}

// Every period that the clock begins: the game's day and week, the shop's purchases of the day, and the calendar days
// of the roulette, the daily store and the membership's reward. Each is used up, then asked whether it has begun anew.
class ClockPeriodsTest : public CalendarRulesTest {
protected:
    static constexpr int DailyRow = 7;

    ClockPeriodsTest()
    {
        test::SetRows<ShopTable>({{.Index = DailyRow, .LimitedType = ShopLimitedType::Daily, .LimitedCount = 1}});
        other.OnPurchaseMembership();
        other.RefreshDailyStoreStack(); // The store's first day.
        UseEach();
    }

    void UseEach()
    {
        other.OnUseDailyRoulette();
        other.SaveBuyDailyItem({{1, true}});
        other.OnDailyMembershipReceived();
        user.userShopData.AddPurchaseHistory(GetTable<ShopTable>().GetData(DailyRow), 1);
    }

    // The day, the week, the shop's purchases, the roulette's spins, the store's items, the membership's reward.
    using Begun = std::array<bool, 6>;
    Begun AskEach()
    {
        const bool week = time.IsWeeklyChanged();
        const bool day = time.IsDayChanged();
        other.RefreshDailyRouletteStatus();
        other.RefreshDailyStoreStack();
        return {day,
                week,
                user.userShopData.GetDailyPurchasd(DailyRow) == 0,
                other.usedFreeRouletteCount == 0,
                other.dailyStoreItem.empty(),
                other.IsDailyMembershipAvaliable()};
    }
};

// A clock set back and forward again begins nothing twice: until it is past where it had got to, the game's now
// stands there. The record starts on Wednesday 15 May 2024 at noon, with everything used.
TEST_F(ClockPeriodsTest, APeriodThatHasBegunNeverBeginsAgain)
{
    constexpr Begun none{};
    constexpr Begun midnight{false, false, false, true, true, true};
    constexpr Begun day{true, false, true, true, true, true};
    constexpr Begun dayAndWeek{true, true, true, true, true, true};
    const std::tuple<DateTime, Begun> steps[] = {
        {{2024, 5, 14, 12}, none},       // A day back,
        {{2024, 5, 15, 12, 5}, none},    // and forward again.
        {{2024, 5, 16, 6}, day},         // The next day, once.
        {{2024, 5, 16, 6, 1}, none},     //
        {{2024, 5, 20, 7}, dayAndWeek},  // A Monday after six begins the week,
        {{2024, 5, 19, 7}, none},        // and a day back
        {{2024, 5, 20, 7, 1}, none},     // and forward clears none of it.
        {{2024, 5, 21, 12}, day},        // A day ahead,
        {{2024, 5, 20, 12}, none},       // back,
        {{2024, 5, 21, 0, 3}, none},     // and on to the small hours of the day that has begun.
        {{2024, 5, 22, 0, 3}, midnight}, // The calendar's days begin at midnight,
        {{2024, 5, 22, 6}, {true, false, true, false, false, false}}, // the game's at six.
        {{2023, 5, 22, 6}, none},                                     // A year back,
        {{2024, 5, 22, 6, 10}, none},                                 // and forward.
    };
    for (const auto& [now, begun] : steps) {
        SetNow(now);
        EXPECT_EQ(AskEach(), begun) << now.ToString();
        UseEach();
    }
}

TEST_F(CalendarRulesTest, TheRouletteTheStoreAndTheMembershipRenewAtMidnight)
{
    SetNow({2024, 12, 31, 23, 59});
    test::SetSettings({{"Const_Roulette_Count_Max", 5}});
    EXPECT_FALSE(other.IsDailyMembershipAvaliable());
    other.OnPurchaseMembership();
    other.OnDailyMembershipReceived();
    for (int spin = 0; spin < 3; ++spin) {
        other.OnUseDailyRoulette();
    }
    EXPECT_EQ(other.RefreshDailyStoreStack(), 58);
    other.SaveBuyDailyItem({{1, true}});

    const auto state = [&] {
        Reload();
        other.RefreshDailyRouletteStatus();
        other.RefreshDailyStoreStack();
        return std::tuple(other.usedFreeRouletteCount, other.usedADRouletteCount, int(other.dailyStoreItem.size()),
                          other.IsDailyMembershipAvaliable());
    };
    EXPECT_EQ(state(), std::tuple(2, 1, 1, false));
    SetNow({2025, 1, 1});
    EXPECT_EQ(state(), std::tuple(0, 0, 0, true));
}

// A record from before kept its moments in the local time of its device. In the zone that it was made in it reads as
// it did, and once it is written it is read the same way in any other. The game's days stay in local time.
TEST_F(CalendarRulesTest, ARecordFromBeforeKeepsItsMomentsInTheZoneItWasMadeIn)
{
    using std::chrono::hours;
    test::SetRows<GroupTable>({{.Index = 5, .LimitedDuration = 3600}});
    engine.clock().SetUtcOffset(-hours(5));
    SetNow({2024, 5, 15, 12});
    const auto ticks = [](int hour, int minute = 0) {
        return std::to_string(DateTime(2024, 5, 15, hour, minute).Ticks());
    };
    const std::string dayBegins = std::to_string(DateTime(2024, 5, 16, 6).Ticks());
    store.SetString("UserTime", R"({"recentAccessTime":")" + ticks(11) + R"(","adHistoryData":"{\"7\":)" + ticks(10) +
                                    R"(}","dayReferenceTime":")" + dayBegins + R"("})");
    store.SetString("UserShop", R"({"timingPackageRemainTime":"{\"5\":)" + ticks(11, 30) + R"(}"})");
    store.SetString("UserOtherData", R"({"lastDailyRouletteTime":")" + ticks(11, 45) + R"("})");

    const auto expectUniversal = [&] {
        EXPECT_EQ(time.recentAccessTime, DateTime(2024, 5, 15, 16).Ticks());
        EXPECT_EQ(time.GetADHistory(7), DateTime(2024, 5, 15, 15).Ticks());
        EXPECT_THAT(user.userShopData.GetRunningOffers(), testing::ElementsAre(RunningOffer{5, 1800}));
        EXPECT_EQ(other.lastDailyRouletteTime, DateTime(2024, 5, 15, 16, 45).Ticks());
        EXPECT_EQ(std::to_string(time.dayReferenceTime), dayBegins);
    };
    Reload();
    expectUniversal();
    EXPECT_EQ(time.RecentAccessDateTime(), DateTime(2024, 5, 15, 11));

    engine.clock().SetUtcOffset(hours(9));
    Reload();
    expectUniversal();

    // A cloud copy from before, too.
    ASSERT_TRUE(user.SetAllUserData(R"({"userStageData":{},"userTimeData":{"recentAccessTime":)" + ticks(12) + "}}"));
    EXPECT_EQ(time.recentAccessTime, DateTime(2024, 5, 15, 3).Ticks());
}

TEST_F(CalendarRulesTest, TheCostumeBankOffersItsNextCostumeEachMonday)
{
    test::SetSettings({{"Const_ADBank_RewardCount", 5}});
    other.AddADCostumeCount(9);
    EXPECT_EQ(other.ADCostumeBankCount(), 5);

    for (const auto& [monday, costume] : {std::pair{DateTime(2024, 5, 20), 1}, {{2024, 5, 27}, 2}, {{2024, 6, 3}, 0}}) {
        other.OnGetADCostumeReward();
        SetNow(monday.AddSeconds(-1));
        other.TryRefreshADCostumeBank();
        EXPECT_TRUE(other.isADCostumeBankReceived);
        SetNow(monday);
        other.TryRefreshADCostumeBank();
        EXPECT_EQ(other.adCostumeBankClothIndex, costume);
    }
    EXPECT_EQ(other.ADCostumeBankCount(), 0);
    user.AddItems(GameConfig::RemoveRewardADIndex, 1);
    EXPECT_EQ(other.ADCostumeBankCount(), 5);
}

TEST_F(CalendarRulesTest, ThePiggyBankAndItsStepHaveCeilings)
{
    test::SetSettings({{"Const_Cat_Bank_Step3_Max", 2}});
    for (int round = 0; round < 3; ++round) {
        other.PiggyBankStepUp();
    }
    for (int coin = 0; coin < 3; ++coin) {
        other.AddPiggyBackCount();
    }
    EXPECT_EQ(std::pair(other.piggyBankStep, other.piggyBankCount), std::pair(2, 2));
}

} // namespace
} // namespace fizz
