#include "Game/Core/GameConfig.h"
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

    // The day of the clock still begins at its midnight with the roulette open.
    PopupManager::Instance()->CloseAllPopup();
    Run("wait 1");
    other().OnUseDailyRoulette();
    other().OnUseDailyRoulette();
    Run("open PopupRoulette");
    Run("wait 1");
    Run("away 1200");
    Run("wait 2");
    EXPECT_EQ(other().usedFreeRouletteCount, 0);
    EXPECT_EQ(other().usedADRouletteCount, 0);
}

} // namespace
} // namespace fizz
