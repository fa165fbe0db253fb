#include "Engine/Assets/Assets.h"
#include "Engine/Storage/StoreFile.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/StageTables.h"
#include "Game/Text/Intro.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Loading/PopupLoading.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/UserDataManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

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

// Pressed while a returning player's stage loads, the back key opens the quit popup above the loading screen. Once that
// has gone, the popup is back on its layer: the lesson that opened after it lies above it, and is what the key closes.
TEST_F(GameSceneTest, TheQuitPopupLiesAboveTheLoadingOnlyWhileItIsThere)
{
    Start(Tutorial::Lessons);
    Launch();
    driver().Step();
    Run("back");
    const PopupManager& popups = *PopupManager::Instance();
    const Node& quit = popups.popupClose->node();
    EXPECT_TRUE(quit.IsWithin(*UIManager::Instance()->systemPopupTransform));

    ASSERT_TRUE(StepUntil([&] { return !game().IsActiveFullLoading() && popups.CurrentPopups().size() == 2; }));
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose", "PopupTutorialInfo"));
    EXPECT_EQ(quit.Parent(), &popups.node());
    EXPECT_TRUE(popups.CurrentPopups().back()->node().ComesAfter(quit));
    Run("wait 0.5");
    Run("back");
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose"));
    Run("back");
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The offer of the time away opens while the loading screen still covers it, under the quit popup that the back key
// opened over that screen: the key closes what the player sees on top, and the offer is there once the screen goes.
TEST_F(GameSceneTest, TheBackKeyClosesTheQuitPopupThatLiesAboveTheOfferOfTheTimeAway)
{
    Start();
    for (int level = 1; StageObject::Current()->GetTimeRevenue(600) == 0; ++level) {
        StageObject::Current()->SetPurchasedObject(level, true, false, false);
    }
    Run("wait 1");
    Kill();
    options.calendarStart = *options.calendarStart + std::chrono::hours(1);
    Launch();
    driver().Step();
    Run("back");
    const PopupManager& popups = *PopupManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return popups.CurrentPopups().size() == 2; }));
    ASSERT_TRUE(game().IsActiveFullLoading());
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupClose", "PopupOfflineReward"));
    Run("wait 0.5");
    Run("back");
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), AllOf(Contains("PopupOfflineReward"), Not(Contains("PopupClose"))));
}

// Asked once the offer of the time away is listed under the loading screen, from its first step to the last one of the
// screen, the quit popup stays above the offer when the screen goes, and the back key closes it, and what opened
// after it, from the top down.
TEST_F(GameSceneTest, TheQuitPopupAskedOverTheOfferOfTheTimeAwayStaysAboveIt)
{
    Start();
    for (int level = 1; StageObject::Current()->GetTimeRevenue(600) == 0; ++level) {
        StageObject::Current()->SetPurchasedObject(level, true, false, false);
    }
    Run("wait 1");
    const PopupManager* popups = nullptr;
    const auto returns = [&] {
        Kill();
        options.calendarStart = *options.calendarStart + std::chrono::hours(1);
        Launch();
        EXPECT_TRUE(StepUntil([&] { return (popups = PopupManager::Instance().Get()) && popups->IsPopup(); }));
        return driver().engine().clock().Step();
    };
    const int64_t listed = returns();
    ASSERT_TRUE(StepUntil([] { return !game().IsActiveFullLoading(); }));
    const int64_t uncovered = driver().engine().clock().Step();

    for (const int64_t asked : {listed, (listed + uncovered) / 2, uncovered - 1}) {
        returns();
        driver().Step(int(asked - driver().engine().clock().Step()));
        ASSERT_TRUE(game().IsActiveFullLoading()) << asked;
        Run("back");
        ASSERT_TRUE(StepUntil([] { return !game().IsActiveFullLoading(); })) << asked;
        Run("wait 0.5");
        const std::vector<std::string> open = OpenPopups();
        ASSERT_GE(open.size(), 2u) << asked;
        EXPECT_EQ(open[0], "PopupOfflineReward") << asked;
        EXPECT_EQ(open[1], "PopupClose") << asked;
        EXPECT_TRUE(popups->popupClose->node().ComesAfter(popups->CurrentPopups()[0]->node())) << asked;
        // A lesson may open after it, above it.
        for (size_t presses = 1; presses < open.size(); ++presses) {
            Run("back");
            Run("wait 0.5");
        }
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward")) << asked;
    }
}

// What opens under the loading screen is not closed unseen: there the back key asks whether to quit, as at the boot.
TEST_F(GameSceneTest, TheBackKeyLeavesAPopupUnderTheLoadingScreenAlone)
{
    Start();
    Kill();
    Launch();
    ASSERT_TRUE(
        StepUntil([] { return GameScene::Instance() && game().IsActiveFullLoading() && PopupManager::Instance(); }));
    PopupManager::Instance()->ShowDiamondPopup();
    Run("wait 0.2");
    ASSERT_TRUE(game().IsActiveFullLoading());
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupDiamond"));
    Run("back");
    Run("wait 0.2");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupDiamond", "PopupClose"));
    Run("back");
    Run("wait 0.2");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupDiamond"));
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

// Every write carries the moment that it is made at, so that a game ended on the spot just after it is paid an absence
// only from there; while the game is paused, the moment of the pause stands, and the absence counts from it.
TEST_F(GameSceneTest, EveryWriteWhilePlayingCarriesItsMoment)
{
    const auto engine = [&]() -> Engine& { return driver().engine(); };
    const struct {
        const char* write;
        std::function<void()> make;
    } writes[] = {
        {"at focus lost",
         [&] {
             engine().SetFocus(false);
             engine().SetFocus(true);
         }},
        {"of its own, as the mail box's", [] { GameManager::ForceSave(); }},
        {"of the good copy", [&] { engine().store().RenewGoodCopy(); }},
    };
    for (const auto& [write, make] : writes) {
        SCOPED_TRACE(write);
        Start();
        Run("wait 12");
        const int64_t madeAt = TimeHelper::GetUniversalTime();
        make();
        Run("wait 1");
        Kill();
        Launch();
        ASSERT_TRUE(StepUntil([] { return game().IsLoadComplete(); }));
        EXPECT_EQ(LastAccess(), madeAt);
    }

    Start();
    engine().Pause();
    const int64_t pausedAt = LastAccess();
    Run("wait 2");
    engine().store().RenewGoodCopy();
    Run("wait 1");
    EXPECT_EQ(LastAccess(), pausedAt) << "a write while the game is paused";
    engine().Resume();
}

// The flush that a request asks for waits for a reward on its way, so that it does not show before its animation ends;
// one that never arrives holds it back only for a while, and the flush pays it.
TEST_F(GameSceneTest, ATimedFlushWaitsForARewardOnItsWayOnlyForAWhile)
{
    Start();
    const BigInt gems = user().GetGoods(GoodsType::Dia);
    auto& payout = game().node().AddChild("Prize").Add<PendingPayout>();
    payout.Owe([] { UserData::Instance().AddGoods(GoodsType::Dia, 1); });
    UserDataManager::RequestSave();
    Run("wait 3.5");
    EXPECT_TRUE(payout.IsOwed());
    ASSERT_TRUE(StepUntil([&] { return !payout.IsOwed(); }, 10));
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), gems + 1);
}

// So does the good copy's renewal every five minutes: it is made once the reward has landed, with it, or when the
// reward never lands, a while later, paying it.
TEST_F(GameSceneTest, TheFiveMinuteGoodCopyWaitsForARewardOnItsWayOnlyForAWhile)
{
    constexpr int64_t StepsBetweenCopies = 5 * 60 * 60;
    Start();
    Engine& engine = driver().engine();
    for (const bool isLanding : {true, false}) {
        SCOPED_TRACE(isLanding ? "it lands" : "it never lands");
        ASSERT_TRUE(StepUntil([&] { return engine.clock().Step() % StepsBetweenCopies == StepsBetweenCopies - 60; },
                              5 * 60 + 1));
        auto& payout = game().node().AddChild("Prize").Add<PendingPayout>();
        payout.Owe([] { UserData::Instance().AddGoods(GoodsType::Dia, 1); });
        Run("wait 2");
        EXPECT_TRUE(payout.IsOwed()) << "paid by the renewal before it landed";
        if (isLanding) {
            payout.Settle();
        }
        ASSERT_TRUE(StepUntil([&] { return !payout.IsOwed(); }, 10));
        Run("wait 0.5");
        engine.store().WaitForWriter();
        EXPECT_EQ(StoreFile::Read(options.dataFolder / "save.good.db").values.at("UserGoods"),
                  Store::Value(engine.store().GetString("UserGoods")));
    }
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
