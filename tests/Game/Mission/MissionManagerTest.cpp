/*
 * Runs the mission manager on small tables through counting, claiming, restarting and renewal.
 * Tests report progress with the static CountMission, look missions up by position and claim them,
 * then compare the user's goods and the counts of the progress bars. The manager is a single
 * shared instance, so InitManager has to come before the first Build. Restart reloads and builds
 * again, which shows whether progress and claims outlast the objects that held them.
 */
#include "Game/Mission/MissionManager.h"

#include "Game/Mission/StarRating.h"
#include "Support/RecordTest.h"

namespace fizz::test {
namespace {

using Category = MissionCategoryType;
using enum MissionConditionType;

constexpr int Gems = int(GoodsType::Dia);
constexpr int Stars = int(GoodsType::StarRating);
constexpr int Points = int(GoodsType::DailyCount);

// Fields not named here keep their defaults; Bar sets two of them afterwards.
MissionTableData Row(int index, int category, MissionConditionType condition, int value, int count, int rewardType,
                     int reward = 1)
{
    return {.Index = index,
            .MissionCategory = category,
            .ConditionType = condition,
            .ConditionValue = value,
            .ConditionCount = count,
            .RewardType = rewardType,
            .RewardValue = reward};
}

// Five points, at 20, 40 ... 100 percent of `total`, that pay a gem each.
std::vector<MissionTableData> Bar(int category, MissionConditionType condition, int total)
{
    std::vector<MissionTableData> points;
    for (int point = 1; point <= 5; ++point) {
        // Multiplying before dividing keeps the steps even: a total of 15 gives 3, 6, 9, 12 and
        // 15.
        points.push_back(Row(point, category, condition, 0, total * point / 5, Gems));
        points.back().GuideType = MissionGuideType::Ing;
        points.back().RewardPosition = 20 * point;
    }
    return points;
}

// A stage of three sets, each with a step of one chain of draws and four sales; and two dailies.
class Missions : public RecordTest {
protected:
    static constexpr int Sets = 3;

    Missions()
    {
        std::vector<MissionTableData> tops;
        std::vector<MissionTableData> rows;
        for (int set = 1; set <= Sets; ++set) {
            // The counts add up over the sets, 5, 10 and 15, as each set brings five missions and
            // earlier claims stay counted.
            tops.push_back(Row(set, 101, STAGE_TOP_MISSION_ACC, 0, 5 * set, Gems, 10));
            // The size before the push makes each index unique, from -99 to -85 over the 15 rows.
            // The draws ask for 1, 2 and 3 in total, so one chain runs through the sets, while the
            // sales start again in each.
            rows.push_back(Row(int(rows.size()) - 99, set, GACHA_TRY_ACC, 0, set, Stars));
            for (int product = 1; product <= 4; ++product) {
                rows.push_back(Row(int(rows.size()) - 99, set, PRODUCT_SELL, product, 2, Stars));
            }
        }
        SetRows<StageTopMissionTable>(tops);
        SetRows<StageMissionTable>(rows);
        SetRows<StageProgressTable>(Bar(101, STAGE_MISSION, 5 * Sets));
        SetRows<DailyProgressTable>(Bar(1, DAILY_MISSION, 100));
        SetRows<WeeklyProgressTable>(Bar(1, WEEKLY_MISSION, 500));
        // The last two rows are steps of one chain, at 1 and 2 completions in total, so they share
        // position 1 and the second step appears there once the first is claimed.
        SetRows<DailyMissionTable>({Row(1, 1001, PRODUCT_SELL_ALL, 0, 1, Points, 20),
                                    Row(2, 1001, VIP_COMPLETE_ACC, 0, 1, Points, 3),
                                    Row(3, 1001, VIP_COMPLETE_ACC, 0, 2, Points, 7)});
        user.userStageData.ChangeThemeIndex(1, true);
        MissionManager::InitManager();
        Build();
    }

    static MissionManager& manager() { return *MissionManager::Instance(); }
    // Looks the mission up on each call: once a set has been finished and claimed, the same
    // position gives the mission of the next set. Position 0 is the draw, 1 to 4 are the sales.
    static MissionPtr OfSet(size_t position) { return manager().CurrentStageMissionList().at(position); }
    static MissionPtr Daily(size_t position) { return manager().DailyMissionGroup().MissionList().at(position); }

    static void Build()
    {
        manager().InitPeriodicMission();
        manager().InitStageMission();
    }

    void Restart()
    {
        Reload();
        Build();
    }

    // The index picks the point to claim on a progress bar.
    void Claim(MissionPtr mission, int index = 0)
    {
        manager().GetMissionReward(std::move(mission), engine.scene().root(), index);
    }

    // Counts for each of the four products, so Sell(2) finishes the four sales of a set at once.
    void Sell(int count)
    {
        for (int product = 1; product <= 4; ++product) {
            MissionManager::CountMission(Category::PRODUCT_SELL, product, count);
        }
    }
};

TEST_F(Missions, CountOnlyTheirOwnValueAndOnlyChainsOutlastTheirSet)
{
    // Product 0 matches none of the sales, which want 1 to 4, but the daily that takes any product
    // becomes claimable. Its points reach the bar only with the claim.
    MissionManager::CountMission(Category::PRODUCT_SELL, 0, 5);
    EXPECT_EQ(OfSet(1)->Count(), 0);
    EXPECT_EQ(Daily(0)->State(), MissionState::Reward);
    EXPECT_EQ(manager().DailyProgressMission()->Count(), 0);

    MissionManager::CountMission(Category::GACHA_TRY, 0, 2);
    Sell(7);
    // Seven were sold, but the count stops at the 2 that the mission needs.
    EXPECT_EQ(OfSet(1)->Count(), 2);
    const MissionPtr dropped = OfSet(1);
    for (size_t position = 0; position < 5; ++position) {
        Claim(OfSet(position));
    }
    Claim(manager().StageTopMission());

    EXPECT_EQ(manager().GetCurrentTopMissionCategoryNumber(), 2);
    // The two draws made during the first set already satisfy the second step of the chain,
    // whereas the surplus sales are lost.
    EXPECT_EQ(OfSet(0)->State(), MissionState::Reward);
    EXPECT_EQ(OfSet(1)->Count(), 0);
    EXPECT_EQ(dropped->State(), MissionState::Complete);
}

TEST_F(Missions, EveryClaimPaysOnceThoughRepeatedAndRestarted)
{
    // Takes a function instead of a mission so that each claim looks the mission up again, also
    // after a Restart. Once a top mission is paid, the lookup can yield that of the next set,
    // which is unfinished and must not pay either.
    const auto claimStubbornly = [&](auto mission) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            Claim(mission());
            Claim(mission(), 2);
            Restart();
        }
    };
    // Counted once for the whole test: the chain carries the three draws through the sets, but
    // sales have to be repeated in each.
    MissionManager::CountMission(Category::GACHA_TRY, 0, Sets);
    for (int set = 1; set <= Sets; ++set) {
        Claim(OfSet(1));
        EXPECT_EQ(user.GetGoods(Stars), 5 * (set - 1)) << "an unfinished mission has paid";
        Sell(2);
        for (size_t position = 0; position < 5; ++position) {
            // Tried before each of the five claims, so the top mission is asked with 0 to 4
            // missions of the set done and must refuse each time.
            Claim(manager().StageTopMission());
            EXPECT_EQ(user.GetGoods(Gems), 10 * (set - 1)) << "an unfinished set has paid";
            claimStubbornly([&] { return OfSet(position); });
        }
        claimStubbornly([] { return manager().StageTopMission(); });
        EXPECT_EQ(user.GetGoods(Stars), 5 * set);
        EXPECT_EQ(user.GetGoods(Gems), 10 * set);
        EXPECT_EQ(manager().StageProgressMission()->Count(), 5 * set);
    }
    EXPECT_EQ(manager().StageTopMission()->State(), MissionState::Complete);
}

TEST_F(Missions, AStageOfOneSetCanBeClearedAfterARestart)
{
    // The fixture has already built from three top rows, so the Restart is needed for the manager
    // to take up the single one, which is then first and last at once.
    SetRows<StageTopMissionTable>({Row(1, 101, STAGE_TOP_MISSION_ACC, 0, 5, Gems, 10)});
    Restart();
    MissionManager::CountMission(Category::GACHA_TRY, 0, 1);
    Sell(2);
    for (size_t position = 0; position < 5; ++position) {
        Claim(OfSet(position));
    }
    Restart();
    EXPECT_EQ(manager().StageTopMission()->State(), MissionState::Reward);
    EXPECT_TRUE(manager().StageTopMission()->IsLastMission());
}

TEST_F(Missions, APointIsReachedAtExactlyItsCountAndPaysOnceEvenWithoutItsFlag)
{
    MissionManager::CountMission(Category::PRODUCT_SELL, 0, 1);
    Claim(Daily(0));
    const auto records = user.LoadMissionGroupData("DailyProgressMission");
    // Claiming the daily brought 20 points, exactly the first point of the bar. Emptying the saved
    // list leaves that point without a flag when the bar is built again.
    records->at("DAILY_MISSION-0")->completeList.clear();
    user.SaveMissionGroupData("DailyProgressMission", records);

    for (int run = 0; run < 2; ++run) {
        Restart();
        // Point 0 pays once and then refuses, point 1 needs 40 and is not reached, and 9 lies
        // beyond the five points. The second run repeats this after a restart and must add
        // nothing.
        for (const int point : {0, 0, 1, 9}) {
            Claim(manager().DailyProgressMission(), point);
        }
        EXPECT_EQ(user.GetGoods(Gems), 1);
    }
    EXPECT_EQ(manager().DailyProgressMission()->State(), MissionState::Progress);
}

TEST_F(Missions, ADailyChainFillsTheBarsWithTheStepThatWasClaimed)
{
    // Two completions finish both steps, yet each is claimed by itself: 3 points, then 7, which
    // makes the 10 at the end. The claim after the restart finds nothing left to pay.
    MissionManager::CountMission(Category::VIP_COMPLETE, 0, 2);
    Claim(Daily(1));
    EXPECT_EQ(manager().WeeklyProgressMission()->Count(), 3);
    Claim(Daily(1));
    Restart();
    Claim(Daily(1));
    EXPECT_EQ(manager().DailyProgressMission()->Count(), 10);
}

TEST_F(Missions, DailiesRenewAtSixAndTheWeekOnMonday)
{
    struct Case {
        DateTime now;
        int daily;
        int weekly;
    };
    // The 15th is a Wednesday. Each case first claims the daily mission, if that has been renewed.
    const Case cases[] = {{{2024, 5, 16, 5, 59}, 20, 20},
                          {{2024, 5, 16, 6, 1}, 0, 20},
                          {{2024, 5, 20, 5, 59}, 0, 40},
                          {{2024, 5, 20, 6, 1}, 0, 0},
                          {{2024, 5, 20, 23}, 20, 20}};
    manager().CheckPeriodicMission();
    for (bool isRestart = false; const Case& test : cases) {
        MissionManager::CountMission(Category::PRODUCT_SELL, 0, 1);
        Claim(Daily(0));
        SetNow(test.now);
        // The exchange gives false first and then alternates, so the second and fourth cases
        // restart. Those are the two just after six; the others check a renewal, or its absence,
        // in a running game.
        if (std::exchange(isRestart, !isRestart)) {
            Restart();
        }
        manager().CheckPeriodicMission();
        EXPECT_EQ(manager().DailyProgressMission()->Count(), test.daily);
        EXPECT_EQ(manager().WeeklyProgressMission()->Count(), test.weekly);
        EXPECT_EQ(Daily(0)->State(), test.daily > 0 ? MissionState::Complete : MissionState::Progress);
    }
}

TEST_F(Missions, AnotherStageStartsFromNothing)
{
    MissionManager::CountMission(Category::GACHA_TRY, 0, 1);
    Claim(OfSet(0));
    // Leaving for 102 and coming back ends on the same stage index, so comparing indexes alone
    // would not reveal the change. The progress must be gone all the same.
    user.userStageData.ChangeStageIndex(102);
    user.userStageData.ChangeStageIndex(101);
    Restart();
    EXPECT_EQ(OfSet(0)->Count(), 0);
    EXPECT_EQ(manager().StageTopMission()->Count(), 0);
}

TEST(StarRating, HasTwoDecimals)
{
    EXPECT_EQ(RatingCount(5, 30, 10), "1.67");
    // 5 * 1 / 8 is 0.625, so a half is rounded up, not to the even digit.
    EXPECT_EQ(RatingCount(5, 8, 1), "0.63");
    // A count above the total is capped at the full rating, and a total of 0 gives the full rating
    // instead of a division by zero.
    EXPECT_EQ(RatingCount(5, 30, 31), "5.00");
    EXPECT_EQ(RatingCount(5, 0, 0), "5.00");
}

} // namespace
} // namespace fizz::test
