/*
 * Plays missions from both sides: the bot works through the first stage, while the other tests
 * complete missions directly and then claim them by tapping the HUD panel or the lists. Progress
 * is read from the MissionManager singleton and rewards from the user's goods. The restarts and
 * jumps of the clock check what is kept and what is renewed, and the clock tests need the periodic
 * list to be open first.
 */
#include "Drive/Bot/Bot.h"
#include "Game/Core/CameraManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionDestination.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/FacilityIds.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/MissionSaveData.h"
#include "Support/PlayTest.h"

namespace fizz::test {
namespace {

using testing::IsEmpty;

class MissionPlay : public PlayTest {
protected:
    static MissionManager& missions() { return *MissionManager::Instance(); }

    void Open(std::string_view command)
    {
        Run(command);
        Run("wait 0.5");
    }
};

TEST_F(MissionPlay, TheBotClaimsEveryMissionOfTheFirstStage)
{
    Start(Tutorial::Lessons);
    // Held from before the play, so that the bot's stop condition watches this very mission.
    const MissionPtr top = missions().StageTopMission();
    driver().bot().Play([&] { return top->State() == MissionState::Complete; });
    EXPECT_EQ(missions().StageProgressMission()->Progress(), 1);
    EXPECT_EQ(user().GetGoods(GoodsType::StarRating), top->GetTargetCount());
}

TEST_F(MissionPlay, GoToSendsTheCameraFromThePanelAndTheListAlsoAfterASwitchOfStage)
{
    Start();
    const auto isVisiting = [] { return CameraManager::Instance()->IsCameraEvents(); };
    Run("tap MissionPanel/Current/Go");
    // The stage changes while the camera may still be on its way. The visit has to end, and Go
    // must work again on the new stage.
    Run("stage 102");
    ASSERT_TRUE(StepUntil(std::not_fn(isVisiting)));
    Run("tap MissionPanel/Current/Go");
    EXPECT_TRUE(isVisiting());

    // Waits for the camera to come back, or the last check could be met by the visit before.
    ASSERT_TRUE(StepUntil(std::not_fn(isVisiting)));
    Open("tap MissionPanel");
    // This mission is not complete, so its Claim button acts like Go: the list closes and the
    // camera sets off.
    Run("tap Mission/Claim");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_TRUE(isVisiting());
}

// The first staff room goes by its cashier's id and by one of its own, and a mission may name it by either.
TEST_F(MissionPlay, GoToFindsTheFirstStaffRoomByEitherOfItsIds)
{
    Start();
    const StageObject& stage = *game().currentStage;
    const Ref<FacilityBase> room = stage.unlockFacilityDic.at({FacilityId::FirstCashier, FacilityType::Staff});
    for (const int id : {FacilityId::FirstCashier, FacilityId::FirstStaffRoom}) {
        // Built by hand with fresh save data, so no row of the table has to name the room by
        // either id.
        const Mission mission(
            {.ConditionType = MissionConditionType::FACILITIES_OPEN_ACC, .LinkedTarget = std::to_string(id)},
            std::make_shared<MissionSaveData>());
        EXPECT_EQ(FindDestination(mission, MissionScreen::Hud).facility, room) << id;
    }
}

TEST_F(MissionPlay, TheListClaimsASetAfterARestartAndShowsTheNext)
{
    Start();
    Run("stage 102");
    for (const MissionPtr& mission : missions().CurrentStageMissionList()) {
        missions().SetMissionReward(*mission);
    }
    Open("tap MissionPanel");
    for (int row = 0; row < 5; ++row) {
        // The dot must stay lit until the last of the five rows is claimed, not go out after the
        // first.
        EXPECT_TRUE(UIManager::Instance()->IsReddotOn(ReddotType::StageMissionGroup));
        Run("tap Mission/Claim");
    }
    EXPECT_FALSE(UIManager::Instance()->IsReddotOn(ReddotType::StageMissionGroup));
    // Restarts between the five claims and the reward of the set, so the 5 / 5 below has to come
    // from the save.
    Start();
    const BigInt gems = user().GetGoods(GoodsType::Dia);
    const BigInt reward = missions().StageTopMission()->MissionData().RewardValue;
    Open("tap MissionPanel");
    EXPECT_TRUE(Shows("5 / 5"));
    Run("tap TopMission/Row/Claim");
    // By now the list shows the next set at 0 / 5, so this second tap must pay nothing.
    Run("tap TopMission/Row/Claim");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems + reward);
    EXPECT_TRUE(Shows("Mission set 2"));
    EXPECT_TRUE(Shows("0 / 5"));
}

TEST_F(MissionPlay, TheOpenDailyListRenewsOnResume)
{
    Start();
    for (int day = 1; day <= 2; ++day) {
        MissionManager::CountMission(MissionCategoryType::PRODUCT_SELL, 0, 1000);
        // Opened on the first day only: the second round has to find the same open list renewed.
        // The 1000 sales show as 100/100, capped at the target.
        if (day == 1) {
            Open("open PopupPeriodicMissionList");
            EXPECT_TRUE(Shows("100/100"));
        }
        const BigInt gems = user().GetGoods(GoodsType::Dia);
        Run("tap Mission/Claim");
        Run("tap Daily/Row/Claim");
        Run("tap Daily/Row/Claim");
        const MissionPtr bar = missions().DailyProgressMission();
        EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems + bar->MissionDataList()[0].RewardValue);
        // The weekly bar gains the daily bar's count once a day, so after the second day it holds
        // twice that number.
        EXPECT_EQ(missions().WeeklyProgressMission()->Count(), day * bar->Count());

        Run("away 86400");
        EXPECT_FALSE(Shows("Done"));
        // The absence may put this popup on top, where it would take the taps meant for the list.
        if (OpenPopups().back() == "PopupOfflineReward") {
            drive::Bot::TopPopup()->ClosePopup();
        }
    }
}

// A week and a day that have begun keep what they counted when the clock is set back a day and forward again, as
// when a clock that was wrong is put right; the next day renews the daily list, and the next Monday the week.
TEST_F(MissionPlay, TheClockBackAndForwardClearsNoWeekOrDay)
{
    Start(); // A Monday, at noon.
    MissionManager::CountMission(MissionCategoryType::PRODUCT_SELL, 0, 1000);
    Open("open PopupPeriodicMissionList");
    Run("tap Mission/Claim");
    Run("tap Daily/Row/Claim");
    const int64_t week = missions().WeeklyProgressMission()->Count();
    const int64_t day = missions().DailyProgressMission()->Count();
    ASSERT_GT(week, 0);
    ASSERT_GT(day, 0);
    // Closes what an absence has laid over the list, then reads both counts as week and day.
    const auto counted = [&] {
        while (OpenPopups().back() != "PopupPeriodicMissionList") {
            drive::Bot::TopPopup()->ClosePopup();
        }
        return std::pair(missions().WeeklyProgressMission()->Count(), missions().DailyProgressMission()->Count());
    };

    Run("away -86400");
    EXPECT_EQ(counted(), std::pair(week, day)) << "a day back";
    Run("away 86400");
    EXPECT_EQ(counted(), std::pair(week, day)) << "and forward again";
    Run("away 86400");
    EXPECT_EQ(counted(), std::pair(week, int64_t{0})) << "the next day";
    // The clock has gone from Monday to Sunday, Monday and Tuesday, so six more days reach the
    // next Monday.
    Run(fmt::format("away {}", 6 * 86400));
    EXPECT_EQ(counted(), std::pair(int64_t{0}, int64_t{0})) << "the next Monday";
}

} // namespace
} // namespace fizz::test
