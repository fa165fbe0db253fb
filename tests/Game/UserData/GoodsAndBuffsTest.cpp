/*
 * Checks how goods, items and buffs in a player's record add up, whom they notify and what the
 * store keeps of them. The goods tests change amounts and read back totals, callback arguments or
 * stored JSON. The buff tests fill small tables, buy upgrades or add boosts, and read the sum from
 * GetBuff. Reload comes before a check where the result has to outlive a restart, and a change of
 * stage shows which sources end with it. The last test compares a full record with the top that
 * TopBuff finds from the tables.
 */
#include "Game/Upgrade/UpgradeRules.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;

constexpr int Speed = int(BuffType::PlayerSpeed);
constexpr int Price = int(BuffType::ProductPrice);

// The fixture is an Object so that a test can pass itself as the owner of its callbacks. The
// second name only gives the buff tests a suite of their own.
class GoodsTest : public test::RecordTest, public Object {};
using BuffsTest = GoodsTest;

TEST_F(GoodsTest, ASpendNeedsTheWholeAmount)
{
    std::vector<BigInt> heard;
    // The same callback registered twice for one owner must be called once per change. Two
    // different callbacks of one owner both stay, as the next test needs.
    for (int registration = 0; registration < 2; ++registration) {
        user.AddGoodsChangeCallback(GoodsType::Dia, this, [&](const BigInt& gems) { heard.push_back(gems); });
    }
    EXPECT_TRUE(user.AddGoods(41001, 10));
    // With 10 held, taking 11 is refused as a whole: the amount stays at 10 and nobody is told.
    EXPECT_FALSE(user.AddGoods(GoodsType::Dia, -11));
    EXPECT_TRUE(user.AddGoods(GoodsType::Dia, -10));
    EXPECT_FALSE(user.AddGoods(GoodsType::None, 1));
    EXPECT_THAT(heard, ElementsAre(10, 0));
    // The amounts are JSON inside a JSON string, hence the escaped quotes. Goods that are used up
    // stay in it with 0.
    EXPECT_EQ(store.GetString("UserGoods"), R"({"goods":"{\"41001\":0}"})");
}

TEST_F(GoodsTest, AListenerMayEndOthersAndAddNewOnesWhileItRuns)
{
    auto doomed = std::make_unique<Object>();
    user.AddGoodsChangeCallback(GoodsType::Money, this, [&] {
        // Ends the owner of a callback that is still waiting its turn in this very notification.
        // That callback must then be skipped.
        doomed.reset();
        // So many new registrations can make the container of callbacks grow while it is being
        // walked, which a loop that holds on to a reference or iterator would not survive.
        for (int id = 1; id < 100; ++id) {
            user.AddGoodsChangeCallback(id, this, [] {});
        }
    });
    user.AddGoodsChangeCallback(GoodsType::Money, doomed.get(), [] { ADD_FAILURE(); });
    BigInt shown = -1;
    // The last argument asks for a call at once with the present amount, which turns -1 into 0.
    // Being last in line, this callback also proves that the notification goes on after the
    // upheaval before it.
    user.AddGoodsChangeCallback(GoodsType::Money, this, [&](const BigInt& money) { shown = money; }, true);
    EXPECT_EQ(shown, 0);
    user.AddGoods(GoodsType::Money, 3);
    EXPECT_EQ(shown, 3);
}

TEST_F(GoodsTest, ARewardGoesWhereItsIdSays)
{
    for (const int id : {41001, 41003, 31011, 31013, 45001, 50005, 70000}) {
        user.AddItems(id, 3);
    }
    // 3 are there already, so the sum would pass the range of int. The amount stops at 2147483647
    // instead of wrapping to a negative one.
    user.AddItems(45001, INT32_MAX);
    // A negative number of costumes takes none away: the three from the loop are still there at
    // the end.
    user.AddItems(50005, -1);
    // Refused because only 3 are held. Taking exactly 3 works and leaves an entry of 0 in the
    // store.
    EXPECT_FALSE(user.RemoveItme(31011, 4));
    EXPECT_TRUE(user.RemoveItme(31011, 3));
    Reload();

    EXPECT_EQ(user.GetGoods(GoodsType::Dia), 3);
    EXPECT_EQ(user.GetGoods(GoodsType::Money_Reward), 0);
    EXPECT_EQ(store.GetString("UserItem"), R"({"item":"{\"31011\":0,\"45001\":2147483647}"})");
    EXPECT_EQ(user.userCostumeData.costumeInventoryData.size(), 3u);
}

TEST_F(BuffsTest, UpgradesAddUpSurviveARestartAndEndWithTheStage)
{
    test::SetRows<UpgradeStageTable>({{.Level = 1, .ValueId1 = 1, .ValueId2 = Speed}});
    test::SetRows<ManagerUpgradeTable>({{.Index = 1, .BuffIndex = Speed, .BuffValue = 20}});
    // The second row is for product 11 alone. The amounts 1, 20 and 300 differ in their digits, so
    // a wrong sum shows which source is missing or doubled.
    test::SetRows<StageManagementUpgradeTable>({{.Index = 1, .BuffIndex = Speed, .BuffValue = 300},
                                                {.Index = 2, .BuffIndex = Price, .BuffValue = 2, .TargetIndex = 11}});
    std::vector<int> speeds;
    std::vector<int> repriced;
    user.AddBuffChangeCallback(Speed, this, [&](int total) { speeds.push_back(total); });
    // What the argument means depends on the buff: for Speed it is the new total, for Price the
    // product whose price changed.
    user.AddBuffChangeCallback(Price, this, [&](int product) { repriced.push_back(product); });

    user.AddMartStageUpgradeLevel(Speed);
    user.AddManagerUpgradeLevel(Speed);
    user.StageManagementUpgrade(1);
    user.StageManagementIndividualUpgrade(2, 11);
    user.ProductJumpUpgrade(11, 5);
    EXPECT_THAT(speeds, ElementsAre(1, 21, 321));
    EXPECT_THAT(repriced, ElementsAre(11, 11));

    Reload();
    EXPECT_EQ(user.GetBuff(Speed), 321);
    // 2 from the upgrade of product 11 and 5 from its jump. Asked without a product, the same buff
    // is 0, as both are tied to that product.
    EXPECT_EQ(user.GetBuff(Price, 11), 7);
    EXPECT_EQ(user.GetBuff(Price), 0);

    user.userStageData.ChangeStageIndex(102);
    // The stage upgrade's 1 and the stage management's 300 end with the stage, and only the
    // manager's 20 goes along. The second reload shows that this was saved too.
    EXPECT_EQ(user.GetBuff(Speed), 20);
    Reload();
    EXPECT_EQ(user.GetBuff(Speed), 20);
    EXPECT_EQ(user.GetBuff(Price, 11), 0);
}

TEST_F(BuffsTest, AManagerLevelStopsAtTheEndOfItsList)
{
    test::SetRows<ManagerUpgradeTable>({{.Index = 1, .BuffIndex = Speed, .BuffValue = 20}});
    user.AddManagerUpgradeLevel(Speed);
    // The list has one row, so the second purchase changes nothing.
    user.AddManagerUpgradeLevel(Speed);
    EXPECT_EQ(user.GetManagerUpgradeLevel(Speed), 1);

    // Level 9 lies past the end of the list and counts as its last row, 20. The other buff has no
    // list at all and gives 0.
    store.SetString("UserManagerUpgrade", R"({"6001":9,"6002":1})");
    Reload();
    EXPECT_EQ(user.GetBuff(Speed), 20);
    EXPECT_EQ(user.GetBuff(BuffType::PlayerStack), 0);
}

TEST_F(BuffsTest, StageManagementIsCompleteWhenEveryUpgradeSeenIsBought)
{
    test::SetRows<StageManagementUpgradeTable>({{.Index = 1, .StageIndex = 101}, {.Index = 2, .StageIndex = 101}});
    user.userStageData.ChangeStageIndex(101);
    std::vector<bool> reports;
    user.completeStageManagementUpgrade = [&](bool isComplete) { reports.push_back(isComplete); };

    user.StageManagementUpgrade(1);
    // Only asks. The empty object in the store below shows that the question leaves no entry
    // behind.
    EXPECT_FALSE(user.IsStageManagementIndividualqUpgrade(2));
    EXPECT_FALSE(user.IsCompleteUpgradeStageManagement());
    EXPECT_EQ(store.GetString("UserStageManagementIndividualUpgrade"), "{}");
    user.StageManagementIndividualUpgrade(2, 11);
    // Each purchase reports once: false while upgrade 2 is still to be bought, then true.
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(BuffsTest, ABoostReplacesTheLastAndAPackageBuffEndsWithItsStage)
{
    user.userStageData.ChangeStageIndex(101);
    std::vector<bool> running;
    user.AddBoostChangeCallback(Speed, this, [&](bool isRunning) { running.push_back(isRunning); });
    user.AddBoostBuff(Speed, 50);
    // Takes the place of the 50 and is not added to it, so the sum is 30 and the package's 4. The
    // buff for stage 102 does not count on stage 101.
    user.AddBoostBuff(Speed, 30);
    user.AddThemaOnlyBuff(Speed, 101, 4);
    user.AddThemaOnlyBuff(Speed, 102, 900);
    EXPECT_EQ(user.GetBuff(Speed), 34);

    user.RemoveBoostBuff(Speed);
    user.userStageData.ChangeStageIndex(102);
    // The 900 for stage 102 does not appear on arrival there either, so a package buff has to be
    // given again after a change of stage.
    EXPECT_EQ(user.GetBuff(Speed), 0);
    // Replacing a boost reports true again, with no false between the two.
    EXPECT_THAT(running, ElementsAre(true, true, false));
}

// A top of a rule that a buff raises has every source of the buff at its top at once: a record that has them all there
// is at the top, and the longest hire is the one that it starts.
TEST_F(BuffsTest, TheTopOfABuffIsWhatEverySourceGivesAtItsTopAtOnce)
{
    constexpr int Time = int(BuffType::AddAllEmployeeTime);
    constexpr int Crown = 51001;
    constexpr int Cap = 51002;
    constexpr int Cape = 52001;
    test::SetSettings({{"Time_Hire", 300}, {"Time_Hire_ADS", 60}});
    // Three rows of one grade make 3 the top level of all three costumes.
    test::SetRows<CostumeUpgradeTable>(std::vector<CostumeUpgradeTableData>(3, {.Grade = "Rare"}));
    // At level 3, the last, the crown gives 12 and the cap 11, which at level 1 gives more than the crown; the cape 8.
    const auto costume = [](int index, CostumeType slot) {
        return CostumeTableData{.Index = index, .Type = slot, .Grade = GradeType::Rare, .MainBuff = Speed};
    };
    CostumeTableData crown = costume(Crown, CostumeType::Head);
    crown.MainBuff = Time;
    crown.InitValue = 10;
    crown.AddValue = 1;
    CostumeTableData cap = costume(Cap, CostumeType::Head);
    // With no added value it gives 11 at every level. Crown and cap share the head slot, so the
    // top may count only the better one, judged at the last level: 12 against 11.
    cap.RareBuff = Time;
    cap.RareInitValue = 11;
    // Its two buffs are the same one and add up. At level 3 the main one gives 2 + 2 * 2 = 6,
    // which leaves 2 of the 8 for the rare one.
    CostumeTableData cape = costume(Cape, CostumeType::Body);
    cape.MainBuff = Time;
    cape.InitValue = 2;
    cape.AddValue = 2;
    cape.RareBuff = Time;
    cape.RareInitValue = 1;
    cape.RareAddValue = 1;
    test::SetRows<CostumeTable>({crown, cap, cape});
    test::SetRows<CostumeBookClassTable>({{.Index = 1}});
    test::SetRows<CostumeBookTable>(
        {{.Index = 1, .Group = 1, .Item1 = Crown, .ItemLv = 1, .RewardId = Time, .RewardValue = 3},
         {.Index = 2, .Group = 1, .Item1 = Cape, .ItemLv = 3, .RewardId = Time, .RewardValue = 4}});
    // A higher level replaces the lower one, so the two rows give 7 and not 12. The manager's rows
    // likewise give 40 and not 60.
    test::SetRows<UpgradeStageTable>(
        {{.Level = 1, .ValueId1 = 5, .ValueId2 = Time}, {.Level = 2, .ValueId1 = 7, .ValueId2 = Time}});
    test::SetRows<ManagerUpgradeTable>({{.Index = 1, .Level = 1, .BuffIndex = Time, .BuffValue = 20},
                                        {.Index = 2, .Level = 2, .BuffIndex = Time, .BuffValue = 40}});
    // Stage 101 gives 30 to the whole stage and 50 to product 11's, stage 102 100.
    test::SetRows<StageManagementUpgradeTable>(
        {{.Index = 1, .StageIndex = 101, .BuffIndex = Time, .BuffValue = 30},
         {.Index = 2, .StageIndex = 101, .BuffIndex = Time, .BuffValue = 50, .TargetIndex = 11},
         {.Index = 3, .StageIndex = 102, .BuffIndex = Time, .BuffValue = 100}});
    // Boosts of 60, 70 and 15, of which one runs at a time, and a theme's package of 25.
    test::SetRows<ADTable>({{.Index = 83001, .RewardType = "Buff", .RewardId = Time, .RewardValue1 = 60}});
    test::SetRows<RouletteTable>({{.Index = 1, .Type = "buff", .ItemIndex = Time, .ItemAmount = 70}});
    test::SetRows<PackageTable>(
        {{.Index = 1, .PackageID = 7001, .ItemType = "Buff", .ItemId = Time, .ItemValue = 15},
         {.Index = 2, .PackageID = 7002, .ItemType = "Buff", .ItemId = Time, .ItemValue = 25, .BuffStage = 1}});
    // In order: crown, cape, the two look book entries, stage upgrade, manager, stage 102, the
    // largest boost and the package, 269 in all.
    const int top = 12 + 8 + 3 + 4 + 7 + 40 + 100 + 70 + 25;
    EXPECT_EQ(UserData::TopBuff(Time), top);
    // Naming a stage replaces the best stage's 100 with that stage's own 30, which makes 199.
    // Naming product 11 too adds its 50, for 249.
    EXPECT_EQ(UserData::TopBuff(Time, 0, 101), top - 100 + 30);
    EXPECT_EQ(UserData::TopBuff(Time, 11, 101), top - 100 + 30 + 50);

    user.userStageData.ChangeStageIndex(102);
    UserCostumeData& costumes = user.userCostumeData;
    // Owned but not worn, so it must add nothing to the sum.
    costumes.AddCostume(Cap, 1);
    for (const int index : {Crown, Cape}) {
        costumes.AddCostume(index, 3);
        costumes.EquipCostume(costumes.FindCostume(index));
    }
    for (int level = 0; level < 2; ++level) {
        user.AddMartStageUpgradeLevel(Time);
        user.AddManagerUpgradeLevel(Time);
    }
    user.StageManagementUpgrade(3);
    user.AddItems(int(StepPackageRewardType::NPC), 1);
    Reload(); // Which counts the look book.
    user.AddBoostBuff(Time, 70);
    // The stage has to be the present one, or the buff would not count.
    user.AddThemaOnlyBuff(Time, 102, 25);
    EXPECT_EQ(user.GetBuff(Time), top);
    // With a top of 269 this is 300 * 469 / 100 = 1407 seconds.
    EXPECT_EQ(GetHireSeconds(HireKind::Paid), 300 * (200 + top) / 100);
    EXPECT_EQ(GetTopHireSeconds(), GetHireSeconds(HireKind::Paid));
}

} // namespace
} // namespace fizz
