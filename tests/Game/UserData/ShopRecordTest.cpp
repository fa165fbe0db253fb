/*
 * Checks what the shop remembers of purchases and what it then offers: limits, conditions,
 * promoted packages, timed offers and packages tied to a theme. The tests fill the tables they
 * need, buy through the purchase history or set an offer running, then move the clock or the
 * stage. Many reload before they check, so the answer has to come from the saved record. The
 * record keeps running totals apart from daily counts, and one purchase can stand for others.
 */
#include "Support/RecordTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;

// Being an Object lets the fixture own the purchase callbacks that it registers.
class ShopRecordTest : public test::RecordTest, public Object {
protected:
    // Only the index is filled in, which is enough to record a purchase of one without any limit.
    void Buy(int index) { shop.AddPurchaseHistory(ShopTableData{.Index = index}, 1); }

    static std::vector<int> Indexes(const std::vector<ShopTableData>& rows)
    {
        std::vector<int> indexes;
        std::ranges::transform(rows, std::back_inserter(indexes), &ShopTableData::Index);
        return indexes;
    }

    UserShopData& shop = user.userShopData;
};

TEST_F(ShopRecordTest, ANewDayLiftsDailyLimitsForGood)
{
    const ShopTableData daily{.Index = 7, .LimitedType = ShopLimitedType::Daily, .LimitedCount = 2, .IsEnabled = 1};
    // The limit is 2, so the first purchase leaves one more for the day and the second uses it up.
    shop.AddPurchaseHistory(daily, 1);
    EXPECT_TRUE(shop.CheckShopLimit(daily));
    shop.AddPurchaseHistory(daily, 1);
    Reload();
    EXPECT_FALSE(shop.CheckShopLimit(daily));

    int refreshes = 0;
    // The callback adds another one while it runs. The new one must wait for a later refresh, or
    // its failure would be reported at once.
    shop.AddPurchaseCallBack(7, this,
                             [&] { shop.AddPurchaseCallBack(100 + ++refreshes, this, [] { ADD_FAILURE(); }); });
    SetNow({2024, 5, 16, 6});
    EXPECT_TRUE(user.userTimeData.IsDayChanged());
    EXPECT_EQ(refreshes, 1);

    Reload();
    // The second reload shows that the lifted limit was saved. The total of 2 purchases remains,
    // as only the daily count starts again.
    EXPECT_TRUE(shop.CheckShopLimit(daily));
    EXPECT_TRUE(shop.IsPurchased(7, 2));
}

TEST_F(ShopRecordTest, ConditionsGoByPurchasesStageAndTheme)
{
    using enum ShopConditionType;
    // Stage 205 also settles the theme, 2, which the Thema cases go by.
    user.userStageData.ChangeStageIndex(205);
    Buy(1);
    // Close and Contain are opposites: with 1 bought, Close hides an item that names 1 and Contain
    // shows it.
    const std::tuple<ShopConditionType, int, bool> cases[] = {
        {Close, 1, false},   {Close, 2, true}, {Contain, 1, true}, {Contain, 2, false}, {Stage, 205, true},
        {Stage, 206, false}, {Thema, 2, true}, {Thema, 1, false},  {None, 9, true},
    };
    for (const auto& [type, value, isShown] : cases) {
        EXPECT_EQ(shop.CheckShopConditon({.ConType = type, .ConValue = value, .IsEnabled = 1}), isShown)
            << ToString(type) << value;
    }
    // A disabled row is hidden even though it sets no condition.
    EXPECT_FALSE(shop.CheckShopConditon({.IsEnabled = 0}));
}

TEST_F(ShopRecordTest, TheHudGetsTheFirstTwoPromotedPackagesOnceTheGuardIsKnown)
{
    std::vector<ShopTableData> rows;
    std::vector<StartPopupTableData> popups;
    for (int index = 1; index <= 5; ++index) {
        rows.push_back(
            {.Index = index, .ShopCategory = ShopCategoryType::Package, .Icon = "Icon", .IsEnabled = index != 4});
        // Each row goes in at the front, so the popups stand as 5, 4, 3, 2, 1 and popups[3] is the
        // one for package 2.
        popups.insert(popups.begin(), {.Index = index, .Target = DefaultCountryGroup, .PackageIndex = index});
    }
    popups[3].ConType = ShopConditionType::Close;
    popups[3].ConValue = 1;
    test::SetRows<ShopTable>(rows);
    test::SetRows<StartPopupTable>(popups);
    Buy(1);

    shop.InitPackages();
    // Nothing is promoted until the tutorial's Guard step is cleared.
    EXPECT_TRUE(shop.hudPackageData.empty());

    user.userTutorialData.AddClearedStep(TutorialStep::Guard);
    shop.InitPackages();
    // The order is by index and not by place in the table. Package 2 is closed by the purchase of
    // 1, and 5 comes too late for the two places. Package 4 is disabled in the shop, which keeps
    // it out of the list below but not out of this one.
    EXPECT_THAT(Indexes(shop.hudPackageData), ElementsAre(3, 4));
    EXPECT_THAT(Indexes(shop.currentEnablePackageData), ElementsAre(1, 2, 3, 5));

    test::SetRows<StartPopupTable>({});
    shop.InitPackages();
    EXPECT_TRUE(shop.hudPackageData.empty());
    // Without popups this list is emptied too, though the shop's rows are still there.
    EXPECT_TRUE(shop.currentEnablePackageData.empty());
}

TEST_F(ShopRecordTest, ATimedOfferRunsToItsLastSecondAndIsNotMadeWhenSoldOut)
{
    test::SetRows<GroupTable>(
        {{.Index = 3, .LimitedType = GroupLimitedType::Count, .LimitedCount = 1, .LimitedDuration = 3600}});
    const GroupElementTableData element{.Index = 31, .Group = 3};
    test::SetRows<GroupElementTable>({element});

    EXPECT_TRUE(shop.RunGroupTiming({.Group = 3}, false));
    shop.AddDisposableTimingGroup(3);
    SetNow({2024, 5, 15, 13});
    Reload();
    EXPECT_TRUE(shop.IsDisposableTimingGroup(3));
    // Exactly 3600 seconds after the start, 0 are left and the offer still runs. One second later
    // the load drops it.
    EXPECT_THAT(shop.GetRunningOffers(), ElementsAre(RunningOffer{3, 0}));

    SetNow({2024, 5, 15, 13, 0, 1});
    Reload();
    EXPECT_TRUE(shop.userTimingPackageRemainTimeData.empty());

    // Buying an element counts towards the limit of its group. That limit is 1, so the offer
    // cannot be started again.
    shop.AddPurchaseHistory(element, 1);
    EXPECT_FALSE(shop.RunGroupTiming({.Group = 3}, false));
}

TEST_F(ShopRecordTest, AThemesPurchaseGivesItsBuffOnEachStageAndEndsWithTheTheme)
{
    test::SetRows<StepPackageElementTable>({{.Index = 1, .PackageID = 20}});
    test::SetRows<PackageTable>({
        {.Index = 1, .PackageID = 20, .ItemType = "Buff", .ItemId = 6001, .ItemValue = 15, .BuffStage = 1},
        {.Index = 2, .PackageID = 20, .ItemType = "Item", .ItemId = 44005, .ItemValue = 1, .ItemStage = 1},
    });
    // The clearing has to follow the change of stage, as it goes by the new one. It ends what
    // belongs to another theme and gives the buff of a package that still holds.
    const auto enter = [&](int stage) {
        user.userStageData.ChangeStageIndex(stage);
        shop.ClearThemaOnlyPackage();
    };
    enter(101);
    // The test hands out the package's item itself, to have one that the end of the theme can take
    // away.
    user.AddItems(44005, 1);
    shop.AddThemaOnlyPackage(1);

    enter(102);
    EXPECT_EQ(user.GetBuff(6001), 15);
    EXPECT_TRUE(shop.GetIsStepPackagePurchased(1));

    enter(201);
    EXPECT_EQ(user.GetBuff(6001), 0);
    EXPECT_EQ(user.GetItem(44005), 0);

    user.AddItems(44005, 1);
    enter(202);
    // The package ended on stage 201, so a later change of stage no longer touches an item of the
    // same kind.
    EXPECT_EQ(user.GetItem(44005), 1);
}

TEST_F(ShopRecordTest, TheCeoPackageCoversThemesAddedSince)
{
    test::SetRows<MapThemaTable>(std::vector<MapThemaTableData>(2));
    test::SetRows<ShopTable>({{.Index = 10006}, {.Index = 10007}, {.Index = 10008}});
    Buy(10001);
    Buy(10006);
    Reload();
    // There are two themes, so 10001 covers 10006 and 10007 but not 10008. 10006, bought
    // separately as well, is not counted a second time.
    EXPECT_TRUE(shop.IsPurchased(10007));
    EXPECT_FALSE(shop.IsPurchased(10006, 2));
    EXPECT_FALSE(shop.IsPurchased(10008));
}

TEST_F(ShopRecordTest, AStagesOwnStepPackageComesBeforeAnUnlockedOne)
{
    test::SetRows<StepPackageTable>({{.Index = 1, .Condition = StepPackageConditionType::UnlockStage, .ConValue = 103},
                                     {.Index = 2, .Condition = StepPackageConditionType::Stage, .ConValue = 104}});
    // 102 is too early for either row and gives an empty one with index 0. The first row holds
    // from 103 on, gives way to the second at 104 alone, and returns at 105.
    for (const auto& [stage, index] : {std::pair{102, 0}, {103, 1}, {104, 2}, {105, 1}}) {
        EXPECT_EQ(UserShopData::GetAvaliableStepPackageGroup(stage).Index, index);
    }
}

} // namespace
} // namespace fizz
