#include "Support/RecordTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;

constexpr int Speed = int(BuffType::PlayerSpeed);
constexpr int Price = int(BuffType::ProductPrice);

class GoodsTest : public test::RecordTest, public Object {};
using BuffsTest = GoodsTest;

TEST_F(GoodsTest, ASpendNeedsTheWholeAmount)
{
    std::vector<BigInt> heard;
    for (int registration = 0; registration < 2; ++registration) {
        user.AddGoodsChangeCallback(GoodsType::Dia, this, [&](const BigInt& gems) { heard.push_back(gems); });
    }
    EXPECT_TRUE(user.AddGoods(41001, 10));
    EXPECT_FALSE(user.AddGoods(GoodsType::Dia, -11));
    EXPECT_TRUE(user.AddGoods(GoodsType::Dia, -10));
    EXPECT_FALSE(user.AddGoods(GoodsType::None, 1));
    EXPECT_THAT(heard, ElementsAre(10, 0));
    EXPECT_EQ(store.GetString("UserGoods"), R"({"goods":"{\"41001\":0}"})");
}

TEST_F(GoodsTest, AListenerMayEndOthersAndAddNewOnesWhileItRuns)
{
    auto doomed = std::make_unique<Object>();
    user.AddGoodsChangeCallback(GoodsType::Money, this, [&] {
        doomed.reset();
        for (int id = 1; id < 100; ++id) {
            user.AddGoodsChangeCallback(id, this, [] {});
        }
    });
    user.AddGoodsChangeCallback(GoodsType::Money, doomed.get(), [] { ADD_FAILURE(); });
    BigInt shown = -1;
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
    user.AddItems(45001, INT32_MAX);
    user.AddItems(50005, -1);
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
    test::SetRows<StageManagementUpgradeTable>({{.Index = 1, .BuffIndex = Speed, .BuffValue = 300},
                                                {.Index = 2, .BuffIndex = Price, .BuffValue = 2, .TargetIndex = 11}});
    std::vector<int> speeds;
    std::vector<int> repriced;
    user.AddBuffChangeCallback(Speed, this, [&](int total) { speeds.push_back(total); });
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
    EXPECT_EQ(user.GetBuff(Price, 11), 7);
    EXPECT_EQ(user.GetBuff(Price), 0);

    user.userStageData.ChangeStageIndex(102);
    EXPECT_EQ(user.GetBuff(Speed), 20);
    Reload();
    EXPECT_EQ(user.GetBuff(Speed), 20);
    EXPECT_EQ(user.GetBuff(Price, 11), 0);
}

TEST_F(BuffsTest, AManagerLevelStopsAtTheEndOfItsList)
{
    test::SetRows<ManagerUpgradeTable>({{.Index = 1, .BuffIndex = Speed, .BuffValue = 20}});
    user.AddManagerUpgradeLevel(Speed);
    user.AddManagerUpgradeLevel(Speed);
    EXPECT_EQ(user.GetManagerUpgradeLevel(Speed), 1);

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
    EXPECT_FALSE(user.IsStageManagementIndividualqUpgrade(2));
    EXPECT_FALSE(user.IsCompleteUpgradeStageManagement());
    EXPECT_EQ(store.GetString("UserStageManagementIndividualUpgrade"), "{}");
    user.StageManagementIndividualUpgrade(2, 11);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(BuffsTest, ABoostReplacesTheLastAndAPackageBuffEndsWithItsStage)
{
    user.userStageData.ChangeStageIndex(101);
    std::vector<bool> running;
    user.AddBoostChangeCallback(Speed, this, [&](bool isRunning) { running.push_back(isRunning); });
    user.AddBoostBuff(Speed, 50);
    user.AddBoostBuff(Speed, 30);
    user.AddThemaOnlyBuff(Speed, 101, 4);
    user.AddThemaOnlyBuff(Speed, 102, 900);
    EXPECT_EQ(user.GetBuff(Speed), 34);

    user.RemoveBoostBuff(Speed);
    user.userStageData.ChangeStageIndex(102);
    EXPECT_EQ(user.GetBuff(Speed), 0);
    EXPECT_THAT(running, ElementsAre(true, true, false));
}

} // namespace
} // namespace fizz
