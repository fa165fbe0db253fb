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
    Run("stage 102");
    ASSERT_TRUE(StepUntil(std::not_fn(isVisiting)));
    Run("tap MissionPanel/Current/Go");
    EXPECT_TRUE(isVisiting());

    ASSERT_TRUE(StepUntil(std::not_fn(isVisiting)));
    Open("tap MissionPanel");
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
        EXPECT_TRUE(UIManager::Instance()->IsReddotOn(ReddotType::StageMissionGroup));
        Run("tap Mission/Claim");
    }
    EXPECT_FALSE(UIManager::Instance()->IsReddotOn(ReddotType::StageMissionGroup));
    Start();
    const BigInt gems = user().GetGoods(GoodsType::Dia);
    const BigInt reward = missions().StageTopMission()->MissionData().RewardValue;
    Open("tap MissionPanel");
    EXPECT_TRUE(Shows("5 / 5"));
    Run("tap TopMission/Row/Claim");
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
        EXPECT_EQ(missions().WeeklyProgressMission()->Count(), day * bar->Count());

        Run("away 86400");
        EXPECT_FALSE(Shows("Done"));
        if (OpenPopups().back() == "PopupOfflineReward") {
            drive::Bot::TopPopup()->ClosePopup();
        }
    }
}

} // namespace
} // namespace fizz::test
