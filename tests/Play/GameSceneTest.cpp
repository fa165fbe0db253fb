#include "Engine/Assets/Assets.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/StageTables.h"
#include "Game/Text/Intro.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Loading/PopupLoading.h"
#include "Game/UserData/UserDataManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GameSceneTest : test::PlayTest {
    static int Stage() { return user().userStageData.stageIndex; }
    static int64_t LastAccess() { return user().userTimeData.recentAccessTime; }

    bool ShowsText(int textId) { return Shows(GameUtil::GetDes(textId)); }
};

// Over the intro, as over the loading screen, the back key offers to quit; once that is closed, the intro plays on.
TEST_F(GameSceneTest, OnlyANewPlayerSeesTheIntroAndTheBackKeyOffersToQuitOverIt)
{
    Launch();
    Run("wait 1");
    ASSERT_TRUE(StepUntil([&] { return ShowsText(Text::IntroArrival); }));
    Run("back");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));
    Run("wait 0.3");
    Run("tap Quit/Panel/Close");
    Run("wait 0.3");
    Run("tap Intro/Skip");
    ASSERT_TRUE(StepUntil([] { return !game().IsActiveFullLoading(); }));
    EXPECT_EQ(Stage(), 101);

    Launch();
    Run("wait 1");
    EXPECT_TRUE(StepUntil([] { return !game().IsActiveFullLoading(); }));
}

TEST_F(GameSceneTest, ARunningSwitchIgnoresOthers)
{
    Start();
    const Ref<StageObject> first = game().currentStage;
    int switches = 0;
    game().stageSwitchCallBack.Connect([&] { ++switches; });

    game().NextStage(false);
    while (game().IsSwitchingStage()) {
        game().NextStage(false);
        game().MoveStage(1, 101);
        driver().Step();
    }
    Run("start");
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Stage(), 102);
    EXPECT_FALSE(first);
    EXPECT_EQ(game().node().GetAllInChildren<StageObject>().size(), 1u);
    EXPECT_EQ(user().GetGoods(GoodsType::Money), BigInt(int(GameConfig::Const_Stage_InitMoney())));
    EXPECT_FALSE(ShowsText(Text::NoFurtherStage));
}

TEST_F(GameSceneTest, NothingLiesBeyondTheLastStage)
{
    Start();
    const int theme = GetTable<MapThemaTable>().Count();
    const int last = theme * 100 + GetTable<MapThemaTable>().GetData(theme).MaxStageCount;
    game().MoveStage(theme, last);
    Run("start");
    EXPECT_TRUE(game().IsCompleteAllStage());

    for (const bool isNextTheme : {false, true}) {
        game().NextStage(isNextTheme);
        EXPECT_TRUE(ShowsText(Text::NoFurtherStage));
        Run("wait 3");
        EXPECT_EQ(Stage(), last);
    }
}

TEST_F(GameSceneTest, AClearedThemesPictureWaitsForThePlayerAndAMissingOneHidesTheStage)
{
    Start();
    const PopupLoading& screen = *game().fullLoadingObject;
    const auto clearTheme = [&] {
        game().StartRoutine(game().ShowFullLoadingProcess(0.5f, true));
        Run("wait 2");
        EXPECT_EQ(screen.backgroundImage->color, Color::White());
        EXPECT_NE(screen.titleLoading->IsActive(), screen.clearImage->IsRunning());
        game().KillFullLoading();
        Run("wait 2");
    };
    clearTheme();
    Run("tap FullLoading/Next");
    EXPECT_FALSE(game().IsActiveFullLoading());

    driver().engine().assets().Unregister("Cutscene/StageClear_1");
    clearTheme();
    EXPECT_FALSE(game().IsActiveFullLoading());
}

TEST_F(GameSceneTest, AnAbsenceCountsOnlyOnceTheFirstStageIsBuilt)
{
    Start();
    Launch();
    ASSERT_TRUE(StepUntil([] { return game().IsLoadComplete(); }));
    std::vector<int64_t> absences;
    game().offlineCallBack.Connect([&](int64_t seconds) { absences.push_back(seconds); });

    const int64_t leftAt = LastAccess();
    Run("away 1000");
    UserDataManager::RequestSave(SavePriority::Force);
    EXPECT_EQ(LastAccess(), leftAt);

    Run("start");
    const int minimum = int(GameConfig::Time_Offline_Money_Min());
    Run(fmt::format("away {}", minimum));
    Run(fmt::format("away {}", minimum + 1));
    EXPECT_THAT(absences, ElementsAre(minimum + 1));
}

TEST_F(GameSceneTest, AFailedLoadStopsWithAnErrorAndLeavesTheSave)
{
    Start();
    user().SetGoods(GoodsType::Money, 321);
    const std::string stage =
        fmt::format("Stages/{}/Stage_101.prefab", GetTable<StageTypeTable>().GetData(101).Concept);

    for (const std::string& address :
         {std::string(PrefabManager::Address), std::string(SoundManager::Address), stage}) {
        SCOPED_TRACE(address);
        test::ExpectError(address);
        Launch();
        const auto hasFailed = [&] {
            driver().engine().assets().Unregister(address);
            return !OpenPopups().empty();
        };
        ASSERT_TRUE(StepUntil(hasFailed));
        Run("wait 3");
        Run("back");
        EXPECT_TRUE(game().IsActiveFullLoading());
        Run("tap Error/Panel/Body/Buttons/Left");
        EXPECT_TRUE(driver().engine().IsQuitRequested());
    }

    Start();
    EXPECT_EQ(Stage(), 101);
    EXPECT_EQ(user().GetGoods(GoodsType::Money), 321);
}

} // namespace
} // namespace fizz
