#include "Game/Core/GameConfig.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"

#include <algorithm>
#include <functional>

namespace fizz {
namespace {

using std::chrono::hours;

constexpr int ADDrawOffer = 11001; // The draw box offered for advertisements, a few times a day.

struct DayChangeTest : test::PlayTest {
    DayChangeTest()
    {
        Start();
        Run("stage 102");
        Run("away 42000"); // 23:40.
        Run("wait 1");
        Tap("Collect");
    }

    static UserOtherData& other() { return user().userOtherData; }

    // A journey east over midnight and home again, with the screen open.
    void ThereAndBack()
    {
        MoveZone(hours(3));
        Run("wait 2");
        MoveZone(hours(0));
        Run("wait 8");
    }
};

// A zone moved east begins the next day early where a feature's record says so, and moving back waits for the day
// that has begun: two journeys with each screen that counts a day open begin one day at most.
TEST_F(DayChangeTest, AZoneMovedAndBackBeginsADayOnceAtMost)
{
    const ShopTableData& draws = GetTable<ShopTable>().GetData(ADDrawOffer);
    const struct {
        const char* screen;                // As the popup's class.
        std::function<void()> spendTheDay; // The day's uses, with the screen open.
        std::function<bool()> isSpent;
    } cases[] = {
        {"PopupRoulette",
         [this] {
             other().OnUseDailyRoulette();
             other().OnUseDailyRoulette();
             Run("open PopupRoulette");
         },
         [] { return other().usedFreeRouletteCount == 1 && other().usedADRouletteCount == 1; }},
        {"PopupDailyStore",
         [this] {
             Run("open PopupDailyStore");
             IdMap<bool> bought;
             for (const auto& [item, isBought] : other().dailyStoreItem) {
                 bought.emplace(item, true);
             }
             other().SaveBuyDailyItem(std::move(bought));
         },
         [] { return std::ranges::all_of(other().dailyStoreItem, [](const auto& item) { return item.second; }); }},
        {"PopupADCostume",
         [this] {
             other().AddADCostumeCount(int(GameConfig::Const_ADBank_RewardCount()));
             other().OnGetADCostumeReward();
             Run("open PopupADCostume");
         },
         [] { return other().isADCostumeBankReceived; }},
        {"PopupGachaSelect",
         [&] {
             user().userShopData.AddPurchaseHistory(draws, draws.LimitedCount);
             PopupManager::Instance()->ShowGachaSelectPopup(draws);
         },
         [&] { return user().userShopData.IsDailyPurchased(draws.Index, draws.LimitedCount); }},
    };
    for (const auto& [screen, spendTheDay, isSpent] : cases) {
        int daysBegun = 0;
        for (int journey = 0; journey < 2; ++journey) {
            if (journey == 0 || !isSpent()) {
                PopupManager::Instance()->CloseAllPopup();
                Run("wait 1");
                spendTheDay();
                Run("wait 1");
            }
            ASSERT_TRUE(isSpent()) << screen;
            ASSERT_THAT(OpenPopups(), testing::Contains(screen));
            ThereAndBack();
            daysBegun += isSpent() ? 0 : 1;
        }
        EXPECT_LE(daysBegun, 1) << screen;
    }
}

// The day of spins begins at the clock's midnight with the roulette open, and only once: a day begun early in a zone
// to the east is not begun again when home reaches its midnight.
TEST_F(DayChangeTest, TheDayOfSpinsBeginsAtMidnightOnce)
{
    const auto spendTheDay = [this] {
        PopupManager::Instance()->CloseAllPopup();
        Run("wait 1");
        other().OnUseDailyRoulette();
        other().OnUseDailyRoulette();
        Run("open PopupRoulette");
        Run("wait 1");
    };
    for (const bool isJourneyFirst : {false, true}) {
        SCOPED_TRACE(isJourneyFirst ? "after a journey east" : "at home");
        if (isJourneyFirst) {
            Run("away 85200"); // 23:40 of the next day.
            Run("wait 1");
            Tap("Collect");
            spendTheDay();
            // The last spin four hours ago, before the midnight of the zone to the east, where the roulette opens.
            other().lastDailyRouletteTime = DateTime(other().lastDailyRouletteTime).AddSeconds(-4 * 3600).Ticks();
            PopupManager::Instance()->CloseAllPopup();
            MoveZone(hours(3));
            Run("wait 1");
            Run("open PopupRoulette");
            Run("wait 1");
            ASSERT_EQ(other().usedFreeRouletteCount, 0) << "the next day begins early in the east";
            MoveZone(hours(0));
            Run("wait 2");
        }
        spendTheDay();
        Run("away 1200");
        Run("wait 2");
        const int usedAfterMidnight = isJourneyFirst ? 1 : 0;
        EXPECT_EQ(other().usedFreeRouletteCount, usedAfterMidnight);
        EXPECT_EQ(other().usedADRouletteCount, usedAfterMidnight);
    }
}

// A spin taken on a roulette left open over midnight, with no cool-down counting, is the new day's: its free spin is
// offered first, whether spins for advertisements were left or not, and one for an advertisement that ends after
// midnight counts in the new day too.
TEST_F(DayChangeTest, ASpinAfterMidnightOnAnOpenRouletteIsTheNewDays)
{
    const struct {
        const char* day;
        int adSpinsUsed;
        double tapBeforeMidnight; // Seconds; the advertisement lasts a few.
    } cases[] = {
        {"with spins for advertisements left", 1, -60},
        {"with none left", UserOtherData::GetDailyADRouletteCount(), -60},
        {"with an advertisement that ends after midnight", 1, 3},
    };
    for (const auto& [day, adSpinsUsed, tapBeforeMidnight] : cases) {
        SCOPED_TRACE(day);
        PopupManager::Instance()->CloseAllPopup();
        other().ResetRouletteUseCount();
        for (int spin = 0; spin <= adSpinsUsed; ++spin) {
            other().OnUseDailyRoulette();
        }
        other().lastDailyRouletteTime = DateTime(other().lastDailyRouletteTime).AddSeconds(-600).Ticks(); // Cooled.
        Run("open PopupRoulette");
        Run("wait 1");
        const DateTime now = driver().engine().clock().Now();
        Run(fmt::format("away {}", (now.Date().AddDays(1) - now).TotalSeconds() - tapBeforeMidnight));
        Run("wait 1");
        if (Shows("Collect")) {
            Tap("OfflineReward/Panel/Body/Buttons/Collect");
        }
        ASSERT_THAT(OpenPopups(), testing::ElementsAre("PopupRoulette"));
        Tap("Spin");
        const DateTime midnight = now.Date().AddDays(1);
        ASSERT_TRUE(StepUntil([&] { return TimeHelper::ToLocal(other().lastDailyRouletteTime) >= midnight; }));
        EXPECT_EQ(other().usedFreeRouletteCount + other().usedADRouletteCount, 1);
        if (tapBeforeMidnight < 0) {
            EXPECT_EQ(other().usedFreeRouletteCount, 1) << "the free spin comes first";
        }
        Run("wait 6");
        Tap("Result");
    }
}

// The draw offer open when a new day clears the day's draws offers them at once, as it says.
TEST_F(DayChangeTest, ADayBegunWithTheDrawOfferOpenOffersItsDraws)
{
    const ShopTableData& draws = GetTable<ShopTable>().GetData(ADDrawOffer);
    user().userShopData.AddPurchaseHistory(draws, draws.LimitedCount);
    PopupManager::Instance()->ShowGachaSelectPopup(draws);
    Run("wait 1");
    Run("away 23400"); // 06:10.
    Run("wait 1");
    Tap("OfflineReward/Panel/Body/Buttons/Collect");
    ASSERT_EQ(user().userShopData.GetDailyPurchasd(draws.Index), 0);
    ASSERT_TRUE(Shows(fmt::format("{0}/{0}", draws.LimitedCount)));
    Tap("DrawOne");
    EXPECT_TRUE(StepUntil([&] { return user().userShopData.GetDailyPurchasd(draws.Index) == 1; }));
}

// A cloud copy from a day whose end has passed begins the next day by its own boundary, as this device would have: the
// day's draws, used in the copy, come back. One loaded on the day it was taken begins none.
TEST_F(DayChangeTest, ACloudCopyFromADayThatHasEndedBeginsTheNextDay)
{
    const ShopTableData& draws = GetTable<ShopTable>().GetData(ADDrawOffer);
    SignIn();
    user().userShopData.AddPurchaseHistory(draws, draws.LimitedCount);
    SaveToCloud();
    for (const bool isNextDay : {false, true}) {
        SCOPED_TRACE(isNextDay ? "the next day" : "the same day");
        if (isNextDay) {
            Run("away 27000"); // 07:10.
            Run("wait 1");
        }
        LoadFromCloud();
        EXPECT_EQ(user().userShopData.IsDailyPurchased(draws.Index, draws.LimitedCount), !isNextDay);
        EXPECT_GT(user().userTimeData.DayReferenceDateTime(), driver().engine().clock().Now());
        EXPECT_LE(user().userTimeData.DayReferenceDateTime(), driver().engine().clock().Now().AddDays(1));
    }
}

} // namespace
} // namespace fizz
