#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/PopupADCostume.h"
#include "Game/InGame/Product.h"
#include "Game/Service/NetworkManager.h"
#include "Game/Service/StageLogManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Platform/Settings.h"
#include "Support/PlayTest.h"
#include "Workbench/Workbench.h"

namespace fizz {
namespace {

using CollectionTest = test::PlayTest;
using DeveloperToolsTest = test::PlayTest;

TEST_F(CollectionTest, AStepOfTheLookBookClearsOnceAndAChapterPaysOnce)
{
    Start();
    for (const int costume : {51009, 52009, 54007}) {
        user().userCostumeData.AddCostume(costume, 5);
    }
    Run("open PopupCostumeTable");
    Run("wait 0.5");
    Tap("Chapter0");
    Tap("Reward");
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 0);
    Run("back");
    Tap("Chapter1");
    Tap("Clear");
    Tap("Clear");
    DoubleTap("Reward");
    EXPECT_TRUE(user().userShopData.CheckClearLookBook(5) && user().userShopData.CheckClearLookBook(6));
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 300);
}

TEST_F(CollectionTest, AFullAdvertisementBankPaysOnce)
{
    Start();
    for (const int views : {19, 1, 0}) {
        user().userOtherData.AddADCostumeCount(views);
        Run("open PopupADCostume");
        Run("wait 0.5");
        Tap("Receive");
        EXPECT_EQ(user().GetGoods(GoodsType::Dia), views == 19 ? 0 : 30);
        if (!OpenPopups().empty()) {
            Tap("AdBank/Panel/Close");
        }
    }
}

// The bank's wait for its next cycle (here to the end of the day on which the gems were taken) counts by the clock
// while its screen stays open: an absence counts as soon as the game is back, game time standing still holds nothing
// back, and a clock set back to before the gems were taken counts them as taken then.
TEST_F(CollectionTest, TheBanksWaitCountsAnAbsenceAndStilledTimeWhileTheScreenIsOpen)
{
    options.calendarStart =
        std::chrono::local_days(std::chrono::year(2025) / 3 / 3) + std::chrono::minutes(23 * 60 + 40);
    Start();
    user().userOtherData.AddADCostumeCount(int(GameConfig::Const_ADBank_RewardCount()));
    Run("open PopupADCostume");
    Run("wait 0.5");
    Tap("Receive");
    Run("open PopupADCostume");
    Run("wait 0.5");
    const PopupADCostume& bank = *driver().engine().scene().root().GetAllInChildren<PopupADCostume>().back();
    const auto shows = [&] { return bank.remainTimeText->text(); };
    const auto secondsLeft = [] {
        const DateTime now = TimeHelper::GetCurrentDateTime();
        return 1 + int((now.Date().AddDays(1).AddSeconds(-1) - now).TotalSeconds());
    };
    const auto untilTheDayEnds = [&] { return GameUtil::ConvertTimeToUnit(secondsLeft(), true, 2); };
    Run("wait 10");
    ExpectCountsByTheClock(shows, untilTheDayEnds);

    // A day back: the game's now stands where it had got to, and the wait with it.
    Run("away -86400");
    Run("wait 0.1");
    EXPECT_EQ(TimeHelper::GetCurrentDateTime().Day(), 3);
    EXPECT_EQ(shows(), untilTheDayEnds());

    // Past the end of the day that it had got to, the next cycle starts, with the bank empty.
    Run(fmt::format("away {}", 86400 + secondsLeft()));
    Run("wait 1.5");
    EXPECT_FALSE(bank.remainTimeBubble->IsActive());
    EXPECT_EQ(user().userOtherData.adCostumeBankClothIndex, 1);
    EXPECT_EQ(user().userOtherData.ADCostumeBankCount(), 0);
}

TEST_F(DeveloperToolsTest, TheMonitorComesOnlineOnceItsProbeIsAnswered)
{
    Start();
    NetworkManager& network = NetworkManager::InitInstance("NetworkManager");
    network.checkUrl = Settings::Get().server.couponUrl + "/nowhere";
    network.Init();
    ASSERT_TRUE(StepUntil([&] { return network.IsInitFinish(); }));
    EXPECT_FALSE(network.IsOnline());
    network.checkUrl = Settings::Get().sdk.echoServers.at(0);
    EXPECT_TRUE(StepUntil([&] { return network.IsOnline(); }, 4));
}

TEST_F(DeveloperToolsTest, TheSalesLogSumsProductsAndCopesWithNoneSold)
{
    Start();
    StageLogManager& log = StageLogManager::Instance();
    log.Init();
    log.LogProduct(10111, 0, 0);
    EXPECT_EQ(log.Summary(), "Fish: 0 for 0 (0%)\n");
    log.LogProduct(10111, 3, 15);
    log.LogProduct(10112, 1, 9);
    EXPECT_EQ(log.Summary(), "Fish: 3 for 15 (75%)\nOrange: 1 for 9 (25%)\n");
}

TEST_F(DeveloperToolsTest, EachSceneOfTheWorkbenchWorks)
{
    const auto open = [this](const char* scene) -> Node& {
        Start();
        workbench::Open(scene);
        Run("wait 0.5");
        return *driver().engine().scene().root().Find("Workbench");
    };

    Node& viewer = open("animations");
    Tap("Product");
    Run("type 10111");
    Tap("Add");
    EXPECT_EQ(viewer.GetAllInChildren<Product>().size(), 18u);

    open("sdk");
    Tap("LoseCoin");
    EXPECT_TRUE(Shows("Value: -50"));

    const Node& coin = *open("grid").Find("Agent");
    driver().Tap({500, 330});
    Run("wait 4");
    EXPECT_GT(coin.LocalPosition().x, 10);
}

} // namespace
} // namespace fizz
