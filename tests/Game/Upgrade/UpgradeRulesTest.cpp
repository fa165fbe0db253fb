/*
 * Buys upgrades against small tables made for the purpose and checks price, money, level and buff
 * after each purchase. The fixture fills the tables first, since the rules look up the product,
 * its price rows, its jumps and the theme there. Tests then change the user's goods, buffs or
 * record and call the rules, which read and write that same user. GetPriceUpgrade tells what a
 * purchase would cost and BuyPriceUpgrade carries it out, so the price has to be asked first.
 */
#include "Game/Upgrade/UpgradeRules.h"

#include "Game/Table/AllTables.h"
#include "Support/RecordTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

constexpr int Fish = 10111;
constexpr int Money = int(GoodsType::Money);

// Level L sells for L and costs 10 to leave; the theme makes that 15. Level 5 has a reward, and 8 is the last.
struct UpgradeRulesTest : test::RecordTest {
    UpgradeRulesTest()
    {
        std::vector<ProductPriceTableData> levels;
        for (int level = 1; level <= 12; ++level) {
            // Price rows run on to 12, so a stop at 8 comes from the jump rows and not from a lack
            // of prices.
            levels.push_back({.Index = 1, .Level = level, .Profit = level, .Price = 10});
        }
        test::SetRows<ProductPriceTable>(levels);
        test::SetRows<ProductTable>(
            {{.Index = Fish, .Stage = 101, .PriceIndex = 1, .MaxLevel = 2, .UpradeMakeTime = 200}});
        test::SetRows<MapThemaTable>({{.ThemaIndex = 1, .ProductUpgradeCost = 1.5f}});
        SetJumps({});
        // Has to match the ThemaIndex above for the factor of 1.5 to apply.
        record.themeIndex = 1;
    }

    static void SetJumps(ProductJumpTableData extra)
    {
        // Replaces the whole table, so the two standard jumps are given again with the extra one.
        test::SetRows<ProductJumpTable>(
            {{.Index = 1, .Lv = 5, .RewardType = 6037, .RewardValue = 2}, {.Index = 2, .Lv = 8}, extra});
    }

    UserStageData& record = user.userStageData;
};

TEST_F(UpgradeRulesTest, ABulkPurchaseStopsAtTheMoneyTheRewardAndTheLastLevel)
{
    user.SetGoods(Money, 1000);
    // There is money enough, so the refusal comes from the product not being opened.
    EXPECT_FALSE(BuyPriceUpgrade(Fish)) << "it is not opened";
    record.AddCurrentProduct(Fish);

    struct Case {
        int money, cost, level, factor;
    };
    // Each case goes on from the level the last one reached. With 44, two levels cost 30 and a
    // third would need 45, so it goes from 1 to 3. With 1000 it halts at the reward on 5, then at
    // 8. When not even one level can be paid, the price shown is still that of one.
    for (const Case& step : {Case{0, 15, 1, 0},
                             {14, 15, 1, 0},
                             {44, 30, 3, 0},
                             {1000, 30, 5, 2},
                             {15, 15, 6, 2},
                             {1000, 30, 8, 2},
                             {1000, 0, 8, 2}}) {
        SCOPED_TRACE(fmt::format("{} money, to level {}", step.money, step.level));
        user.SetGoods(Money, step.money);
        EXPECT_EQ(GetPriceUpgrade(Fish).cost, step.cost);
        // A purchase that is refused must leave the money alone.
        const int paid = BuyPriceUpgrade(Fish) ? step.cost : 0;
        EXPECT_EQ(user.GetGoods(Money), step.money - paid);
        EXPECT_EQ(record.GetProductLevel(Fish), step.level);
        EXPECT_EQ(user.GetBuff(BuffType::ProductPrice, Fish), step.factor);
    }
}

TEST_F(UpgradeRulesTest, ARewardAboveTheLastLevelIsOutOfReach)
{
    SetJumps({.Index = 3, .Lv = 10, .RewardType = 6037, .RewardValue = 7});
    record.AddCurrentProduct(Fish);
    // Setting the level directly skips the reward on level 5, so the buff is still 0 at the end.
    record.SetProductPrice(Fish, 6);
    user.SetGoods(Money, 1000);
    EXPECT_EQ(GetPriceUpgrade(Fish).rewardLevel, -1) << "the gauge has nothing to aim at";
    EXPECT_TRUE(BuyPriceUpgrade(Fish));
    EXPECT_EQ(record.GetProductLevel(Fish), 8);
    EXPECT_EQ(user.GetBuff(BuffType::ProductPrice, Fish), 0);
}

TEST_F(UpgradeRulesTest, ThePriceFactorOutgrowsThirtyTwoBits)
{
    user.ProductJumpUpgrade(Fish, 100'000);
    user.AddBoostBuff(BuffType::IncreaseSalesRevenue, 100'000);
    user.AddBoostBuff(BuffType::ADBoosterRevenue, 150);
    // A signed 32-bit number ends at 2,147,483,647, so the multiplication itself has to be done in
    // 64 bits.
    EXPECT_EQ(record.GetProductPriceFactor(Fish), int64_t{20'000'000'000});
}

TEST_F(UpgradeRulesTest, ADiscountNeverPaysThePlayer)
{
    // The theme makes 1000 into 1500, and 20 percent off leaves 1200. Above 100 percent the result
    // would be negative and is held at 0.
    for (const auto& [discount, cost] : {std::pair{20, 1200}, {130, 0}}) {
        user.AddBoostBuff(BuffType::UpgradePriceSale, discount);
        EXPECT_EQ(GetStageManagementCost({.BuyPrice = 1000}), cost);
    }
}

TEST_F(UpgradeRulesTest, ListsOfLevelsEndWithTheirRows)
{
    user.SetGoods(Money, 100);
    // The product names group 200, which has no rows yet.
    EXPECT_FALSE(BuyMakeTimeUpgrade(Fish));
    EXPECT_EQ(GetHirePrice(Fish), nullptr);

    test::SetRows<ProductMakeTimeTable>(
        {{.Index = 1, .GroupIndex = 200, .TimeValue = 300},
         {.Index = 2, .GroupIndex = 200, .TimeValue = 250, .BuyType = Money, .BuyPrice = 40}});
    // The first row is the starting point and the second costs 40, without the theme's factor. The
    // 60 left would pay for another, so the second refusal is due to the end of the list.
    EXPECT_TRUE(BuyMakeTimeUpgrade(Fish));
    EXPECT_FALSE(BuyMakeTimeUpgrade(Fish));
    EXPECT_EQ(user.GetGoods(Money), 60);
}

TEST_F(UpgradeRulesTest, HiresAreLengthenedByTheBuffAndTheItem)
{
    test::SetSettings({{"Time_Hire", 300}});
    user.AddBoostBuff(BuffType::AddAllEmployeeTime, 20);
    EXPECT_EQ(GetHireSeconds(HireKind::Paid), 360);
    user.AddItems(int(StepPackageRewardType::NPC), 1);
    // The item adds 300 that the buff does not raise; otherwise this would be 720.
    EXPECT_EQ(GetHireSeconds(HireKind::Paid), 660);
}

} // namespace
} // namespace fizz
