/*
 * Checks the progress that belongs to one stage: its money and income, product levels and prices,
 * facilities, the VIP order, sales and cached costs. The tests drive the stage data directly, and
 * several reload to see what was saved. Prices also depend on the product tables and the buffs, so
 * tests change those between two readings.
 */
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;

class StageRecordTest : public test::RecordTest, public Object {
protected:
    StageRecordTest()
    {
        // Both products share one price list and the top level 2, so either can be the first or
        // the best in a test.
        test::SetRows<ProductTable>({{.Index = 5, .Stage = 101, .PriceIndex = 1, .MaxLevel = 1},
                                     {.Index = 7, .Stage = 101, .PriceIndex = 1, .MaxLevel = 1}});
        test::SetRows<ProductPriceTable>(
            {{.Index = 1, .Level = 1, .Profit = 7}, {.Index = 1, .Level = 2, .Profit = 9}});
        test::SetRows<ProductJumpTable>({{.Index = 1, .Lv = 2}});
    }

    UserStageData& stage = user.userStageData;
};

TEST_F(StageRecordTest, EveryStageButTheFirstBeginsWithTheStartingMoney)
{
    // The fraction is dropped, not rounded: 10.9 becomes 10.
    test::SetSettings({{"Const_Stage_InitMoney", 10.9f}});
    test::SetStages({101, 305});
    user.SetGoods(GoodsType::Money, 500);
    stage.ChangeThemeIndex(1, true);
    EXPECT_EQ(stage.stageIndex, 101);
    EXPECT_EQ(user.GetGoods(GoodsType::Money), 500);

    stage.SaveInCome(5);
    // Changing to the stage that is already running is no change, so the income of 5 stays.
    stage.ChangeStageIndex(101);
    EXPECT_EQ(stage.customerIncome, 5);

    stage.ChangeStageIndex(305);
    Reload();
    EXPECT_EQ(stage.themeIndex, 3);
    EXPECT_EQ(stage.customerIncome, 0);
    // The starting money replaces the 500 and is not added to it.
    EXPECT_EQ(user.GetGoods(GoodsType::Money), 10);
}

TEST_F(StageRecordTest, OnlyUnlockedProductsHavePricesAndALoadTakesThemFromTheTable)
{
    EXPECT_EQ(stage.GetPriceUpgradeProgress(), 0);
    stage.ChangeStageIndex(101);
    std::vector<BigInt> heard;
    stage.AddProductPriceChangeCallback(
        5, this, [&](int product) { heard.push_back(stage.GetProductPrice(product)); }, true);
    // A locked product takes no level. The answer is -1 and the callback stays silent.
    EXPECT_EQ(stage.SetProductPrice(5, 2), -1);
    stage.AddCurrentProduct(5);
    stage.SetProductPrice(5, 2);
    // Unlocking it a second time neither puts the level back to 1 nor calls the callback, so the
    // last price heard is 9.
    stage.AddCurrentProduct(5);
    EXPECT_THAT(heard, ElementsAre(-1, 7, 9));
    // One of the stage's two products is at its top and the other is still locked, which makes a
    // half.
    EXPECT_EQ(stage.GetPriceUpgradeProgress(), 0.5f);

    EXPECT_EQ(stage.GetBigProductPrice(), 0);
    stage.SetProductCount(5, 1);
    // The save keeps the level, 2, and the price is looked up again: the load gives 12 and not the
    // 9 from before.
    test::SetRows<ProductPriceTable>({{.Index = 1, .Level = 1, .Profit = 7}, {.Index = 1, .Level = 2, .Profit = 12}});
    Reload();
    EXPECT_EQ(stage.GetBigProductPrice(), 12);
}

TEST_F(StageRecordTest, TheFullPriceTakesWholeFactorsAndDoesNotWrap)
{
    stage.AddCurrentProduct(5);
    user.ProductJumpUpgrade(5, 3);
    // 199 percent is cut to a factor of 1, so the price stays 7 * 3 = 21. With 150 it is 250
    // percent, a factor of 2, hence 42.
    user.AddBoostBuff(BuffType::SalesRevenue, 99);
    EXPECT_EQ(stage.GetProductFullPrice(5), 21);
    user.AddBoostBuff(BuffType::SalesRevenue, 150);
    EXPECT_EQ(stage.GetProductFullPrice(5), 42);
    // This buff multiplies as it stands, not as a percentage: 42 * 2,000,000,000 is far past 32
    // bits.
    user.AddBoostBuff(BuffType::IncreaseSalesRevenue, 2'000'000'000);
    EXPECT_EQ(stage.GetProductFullPrice(5), 84'000'000'000);
}

TEST_F(StageRecordTest, FacilitiesAndTheVipOrderSurviveARestart)
{
    test::SetStages({101});
    test::SetSettings({{"Const_VIP_Customer_ProductType_Max", 5}});
    stage.ChangeStageIndex(101);
    stage.SetFacilityRemainCost(3, 0);
    stage.SetFacilityRemainCost(4, 15);
    stage.SetFacilityRemainCost(1, 0);
    stage.SetNewVIPCustomerData({{5, 2}});
    stage.AddVIPCustomerProduct(5);
    // The order does not ask for product 7, so this adds nothing. Of the two 5s wanted, one is
    // still missing.
    stage.AddVIPCustomerProduct(7);
    Reload();
    // The order is that of purchase, with facility 0 there from the start. Facility 4 still costs
    // 15 and is not in the list.
    EXPECT_THAT(stage.GetPurchasedFacilitys(), ElementsAre(0, 3, 1));
    EXPECT_EQ(stage.GetFacilityRemainCost(2), -1);
    ASSERT_EQ(stage.GetVIPCustomerData().size(), 1u);
    EXPECT_EQ(stage.GetVIPCustomerData().at(5).remaining, 1);
}

TEST_F(StageRecordTest, TheFavouriteIsTheFirstBestSellerOrElseTheFullestShelf)
{
    stage.SetProductCount(5, 1);
    stage.SetProductCount(7, 4);
    EXPECT_EQ(stage.GetFavorateProduct(), 7);
    stage.SaveBuyProduct(5, 2);
    stage.SaveBuyProduct(7, 2);
    // Both have sold 2, and the tie goes to 5. Sales come before the shelf, where 7 still has
    // more.
    EXPECT_EQ(stage.GetFavorateProduct(), 5);
}

TEST_F(StageRecordTest, CachedCostsLeaveOutZero)
{
    for (const int cost : {30, 0, 10, 20}) {
        stage.CacheUpgradeCost(cost, cost);
        stage.CacheUpgradeMartCost(cost, cost);
    }
    EXPECT_EQ(stage.GetMaximumCost(), 30);
    stage.ClearCachedData();
    EXPECT_EQ(stage.GetMaximumCost(), 0);
    // A cost of 0 would be the minimum if it were kept. The mart's costs are held apart and
    // survive ClearCachedData.
    EXPECT_EQ(stage.GetMinimumMartCost(), 10);
}

} // namespace
} // namespace fizz
