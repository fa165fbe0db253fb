/*
 * Checks that the revenue for a span of time counts whole production cycles and then applies the
 * rate from the settings. Without cached products, or for a negative span, it is 0.
 */
#include "Game/InGame/StageObject.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using TimeRevenue = test::RecordTest;

TEST_F(TimeRevenue, CountsTheFirstProductAndThePreparedOnesByWholeCycles)
{
    test::SetSettings({{"Rate_Revenue_Per_Time", 1.5f}});
    test::SetRows<ProductTable>({{.Index = 1, .MakeTime = 2, .PriceIndex = 5},
                                 {.Index = 2, .PriceIndex = 10, .UpradeMakeTime = 101},
                                 {.Index = 3, .MakeTime = 1, .PriceIndex = 10},
                                 {.Index = 4, .MakeTime = 0, .PriceIndex = 10}});
    test::SetRows<ProductPriceTable>({{.Index = 5, .Level = 1, .Profit = 5}, {.Index = 10, .Level = 1, .Profit = 10}});
    test::SetRows<ProductMakeTimeTable>({{.Index = 1, .GroupIndex = 101, .TimeValue = 400}});
    user.userStageData.AddCurrentProduct(2);
    user.userStageData.AddCurrentProduct(4);

    auto& stage = engine.scene().root().AddChild("Stage").Add<StageObject>();
    EXPECT_EQ(stage.GetTimeRevenue(9), 0);
    stage.cachedProductData = {{1, false}, {2, true}, {3, false}, {4, true}};
    // Product 1 fits 9 / 2 = 4 cycles, product 2 fits 2, together 40, which the rate of 1.5 makes
    // 60. Product 3 is neither first nor flagged, and a make time of 0 earns nothing.
    EXPECT_EQ(stage.GetTimeRevenue(9), (5 * 4 + 10 * 2) * 150 / 100);
    EXPECT_EQ(stage.GetTimeRevenue(-9), 0);
}

} // namespace
} // namespace fizz
