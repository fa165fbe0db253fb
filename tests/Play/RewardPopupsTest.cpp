#include "Game/Core/EffectManager.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/InGame/StageObject.h"
#include "Game/Shop/Rewards/PopupDiamond.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/EarnGoods.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/Cloud/CloudPopups.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RewardPopupsTest : test::PlayTest {
    // A mart that has something to sell, and nothing on its shelves.
    void StartWithRevenue()
    {
        Start();
        for (int level = 1; Revenue(600) == 0; ++level) {
            StageObject::Current()->SetPurchasedObject(level, true, false, false);
        }
        Run("wait 1");
    }

    // The seconds that the open offer of the offline earnings counts, as its gauge shows them.
    std::optional<double> CountedAbsence()
    {
        for (const Ref<PopupBase>& open : popups().CurrentPopups()) {
            if (const auto* popup = dynamic_cast<const PopupOfflineReward*>(open.Get())) {
                return popup->timeGuage->fillAmount * double(GetOfflineTimeCap());
            }
        }
        return std::nullopt;
    }

    static BigInt Revenue(int seconds) { return StageObject::Current()->GetTimeRevenue(seconds); }
    static BigInt Money() { return user().GetGoods(GoodsType::Money); }
    static BigInt Gems() { return user().GetGoods(GoodsType::Dia); }
    static PopupManager& popups() { return *PopupManager::Instance(); }
};

TEST_F(RewardPopupsTest, AnAbsenceIsPaidOnceAndTimePlayedIsNot)
{
    StartWithRevenue();
    const BigInt before = Money();
    Run("away 3600");
    ASSERT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));
    const auto& popup = dynamic_cast<PopupOfflineReward&>(*popups().CurrentPopups().back());
    popup.rewardButton->onButtonClickEvent();
    popup.rewardButton->onButtonClickEvent();
    Run("wait 0.5");
    EXPECT_EQ(Money(), before + Revenue(3600));
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Run("wait 310");
    Start();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The clock set back and forward again over time already paid pays nothing for it, also across a restart; an hour
// past the latest moment seen pays that hour.
TEST_F(RewardPopupsTest, TimeAwayIsPaidOnceWhateverTheClockDoes)
{
    StartWithRevenue();
    const auto collect = [&] {
        const BigInt before = Money();
        if (CountedAbsence()) {
            Run("wait 0.5");
            Tap("OfflineReward/Panel/Body/Buttons/Collect");
        }
        return Money() - before;
    };
    Run("away 7200");
    EXPECT_EQ(collect(), Revenue(7200));
    for (int round = 0; round < 2; ++round) {
        Run("away -7200");
        EXPECT_EQ(CountedAbsence(), std::nullopt);
        Run("away 7200");
        EXPECT_EQ(CountedAbsence(), std::nullopt) << round;
    }
    Run("away -7200");
    Start();
    EXPECT_EQ(CountedAbsence(), std::nullopt) << "after a restart";
    Run("away 7200");
    EXPECT_EQ(CountedAbsence(), std::nullopt);
    Run("away 3600");
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 3600, 10);
}

// A cloud copy was last in the game when it was made: loaded at once it is owed nothing, an hour later an hour's
// earnings, and five minutes played after a load are no absence either.
TEST_F(RewardPopupsTest, ACloudCopyIsAwayOnlySinceItWasSaved)
{
    StartWithRevenue();
    SignIn();
    Run("wait 1800");
    SaveToCloud();
    LoadFromCloud();
    EXPECT_EQ(CountedAbsence(), std::nullopt);

    Run("wait 3600");
    LoadFromCloud();
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 3600, 10);
    Tap("Collect");

    Run("wait 310");
    SaveToCloud();
    LoadFromCloud();
    EXPECT_EQ(CountedAbsence(), std::nullopt);
}

// A cloud copy made where the clock was a month ahead, or that holds the calendar's last moment, comes from another
// clock: what it stamped later than now reads as now, so it is away for no time and begins no day at the load. From
// then on this device's clock decides: a restart and ten minutes away are paid, and the next day begins on time.
TEST_F(RewardPopupsTest, ACloudCopyFromAClockAheadHoldsNothingOfThisDevicesClock)
{
    StartWithRevenue();
    SignIn();
    const int64_t monthAhead = DateTime(TimeHelper::GetUniversalTime()).AddDays(30).Ticks();
    for (const int64_t ahead : {monthAhead, TimeSpan::MaxTicks}) {
        SCOPED_TRACE(ahead);
        Json copy = Json::Parse(user().GetAllUserData());
        const auto stamp = [&](const char* record, const char* field, Json value) {
            Json members = copy[record];
            members.Set(field, std::move(value));
            copy.Set(record, std::move(members));
        };
        stamp("userTimeData", "recentAccessTime", ahead);
        stamp("userTimeData", "latestSeenTime", ahead);
        stamp("userOtherData", "_lastDailyRouletteTime", ahead);
        stamp("userOtherData", "_usedFreeRouletteCount", 1);
        SaveLoadManager::Get().Send_SaveData(copy.ToString(), {});
        Run("wait 0.5");
        LoadFromCloud();
        EXPECT_EQ(CountedAbsence(), std::nullopt);
        EXPECT_LT(TimeHelper::GetUniversalTime(), DateTime(monthAhead).AddDays(-29).Ticks());
        user().userOtherData.RefreshDailyRouletteStatus();
        EXPECT_EQ(user().userOtherData.usedFreeRouletteCount, 1) << "a day begun at the load";

        Start();
        Run("away 600");
        ASSERT_TRUE(CountedAbsence());
        EXPECT_NEAR(*CountedAbsence(), 600, 10);
        Run("wait 0.5");
        Tap("OfflineReward/Panel/Body/Buttons/Collect");

        const DateTime now = driver().engine().clock().Now();
        Run(fmt::format("away {}", int((now.Date().AddDays(1).AddHours(7) - now).TotalSeconds())));
        Run("wait 0.5");
        Tap("OfflineReward/Panel/Body/Buttons/Collect");
        user().userOtherData.RefreshDailyRouletteStatus();
        EXPECT_EQ(user().userOtherData.usedFreeRouletteCount, 0);
        EXPECT_LT(user().userTimeData.DayReferenceDateTime(), driver().engine().clock().Now().AddDays(1));
    }
}

// What a killed game saved last is how the player left it, and the absence counts from there.
TEST_F(RewardPopupsTest, AGameKilledMidPlayIsAwayOnlySinceItLastSaved)
{
    StartWithRevenue();
    Run("wait 1800");
    Kill();
    options.calendarStart = *options.calendarStart + std::chrono::hours(1);
    Start();
    ASSERT_TRUE(CountedAbsence());
    EXPECT_GE(*CountedAbsence(), 3600);
    EXPECT_LT(*CountedAbsence(), 3600 + 60);
}

// What the offer counted stays owed until it is collected: through a kill, a quit and a pause, each adding only the
// time that it was away, and it is paid once.
TEST_F(RewardPopupsTest, AnUncollectedAbsenceStaysOwedUntilItIsCollected)
{
    StartWithRevenue();
    Run("away 3600");
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 3600, 1);

    Run("wait 40"); // The autosave has moved the last visit on.
    Kill();
    options.calendarStart = *options.calendarStart + std::chrono::minutes(10);
    Start();
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 3600 + 600 + 10, 11);
    const double owed = *CountedAbsence();

    Launch(); // A quit, and a start on the spot.
    Start();
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), owed, 2);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));

    Run("away 400");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));
    EXPECT_NEAR(*CountedAbsence(), owed + 400, 3);

    const BigInt before = Money();
    const BigInt reward = Revenue(int(*CountedAbsence() + 0.5));
    Tap("Collect");
    EXPECT_EQ(Money(), before + reward);
    Launch();
    Start();
    EXPECT_EQ(CountedAbsence(), std::nullopt);
    EXPECT_EQ(user().userTimeData.OwedOfflineTime(), 0);
}

// An absence is measured in universal time: a journey east or summer time that begins pays nothing, and a real hour
// away in another zone pays an hour. So does a cloud copy that travels.
TEST_F(RewardPopupsTest, AJourneyOrSummerTimeIsNoAbsence)
{
    using std::chrono::hours;
    options.utcOffset = -hours(5);
    StartWithRevenue();
    SignIn();
    Run("wait 400");
    SaveToCloud();

    MoveZone(hours(9));
    LoadFromCloud();
    EXPECT_EQ(CountedAbsence(), std::nullopt);
    Launch();
    Start();
    EXPECT_EQ(CountedAbsence(), std::nullopt);

    MoveZone(hours(10));
    Launch();
    Start();
    EXPECT_EQ(CountedAbsence(), std::nullopt);

    Kill();
    options.calendarStart = *options.calendarStart - hours(10 + 5) + hours(1); // An hour later, back home.
    options.utcOffset = -hours(5);
    Start();
    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 3600, 60);
}

// Every absence while the next stage loads is owed, and the stage that comes pays them all, within the cap.
TEST_F(RewardPopupsTest, AnAbsenceWhileTheNextStageFadesInIsPricedAndPaidThere)
{
    StartWithRevenue();
    const BigInt earnedHere = Revenue(3600);
    game().NextStage(false);
    Run("away 3600");
    Run("away 1800");
    ASSERT_TRUE(StepUntil([] {
        return user().userStageData.stageIndex == 102 && StageObject::Current() && StageObject::Current()->HasStarted();
    }));
    ASSERT_NE(Revenue(3600), earnedHere);
    Run("wait 1");
    const PopupOfflineReward* popup = nullptr;
    for (const Ref<PopupBase>& open : popups().CurrentPopups()) {
        popup = popup ? popup : dynamic_cast<const PopupOfflineReward*>(open.Get());
    }
    ASSERT_NE(popup, nullptr);

    ASSERT_TRUE(CountedAbsence());
    EXPECT_NEAR(*CountedAbsence(), 5400, 1);

    const BigInt before = Money();
    popup->rewardButton->onButtonClickEvent();
    Run("wait 0.5");
    EXPECT_EQ(Money(), before + Revenue(5400));
}

TEST_F(RewardPopupsTest, TheNoticeOfNoConnectionWithoutItsTemplateIsLoggedAndNotShown)
{
    test::ExpectError(KEY_UI_Popup_Offline);
    Start();
    PrefabManager::Instance()->RegisterPopup(KEY_UI_Popup_Offline,
                                             [](Node& parent) -> Node& { return parent.AddChild("NoPopup"); });
    popups().ShowOfflinePopup();
    popups().ShowOfflinePopup();
    popups().CloseOfflinePopup();
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(RewardPopupsTest, AnEmptyStallEarnsHalfOfItsFirstProductForAtMostTwoHours)
{
    Start();
    const BigInt before = Money();
    Run("away 108000");
    Run("wait 1");
    Tap("Collect");
    EXPECT_EQ(Money(), before + 9000); // A fish for 5 every 2 seconds.
}

TEST_F(RewardPopupsTest, ACostumeFliesAsItsTileAndTheIconIsPlainAgainAfterwards)
{
    Start();
    EffectManager& effects = *EffectManager::Instance();
    effects.EarnCostumeEffect(51001, game().node());
    const auto* tile = effects.earnGoodsEffects.front()->node().GetInChildren<CostumeSlotElement>();
    ASSERT_TRUE(tile && tile->IsRunning());
    EXPECT_EQ(tile->Row().Index, 51001);

    Run("wait 2");
    effects.EarnGoodsEffect(GoodsType::Money, 1, game().node());
    EXPECT_TRUE(effects.earnGoodsEffects.front()->IsPlaying());
    EXPECT_FALSE(tile->IsRunning());
}

TEST_F(RewardPopupsTest, ALongAbsenceIsCappedAndAnAdvertisementDoublesIt)
{
    StartWithRevenue();
    const BigInt before = Money();
    Run("away 36000");
    Run("wait 1");
    Run("back");
    Run("tap Double");
    ASSERT_TRUE(StepUntil([&] { return !popups().IsPopup(); }));
    EXPECT_EQ(Money(), before + Revenue(7200) * 2);
}

TEST_F(RewardPopupsTest, MoneyBoughtWithGemsArrivesWhenTheOfferIsClosedAtOnce)
{
    StartWithRevenue();
    user().SetGoods(GoodsType::Dia, 20);
    const BigInt before = Money();
    for (int purchase = 1; purchase <= 2; ++purchase) {
        Run("open PopupMoneyShop");
        Run("tap Short/Buy");
        Run("back");
        Run("wait 2");
        EXPECT_EQ(Money(), before + Revenue(600) * purchase);
    }
    EXPECT_EQ(Gems(), 0);
}

// Gems spent on money, or won by an advertisement, reach the disk with what they bring, though it still flies: a game
// that goes to the background and is killed there keeps both, once.
TEST_F(RewardPopupsTest, ARewardOnItsWayIsKeptByTheWriteOfAGameThatIsThenKilled)
{
    StartWithRevenue();
    user().SetGoods(GoodsType::Dia, 20);
    const BigInt bought = Money() + Revenue(600);
    Run("open PopupMoneyShop");
    Run("tap Short/Buy");
    Run("away 1");
    Kill();
    StartWithRevenue();
    Run("wait 2");
    EXPECT_EQ(Money(), bought);
    EXPECT_EQ(Gems(), 10);

    popups().ShowADRewardPopup(1);
    Run("wait 0.5");
    Run("away 1");
    Kill();
    Start();
    Run("wait 2");
    EXPECT_EQ(Gems(), 11);
}

// A copy for the cloud taken while a reward flies holds it beside what earned it (gems spent, a spin counted), and the
// reward is not paid again when it lands. The save screen opens over the reward's, and its button is pressed at once.
TEST_F(RewardPopupsTest, ACloudCopyTakenWhileARewardIsOnItsWayHoldsIt)
{
    StartWithRevenue();
    SignIn();
    const struct {
        const char* reward;
        std::function<void()> earn;
    } cases[] = {
        {"money bought with gems",
         [&] {
             user().SetGoods(GoodsType::Dia, 20);
             Run("open PopupMoneyShop");
             Run("tap Short/Buy");
         }},
        {"an advertisement's gems",
         [&] {
             popups().ShowADRewardPopup(1);
             Run("wait 0.5");
         }},
        {"a spin's prize",
         [&] {
             Run("open PopupRoulette");
             Run("wait 0.5");
             Run("tap Spin");
             Run("wait 0.5");
         }},
    };
    for (const auto& [reward, earn] : cases) {
        SCOPED_TRACE(reward);
        const Json before = Json::Parse(user().GetAllUserData());
        earn();
        Run("open PopupDataSave");
        popups().popupDataSave->saveButton->onButtonClickEvent();
        const Json copy = CloudCopy();
        Run("wait 6");
        const Json landed = Json::Parse(user().GetAllUserData());
        EXPECT_NE(landed["_userGoodsData"], before["_userGoodsData"]);
        EXPECT_EQ(copy["_userGoodsData"], landed["_userGoodsData"]);
        EXPECT_EQ(copy["userOtherData"]["_usedFreeRouletteCount"], landed["userOtherData"]["_usedFreeRouletteCount"]);
        for (int closing = 0; closing < 5 && popups().IsPopup(); ++closing) {
            Run("back");
            Run("wait 0.5");
        }
    }
}

TEST_F(RewardPopupsTest, GemsAreGrantedOnceAShowing)
{
    Start();
    const BigInt before = Gems();
    popups().ShowADRewardPopup(1);
    Run("wait 2");
    popups().ShowADRewardPopup(1);
    Run("wait 0.4");
    Run("back");
    Run("wait 2");
    EXPECT_EQ(Gems(), before + 2);

    Run("open PopupDiamond");
    popups().popupDiamond->OnClickClose();
    popups().popupDiamond->OnClickClose();
    Run("wait 0.5");
    Run("open PopupDiamond");
    Run("tap 10 700");
    Run("wait 0.5");
    EXPECT_EQ(Gems(), before + 3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

} // namespace
} // namespace fizz
