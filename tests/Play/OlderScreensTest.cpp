/*
 * Plays the older upgrade, hiring, reward, mission and store screens the way a player would, and
 * checks what the presses do to goods, levels and texts. Tests that need prices of their own start
 * the game first, then put a few rows into the tables and set the purse, and open the popup after
 * that, so that it works from those rows. The amounts are chosen so that what is left in the purse
 * tells which purchases went through. Where a tap can't reach a case, the test calls the popup or
 * its row directly.
 */
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/Label.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/Older/MissionStageGroup.h"
#include "Game/Mission/Older/PopupStageState.h"
#include "Game/Shop/Older/PopupDailyStore.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Older/EmployElements.h"
#include "Game/Upgrade/Older/PopupEmployment.h"
#include "Game/Upgrade/Older/PopupStageUpgrade.h"
#include "Game/Upgrade/Templates/OlderTemplates.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Fish = 10111;
constexpr int FishStocker = 31001;
constexpr int OrangeStocker = 31002;
constexpr int Gems = int(GoodsType::Dia);

struct OlderScreens : test::PlayTest {
    // The first stage with everything built, and nobody to change the money.
    void StartBuilt()
    {
        // The stage is taken from the running game, so Start has to come before anything below.
        Start();
        test::SetRows<CustomerTable>({});
        StageObject& stage = *StageObject::Current();
        // Counting starts at 1, so entry 0 of the list is left as it is. The signed size keeps the
        // comparison with an int free of sign trouble.
        for (int level = 1; level < std::ssize(stage.facilitys); ++level) {
            stage.SetPurchasedObject(level, true, false, false);
        }
        // If the stage has no entry for this stocker, at throws and the test ends here, instead of
        // a new entry being made unnoticed.
        stage.cachedStageStaffData.at(FishStocker).isEnable = true;
        Run("wait 1");
    }

    // Opens a popup by name and returns it as the type asked for. It takes the last entry of the
    // open list after half a second, so nothing else may open in that time. The cast is to a
    // reference: a popup of another type throws std::bad_cast. The reference is of use only as
    // long as the popup exists.
    template <class T = PopupBase>
    T& Open(const std::string& name)
    {
        Run("open " + name);
        Run("wait 0.5");
        return dynamic_cast<T&>(*PopupManager::Instance()->CurrentPopups().back());
    }

    static BigInt Money() { return user().GetGoods(GoodsType::Money); }
    static BigInt GemCount() { return user().GetGoods(GoodsType::Dia); }
};

// The buff of 30 takes its share off the cost that GetPriceUpgrade gives, while the purse has to
// cover that cost in full. With a cost of 1,000, a purse of 999 buys nothing, though only 700
// would be charged; a purse of 1,000 buys the level and keeps 300.
TEST_F(OlderScreens, ThePriceRowDiscountsTwiceAndChargesOnlyForLevels)
{
    StartBuilt();
    user().userTutorialData.isSkipTutorial = false;
    user().AddBoostBuff(BuffType::ProductUpgradeCost, 30);
    Open("PopupUpgrade");

    // Asked with a purse of 0, GetPriceUpgrade still gives a cost, and one coin less than that
    // must leave the press without effect on the money.
    const BigInt shortOfALevel = GetPriceUpgrade(Fish, 0, 100).cost - 1;
    user().SetGoods(GoodsType::Money, shortOfALevel);
    Tap("Price/Buy");
    EXPECT_EQ(Money(), shortOfALevel);
    EXPECT_TRUE(user().userTutorialData.IsTutorialCleared(TutorialStep::Upgrade_Price)) << "a press ends the lesson";

    const BigInt plenty = 1'000'000;
    // The expected result is worked out before the tap, because the tap changes the product's
    // level and with it what GetPriceUpgrade would answer.
    const PriceUpgrade bulk = GetPriceUpgrade(Fish, plenty, 100);
    user().SetGoods(GoodsType::Money, plenty);
    Tap("Price/Buy");
    EXPECT_EQ(user().userStageData.GetProductLevel(Fish), bulk.rewardLevel);
    EXPECT_EQ(Money(), plenty - bulk.cost * 70 / 100);

    const int jump = user().GetProductJumpUpgrade(Fish);
    EXPECT_EQ(jump, GetTable<ProductJumpTable>().GetRewardData(bulk.rewardLevel).value);
    // One more coin is a change of goods that has nothing to do with the product's level, so the
    // jump value must come out the same.
    user().AddGoods(GoodsType::Money, 1);
    EXPECT_EQ(user().GetProductJumpUpgrade(Fish), jump);
}

// The stage levels cost 1 and 2 gems, the mart levels 4 and 50. From 10 gems, three presses leave
// 10 - 1 - 2 = 7, as the third finds no level to sell. The first mart level leaves 7 - 4 = 3, and
// the second can't be paid, which opens the popup for lacking goods.
TEST_F(OlderScreens, BuffRowsSellTheirLevelsUpToTheLast)
{
    StartBuilt();
    constexpr int Buff = int(BuffType::CustomerSpeed);
    test::SetRows<UpgradeStageTable>({{1, 1, 10, Buff, Gems, 1}, {1, 2, 25, Buff, Gems, 2}});
    test::SetRows<UpgradeTable>({{1, Buff, 1, 5, Gems, 4}, {2, Buff, 2, 9, Gems, 50}});
    user().SetGoods(GoodsType::Dia, 10);
    Open("PopupStageUpgrade");

    for (int press = 0; press < 3; ++press) {
        Tap("StageBuff/Buy");
    }
    // A level's value replaces the one before it: the buff is 25 after both levels, not 10 + 25 =
    // 35.
    EXPECT_EQ(user().GetBuff(Buff), 25);
    EXPECT_EQ(GemCount(), 7);

    Tap("MartTab");
    EXPECT_TRUE(Shows("Lv.1"));
    Tap("MartBuff/Buy");
    EXPECT_EQ(GemCount(), 3);
    Tap("MartBuff/Buy");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupStageUpgrade", "PopupLackItem"));
}

// One row object is bound to several staff in turn, and each binding must bring its own price.
// From 20 gems the first stocker takes 3, which leaves 17, and the second takes 8, which leaves 9.
// From there on the purse stays at 9, whether the row has no level to sell or is locked.
TEST_F(OlderScreens, AHireRowTakesThePricesOfWhomeverItIsBoundTo)
{
    StartBuilt();
    test::SetRows<UpgradeStageHireTable>({{101, FishStocker, 1, 1, Gems, 3}, {101, OrangeStocker, 1, 1, Gems, 8}});
    user().SetGoods(GoodsType::Dia, 20);
    auto& row = Open<PopupStageUpgrade>("PopupStageUpgrade").staffStageEmployElements[0];
    Tap("StaffTab");
    Tap("HireLevel/Buy");
    EXPECT_EQ(user().GetMartStageHireUpgradeLevel(FishStocker), 1);

    for (const int npcIndex : {OrangeStocker, 32201}) { // The second has no levels.
        row.SetUpgradeData({.npcIndex = npcIndex, .isStage = true, .isEnable = true});
        row.OnClickUpgrade();
        // Both rounds expect 9: the first because 8 gems were paid, the second because nothing
        // was.
        EXPECT_EQ(GemCount(), 9);
    }
    // Locked, a row takes the lock and keeps the texts that it had.
    row.SetUpgradeData({.npcIndex = OrangeStocker, .isStage = true, .isEnable = false});
    EXPECT_EQ(row.upgradeButton->buttonIcon->sprite, ResourcesLoader::LoadLockIcon());
    EXPECT_TRUE(row.levelText->node().IsActive());
    EXPECT_TRUE(row.upgradeButton->buttonText->node().IsActive());
    // The texts come from the binding before, to the npc without levels. The stocker bound now
    // would not be the source of them, which shows that locking leaves the texts alone.
    EXPECT_EQ(row.levelText->text(), "MAX");
    EXPECT_EQ(row.upgradeButton->buttonText->text(), "MAX");
    row.OnClickUpgrade();
    EXPECT_EQ(GemCount(), 9);

    auto& freeRow =
        *Instantiate(BuildFreeHireRow, PopupManager::Instance()->node()).Get<UpgradeMartStageEmployElement>();
    freeRow.SetStaffData({.npcIndex = FishStocker, .isStage = true, .isEnable = true});
    // This row works on the same stored level as the paid one: it goes from 1 to 2, although the
    // table set above holds a single row for this stocker.
    freeRow.OnClickHire();
    EXPECT_EQ(user().GetMartStageHireUpgradeLevel(FishStocker), 2);
    EXPECT_TRUE(Shows("At work"));
}

TEST_F(OlderScreens, TheTutorialHoldsThePlayerUntilATabIsPressed)
{
    StartBuilt();
    // The flag has to be cleared before the popup opens, so that the lesson can begin with it.
    user().userTutorialData.isSkipTutorial = false;
    const PopupBase& popup = Open("PopupStageUpgrade");
    Run("wait 0.5");
    EXPECT_TRUE(popup.blockClose);
    Tap("MartTab");
    EXPECT_FALSE(popup.blockClose);
}

TEST_F(OlderScreens, AnAdvertisementStartsTheCountdownOfAHire)
{
    StartBuilt();
    user().AddBoostBuff(BuffType::AddEmployeeTime, 50);
    user().AddBoostBuff(BuffType::AddAllEmployeeTime, 10);
    auto& popup = Open<PopupEmployment>("PopupEmployment");
    // The two buffs multiply instead of adding up: 600 * 1.5 = 900, and 900 * 1.1 = 990. Added
    // together they would give 600 * 1.6 = 960.
    EXPECT_EQ(popup.employElements[0].CalcBuffTime(600), 990);
    EXPECT_TRUE(popup.CheckEmploymentReddot(true, {}));

    Tap("Staff/Hire");
    Run("wait 7");
    Run("language _String_ru");
    popup.ShowPopup();
    double remain = 0;
    // The callback hands out the seconds that remain. A tolerance of 8 covers the 7 seconds of
    // waiting since the tap, in which the countdown may already have run.
    EXPECT_FALSE(popup.CheckEmploymentReddot(false, [&](double seconds) { remain = seconds; }));
    EXPECT_NEAR(remain, 990, 8);
    Run("wait 1");
    // 990 seconds are 16m 30s. A few seconds later the text reads 16m 2 and one more digit, so the
    // search stops before that digit and fits any time from 980 to 989 seconds.
    EXPECT_TRUE(Shows("16m 2")) << "the countdown keeps its short units";
    // The texts looked up from here on are English, so the language has to be back before them.
    Run("language _String_En");

    // The items are given while the popup is open, and the name must appear without opening it
    // again.
    user().AddItems(int(StepPackageRewardType::NPC), 1);
    user().AddItems(int(SuperStaffType::StockerA), 1);
    EXPECT_TRUE(Shows("Star stocker"));
    Tap("Everyone/Hire");
    EXPECT_TRUE(Shows("At work"));
    EXPECT_EQ(popup.employNPCCouponElement->hireButton->buttonText->Typeset().lineCount, 1) << "on one line";
}

// The guard's row takes the guard's time as it is, and counts down its whole part.
TEST_F(OlderScreens, TheGuardRowShowsTheWholeSecondsOfItsTime)
{
    Start();
    Run("stage 102");
    StageObject& stage = *StageObject::Current();
    for (int level = 1; level < std::ssize(stage.facilitys); ++level) {
        stage.SetPurchasedObject(level, false, false, false);
    }
    // The guard isn't there as soon as the stage is, so the game is stepped until the pointer is
    // set; only then may it be dereferenced.
    ASSERT_TRUE(StepUntil([] { return bool(game().currentStaffGuard); }));
    Staff_Guard& guard = *game().currentStaffGuard;
    guard.GuardTryAD();
    ASSERT_TRUE(StepUntil([&] { return guard.IsOnDuty(); }));
    auto& popup = Open<PopupEmployment>("PopupEmployment");
    Run("wait 0.25");

    UpgradeEmployGuardElement& row = *popup.employGuardElement;
    // The row is refreshed and the time read with no step of the game between them, so both see
    // the same remaining time.
    row.SetEnable();
    const float remain = guard.RemainDuration();
    // With a whole number of seconds, rounding up and cutting off would give the same text and the
    // check below would prove nothing. With 299.75 left, for example, the text must be that of
    // 299.
    ASSERT_NE(remain, std::floor(remain));
    EXPECT_EQ(row.hireButton->buttonText->text(), GameUtil::ConvertTimeToUnit(int(remain), false, 2));
}

TEST_F(OlderScreens, TheStagesRewardsPayOnceAndLeadNowhere)
{
    StartBuilt();
    // The gems are powers of ten, so the total names the rewards that were paid: 11 is the first
    // two, and 1111 adds both gifts of the third, 100 and 1000. A reward paid twice would show as
    // a digit of 2.
    test::SetRows<StageRewardTable>({{1, 101, StageRewardCondition::Progress, 25, Gems, 1},
                                     {2, 101, StageRewardCondition::AllFacilities, 0, Gems, 10},
                                     {3, 101, StageRewardCondition::AllProducts, 0, Gems, 100, Gems, 1000}});
    user().SetGoods(GoodsType::Dia, 0);
    Open("PopupStageSituation");
    EXPECT_TRUE(Shows("Stage.102"));
    Tap("ClaimAll");
    Tap("ClaimAll");
    Tap("MoveOn");
    EXPECT_EQ(GemCount(), 11);

    // Taking every product of the stage to its last price level is what meets the third condition.
    for (const ProductTableData& product : GetTable<ProductTable>().GetProductDataList(101)) {
        user().userStageData.SetProductPrice(product.Index, GetLastPriceLevel(product.Index));
    }
    DoubleTap("Prices/Claim");
    EXPECT_EQ(GemCount(), 1111);
    Tap("Results");
    EXPECT_TRUE(Shows("Best seller"));
    Tap("MoveOn");
    EXPECT_TRUE(Shows("no stage beyond"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(OlderScreens, TheOlderMissionListClaimsItsRowsAtOnce)
{
    Start();
    MissionManager& manager = *MissionManager::Instance();
    const std::vector<MissionPtr> missions = manager.StageMissionGroup().MissionList();
    auto& rows = Open<PopupStageState>("PopupStageState").missionElementList;
    // Two of the group's missions get no row in this list.
    ASSERT_EQ(rows.size(), missions.size() - 2);

    // The mission itself is held here, not its row, because the check after the claim must ask
    // about the same mission whatever the row shows by then.
    const MissionPtr first = rows[0].CurrentMission();
    manager.SetMissionReward(*first);
    Tap("ClaimAll");
    EXPECT_TRUE(first->IsMissionComplete(0));
    Tap("MoveOn");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupStageState"));
}

TEST_F(OlderScreens, TheOlderGroupCountsOnlyReportsWithoutAValue)
{
    Start();
    MissionStageGroup group("Older", 1);
    group.RegisterMission({.Index = 7,
                           .ConditionType = MissionConditionType::PRODUCT_SELL,
                           .ConditionCount = 3,
                           .RewardType = Gems,
                           .RewardValue = 5});
    Mission& mission = *group.MissionList().at(0);
    // A report that carries a value, here a product's index, is turned down and must not move the
    // count.
    EXPECT_FALSE(group.TryProgressMissionCount(mission.Category(), Fish, 1));
    // The count stops at what the mission asks for: 9 reported against a ConditionCount of 3 gives
    // 3.
    EXPECT_EQ(group.TryProgressMissionCountAndGetTotal(mission.Category(), 0, 9), 3);
    EXPECT_TRUE(group.GetMissionReward(mission, game().node(), 0));
    EXPECT_FALSE(group.GetMissionReward(mission, game().node(), 0));
    EXPECT_EQ(GemCount(), 5);
}

TEST_F(OlderScreens, TheDailyStoreSellsEachItemOnceADay)
{
    Start();
    // The draw ends although the third position has no row, and the second hardly a chance.
    test::SetRows<EventShopTable>(
        {{.Index = 2, .Slot = 2, .SlotRate = 1, .ItemId = Gems, .ItemValue = 1, .PriceItem = Gems, .PriceValue = 99},
         {.Index = 1,
          .Slot = 1,
          .SlotRate = 50,
          .ItemId = int(GoodsType::RareTicket),
          .ItemValue = 2,
          .PriceItem = Gems,
          .PriceValue = 4}});
    // One purchase leaves 10 - 4 = 6 gems, and the next day's leaves 2. The second item costs 99,
    // so it brings up the popup for lacking goods. The double tap and the reopened store must add
    // nothing, hence 2 tickets, the yield of a single sale.
    user().SetGoods(GoodsType::Dia, 10);
    Open("PopupDailyStore");
    DoubleTap("Item1/Buy");
    Tap("DailyStore/Panel/Close");
    Open("PopupDailyStore");
    Tap("Item1/Buy");
    EXPECT_EQ(user().GetGoods(GoodsType::RareTicket), 2);
    Tap("DailyStore/Panel/Close");

    // The clock moves on while the store is closed, so that the next opening finds a new day.
    TimeHelper::SetTestTime(TimeHelper::GetCurrentDateTime() + TimeSpan(TimeSpan::TicksPerDay));
    Open("PopupDailyStore");
    Tap("Item1/Buy");
    Tap("Item2/Buy");
    EXPECT_EQ(GemCount(), 2);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupDailyStore", "PopupLackItem"));
}

// The wait for the store's next change counts by the clock while it stays open: an absence counts as soon as the
// game is back, game time standing still holds nothing back, and a clock set back to before the last change counts
// that change as made then, so that the store changes at the next midnight the clock shows.
TEST_F(OlderScreens, TheDailyStoresWaitCountsAnAbsenceAndStilledTimeWhileItIsOpen)
{
    // The game starts at 23:40, twenty minutes before the store changes. The option has to be set
    // before Start.
    options.calendarStart =
        std::chrono::local_days(std::chrono::year(2025) / 3 / 3) + std::chrono::minutes(23 * 60 + 40);
    Start();
    const PopupDailyStore& store = Open<PopupDailyStore>("PopupDailyStore");
    const auto shows = [&] { return store.resetTimeText->text(); };
    const auto secondsLeft = [] {
        const DateTime now = TimeHelper::GetCurrentDateTime();
        // The wait ends two seconds before midnight, at 23:59:58, and a begun second counts as
        // whole. At 23:40:00 that makes 1198 seconds.
        return int(std::ceil((now.Date().AddDays(1).AddSeconds(-2) - now).TotalSeconds()));
    };
    const auto untilTheChange = [&] { return GameUtil::ConvertTimeToUnit(secondsLeft(), true, 2); };
    Run("wait 10");
    ExpectCountsByTheClock(shows, untilTheChange);

    // A day back: the game's now stands where it had got to, and the wait with it.
    Run("away -86400");
    Run("wait 0.1");
    EXPECT_EQ(TimeHelper::GetCurrentDateTime().Day(), 3);
    EXPECT_EQ(shows(), untilTheChange());

    // The first 86400 seconds make up for the day the clock was set back, secondsLeft leads to
    // 23:59:58, and the last 2 reach midnight.
    Run(fmt::format("away {}", 86400 + secondsLeft() + 2));
    Run("wait 0.1");
    EXPECT_EQ(shows(), "");
    Run("wait 5");
    EXPECT_EQ(TimeHelper::GetCurrentDateTime().Day(), 4);
    EXPECT_EQ(shows(), untilTheChange()) << "changed, and counting to the next";
}

TEST_F(OlderScreens, ThePiggyBankPaysOutFromItsFirstMark)
{
    Start();
    // With the first mark at 10, a count of 9 pays nothing. The next one added reaches the mark,
    // and the whole count is paid out once: the second tap finds the bank empty and the popup
    // closing.
    test::SetSettings({{"Const_Cat_Bank_Step1_Max", 10}});
    user().userOtherData.piggyBankCount = 9;
    Open("PopupMeowBank");
    Tap("Buy");
    EXPECT_EQ(GemCount(), 0);

    user().userOtherData.AddPiggyBackCount();
    DoubleTap("Buy");
    EXPECT_EQ(GemCount(), 10);
    EXPECT_EQ(user().userOtherData.piggyBankCount, 0);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

} // namespace
} // namespace fizz
