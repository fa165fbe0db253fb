/*
 * Checks the lookups of the game's tables, mostly at their edges: levels outside the list, groups
 * without rows, duplicates and weights of zero. SetRows puts a few rows in place and returns the
 * table to ask. Rows written without field names depend on the order of the fields, so reordering
 * those changes what the tests say. Random draws are repeated and judged by the set of their
 * outcomes.
 */
#include "Game/Table/AllTables.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

using test::SetRows;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using Lookups = test::EngineTest;

TEST_F(Lookups, BulkPriceBuysWhatTheMoneyPaysFor)
{
    const auto& prices =
        SetRows<ProductPriceTable>({{1, 1, 1, 100}, {1, 2, 2, 200}, {1, 3, 3, 400}, {1, 4, 4, 800}, {2, 1, 1, 7}});
    struct Case {
        int money, maxLevel, level, price, addLevel;
    };
    // The last number is the level reached, not the levels gained. With 350 at level 1, 100 + 200
    // are paid and level 3 is reached, as the next 400 is too much. With 50 nothing can be bought,
    // so the price of the next step comes back with the level unchanged.
    const Case cases[] = {
        {350, 4, 1, 300, 3},   {300, 4, 1, 300, 3}, {50, 4, 1, 100, 1},
        {0, 4, 1, 100, 1},                                             // No money is a short balance like any other.
        {10000, 2, 1, 100, 2}, {50, -1, 1, 200, 1}, {50, -1, 4, 0, 4}, // From here on, positions outside the list.
        {50, 20, 5, 0, 5},     {50, 4, -3, 0, -3},  {50, 4, INT32_MAX, 0, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(prices.GetProductMaximumPriceByCount(1, 100, 100, c.money, c.maxLevel, c.level),
                    FieldsAre(c.price, c.addLevel))
            << c.money << " at level " << c.level;
    }
    // The price of 7 at 90 and then 150 percent comes out as 9, without its fraction.
    EXPECT_THAT(prices.GetProductMaximumPriceByCount(2, 90, 150, 0, 4, 1), FieldsAre(9, 1));
    EXPECT_EQ(prices.GetProductProfit(1, 4), 4);
    // The smallest int is among them because subtracting 1 from it, to turn a level into a
    // position, would overflow.
    for (const int level : {INT32_MIN, 0, 5}) {
        EXPECT_EQ(prices.GetProductProfit(1, level), 0);
    }
}

TEST_F(Lookups, MilestonesAreLevelsWithARewardWithinThePriceList)
{
    std::vector<ProductPriceTableData> levels;
    for (int level = 1; level <= 20; ++level) {
        levels.push_back({.Index = 1, .Level = level});
    }
    SetRows<ProductPriceTable>(levels);
    // Level 15 has a reward of 0 and is no milestone, so 19 looks back to 10 and 11 looks ahead to
    // 20. Level 20 stands twice, and its later row, with 3, is the one given. Level 21 lies beyond
    // the 20 priced levels.
    const auto& jumps = SetRows<ProductJumpTable>(
        {{1, 10, 0, 6037, 2}, {2, 15, 0, 6037, 0}, {3, 20, 0, 6037, 2}, {4, 20, 0, 6037, 3}, {5, 21, 0, 6037, 2}});

    EXPECT_EQ(jumps.GetPreviousRewardLevel(9), 1);
    EXPECT_EQ(jumps.GetPreviousRewardLevel(10), 10);
    // Below the first milestone the answer is level 1, as for 9 above, whereas a missing next
    // milestone is -1.
    EXPECT_EQ(jumps.GetPreviousRewardLevel(19), 10);
    EXPECT_EQ(jumps.GetNextRewardLevel(1, 11), 20);
    EXPECT_EQ(jumps.GetNextRewardLevel(1, 21), -1);
    EXPECT_EQ(jumps.GetNextRewardLevel(2, 1), -1);
    EXPECT_THAT(jumps.GetRewardData(20), FieldsAre(6037, 3));
    EXPECT_THAT(jumps.GetRewardData(11), FieldsAre(-1, -1));
}

TEST_F(Lookups, StagesAreCountedOverThemesAndRewardsFoundByKind)
{
    const auto& themes =
        SetRows<MapThemaTable>({{.ThemaIndex = 1, .MaxStageCount = 10}, {.ThemaIndex = 3, .MaxStageCount = 15}});
    EXPECT_EQ(themes.GetStageCount(105), 5);
    // Stage 303 is the third of theme 3, after the 10 of theme 1: 13. Theme 2 has no row and adds
    // nothing. Stage 401 gives 10 + 15 + 1 = 26, although theme 4 has no row itself.
    EXPECT_EQ(themes.GetStageCount(303), 13);
    EXPECT_EQ(themes.GetStageCount(401), 26);

    const auto& rewards = SetRows<StageRewardTable>({{7, 101, 2}, {8, 101, 1}, {9, 101, 2}, {10, 102, 3}});
    // Two rows of stage 101 fit, and the first is given. The product reward has none there, which
    // shows as a row with index 0.
    EXPECT_EQ(rewards.GetStageFacilityReward(101).Index, 7);
    EXPECT_EQ(rewards.GetStageProductReward(101).Index, 0);
    EXPECT_EQ(rewards.GetStageProgressRewards(101).size(), 1);
    EXPECT_THAT(rewards.GetStageRewards(101), ElementsAre(7, 8, 9));
}

TEST_F(Lookups, UpgradeLevelsGoByPosition)
{
    const auto& upgrades =
        SetRows<UpgradeStageTable>({{1, 1, 5, 6002, 0, 0}, {1, 1, 1, 6001, 0, 0}, {1, 2, 10, 6002, 0, 0}});
    // A level is a position among the rows of its buff: 0 and below give nothing, and levels past
    // the end keep the last value, 10.
    for (const auto& [level, value] : {std::pair{-1, 0}, {0, 0}, {1, 5}, {2, 10}, {9, 10}}) {
        EXPECT_EQ(upgrades.GetBuffValue(6002, level), value);
    }
    EXPECT_EQ(upgrades.GetBuffValue(6000, 1), 0);
    // Each buff is listed once, in the order in which it first appears and not by number.
    EXPECT_THAT(upgrades.GetTypeBuffList(1), ElementsAre(6002, 6001));

    const auto& hires = SetRows<UpgradeStageHireTable>(
        {{101, 9, 1, 10, 0, 0}, {101, 4, 1, 20, 0, 0}, {101, 9, 1, 30, 0, 0}, {101, 9, 2, 40, 0, 0}});
    EXPECT_THAT(hires.GetStaffList(101), ElementsAre(9, 4));
    // Staff 9 has three rows but two levels: the repeated level 1 counts once, and its first row,
    // with 10, is the one that holds.
    EXPECT_EQ(hires.GetLevelList(101, 9).size(), 2);
    EXPECT_EQ(hires.GetData(101, 9, 1).ValueId1, 10);
}

TEST_F(Lookups, BuffValuesAreWrittenByTheirType)
{
    // The two texts differ only for a percentage of 0, which keeps its plus sign when buffed. A
    // plain 0 has no sign in either, and type 3 gives an empty text.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {0, 3, "+3", "+3"}, {0, 0, "0", "0"}, {1, 0, "+0%", "0%"}, {2, 15, "-15%", "-15%"}, {3, 0, "", ""}};
    for (const auto& [type, value, buffed, plain] : cases) {
        const BuffTableData buff{.ValueType = type};
        EXPECT_EQ(buff.GetBuffedString(value), buffed);
        EXPECT_EQ(buff.GetBuffValueString(value), plain);
    }
}

TEST_F(Lookups, GroupsWithoutRowsAreEmptyOrFallBack)
{
    EXPECT_THAT(SetRows<StartPopupTable>({}).GetStartPopupData(7), IsEmpty());
    EXPECT_THAT(GetTable<DailyMissionTable>().GetCategoryMission(1001), IsEmpty());
    EXPECT_THAT(GetTable<GroupElementTable>().GetGroupElements(1), IsEmpty());

    const auto& popups = SetRows<StartPopupTable>({{.Index = 1, .Target = 1}, {.Index = 2, .Target = 2}});
    EXPECT_EQ(popups.GetStartPopupData(2)[0].Index, 2);
    // Target 7 has no rows, so the popup of target 1 steps in; in the empty table above there was
    // nothing to fall back on.
    EXPECT_EQ(popups.GetStartPopupData(7)[0].Index, 1);
}

TEST_F(Lookups, CostumesGrowByLevelAndMissingLevelsCostNothing)
{
    CostumeTableData hat{.Index = 50001,
                         .Grade = GradeType::Common,
                         .InitValue = 10,
                         .AddValue = 2,
                         .RareInitValue = 5,
                         .RareAddValue = 1,
                         .UniqueInitValue = 3,
                         .UniqueAddValue = 4};
    EXPECT_THAT(hat.GetBuffValuesByLevel(2), FieldsAre(12, 5, 3));
    // The common value grows with each level after the first, 10 + 5 * 2 = 20. The other two have
    // taken just two steps by level 6: 5 + 2 * 1 = 7 and 3 + 2 * 4 = 11.
    EXPECT_THAT(hat.GetBuffValuesByLevel(6), FieldsAre(20, 7, 11));
    hat.RareInitValue = 0;
    // Level 0 does not push the common value below its start of 10.
    EXPECT_THAT(hat.GetBuffValuesByLevel(0), FieldsAre(10, 0, 0));

    SetRows<CostumeTable>({hat});
    // The rows for GradeType::Common are those named "Normal"; the one named "Common" with its 100
    // cards must not be counted. The totals begin with 1 card for the costume itself, then 1 + 2 =
    // 3 and 3 + 3 = 6, where they stay.
    const auto& levels =
        SetRows<CostumeUpgradeTable>({{.Index = 1, .Grade = "Normal", .CostCard = 2},
                                      {.Index = 2, .Grade = "Common", .CostCard = 100},
                                      {.Index = 3, .Grade = "Normal", .CostCard = 3, .ResetCost = 20}});
    for (const auto& [level, cards] : {std::pair{-1, 1}, {1, 3}, {2, 6}, {99, 6}}) {
        EXPECT_EQ(CostumeUpgradeTable::GetTotalCardQuantity(50001, level), cards);
    }
    // Level 2 is the second "Normal" row, the one with index 3. A level or a grade without a row
    // has no cost at all, which is not the same as a cost of 0.
    EXPECT_EQ(levels.GetResetCost(GradeType::Common, 2), 20);
    EXPECT_EQ(levels.GetResetCost(GradeType::Common, 3), std::nullopt);
    EXPECT_EQ(levels.GetResetCost(GradeType::Epic, 1), std::nullopt);
}

std::set<int> Outcomes(const std::function<int()>& draw)
{
    std::set<int> outcomes;
    // With 200 draws, an outcome that has a chance of one in ten is missed less than once in a
    // billion runs. The set also sorts the outcomes, so they are compared in ascending order.
    for (int i = 0; i < 200; ++i) {
        outcomes.insert(draw());
    }
    return outcomes;
}

TEST_F(Lookups, ADrawGivesExactlyTheCostumesWithWeightAndAPoolWithoutAnyGivesNone)
{
    // In pool 1 only 11 and 13 have a weight, with zeros before and between them. Pool 2 has
    // nothing but zeros and pool 3 has no rows; both give -1, and CanGive tells so beforehand.
    const auto& pools = SetRows<GachaRatioTable>(
        {{1, 1, 10, 0}, {2, 1, 11, 1}, {3, 2, 20, 0}, {4, 1, 12, 0}, {5, 1, 13, 1}, {6, 2, 21, 0}});
    EXPECT_THAT(Outcomes([&] { return pools.RunCostumeGacha(1); }), ElementsAre(11, 13));
    EXPECT_TRUE(pools.CanGive(1));
    for (const int pool : {2, 3}) {
        EXPECT_EQ(pools.RunCostumeGacha(pool), -1) << pool;
        EXPECT_FALSE(pools.CanGive(pool)) << pool;
    }
}

TEST_F(Lookups, TheRouletteSkipsEmptyPlacesAndItsRollIsInclusive)
{
    // The row with a ratio of 0 must never come up. The last row holds 1 of 10 shares, so it
    // appears only if the roll can reach the end of its range.
    const auto wheel = SetRows<RouletteTable>({{.Index = 1, .GainRatio = 9, .ItemOrder = 0},
                                               {.Index = 2, .GainRatio = 0, .ItemOrder = 2},
                                               {.Index = 3, .GainRatio = 1, .ItemOrder = 4}})
                           .GetWheel(4);
    EXPECT_THAT(Outcomes([&] { return RouletteTable::Draw(wheel); }), ElementsAre(1, 3));
}

} // namespace
} // namespace fizz
