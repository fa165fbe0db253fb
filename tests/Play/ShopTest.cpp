#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/PopupTimingPackage.h"
#include "Game/Shop/Offers/StepPackageElement.h"
#include "Game/Shop/Roulette/PopupRoulette.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Shop/Screen/ShopPackageCategory.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/GachaTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Buttons/PackageButtons.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserDataManager.h"
#include "Platform/Local/LocalServices.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Starter = int(ButtonType::Starter);
constexpr int CollectorGroup = 16001;
constexpr int ChoiceGroup = 16002;

struct ShopTest : test::PlayTest {
    ShopTest()
    {
        Start();
        Run("stage 102");
    }

    static PopupManager& popups() { return *PopupManager::Instance(); }
    static UserShopData& shop() { return user().userShopData; }
    static int Gems() { return user().GetGoods(GoodsType::Dia).ToInt(); }

    static int Held(int item)
    {
        const auto isIt = [&](const auto& owned) { return owned.second.costumeIndex == item; };
        return user().GetGoods(item).ToInt() + user().GetItem(item) +
               int(std::ranges::count_if(Wardrobe::Record().costumeInventoryData, isIt));
    }

    // Every item of the package must come exactly once, and every buff must run.
    static void ExpectGrants(int package, const std::function<void()>& take)
    {
        std::map<int, int> expected;
        for (const PackageTableData& row : Packages::Contents(package)) {
            expected[row.ItemId] = Held(row.ItemId) + row.ItemValue;
        }
        take();
        for (const PackageTableData& row : Packages::Contents(package)) {
            if (row.ItemType == PackageItemType::Item) {
                EXPECT_EQ(Held(row.ItemId), expected[row.ItemId]) << row.ItemId;
            } else if (row.ItemType == PackageItemType::Buff) {
                EXPECT_GE(user().GetBuff(row.ItemId), row.ItemValue) << row.ItemId;
            }
        }
    }

    void Open(const std::string& popup)
    {
        Run("open " + popup);
        Run("wait 0.5");
    }

    void OpenGems()
    {
        popups().ShowGemShop();
        Run("wait 0.5");
    }

    void Back()
    {
        Run("back");
        Run("wait 0.5");
    }

    void StartOffer(int group)
    {
        ASSERT_TRUE(shop().RunGroupTiming({.Group = group}, false));
        Run("wait 0.5");
    }
};

TEST_F(ShopTest, DailyLimitsHoldAcrossARestartAndRenewNextDay)
{
    const int before = Gems();
    const auto takeBoth = [&] {
        OpenGems();
        DoubleTap("Item11013/Buy");
        DoubleTap("Item11031/Buy");
        Back();
    };
    takeBoth();
    EXPECT_EQ(Gems(), before + 115);

    Start();
    takeBoth();
    EXPECT_EQ(Gems(), before + 115);

    Run("away 86400");
    Start();
    while (popups().IsPopup()) {
        popups().CurrentPopups().back()->ClosePopup();
    }
    takeBoth();
    EXPECT_EQ(Gems(), before + 230);
}

// A day that has begun never begins again. The clock set back a day and forward again, or ahead a day, back, and on
// to the small hours of that day, gives the daily gift, the draw box's draws and the roulette's free spin once a day.
TEST_F(ShopTest, TheClockGoingBackAndForwardGivesTheDaysRowsOnceADay)
{
    const ShopTableData& box = GetTable<ShopTable>().GetData(11001);
    // The gift's gems, and whether the box's draws and the free spin were there again; each is used up.
    const auto takeTheDays = [&] {
        const int before = Gems();
        OpenGems();
        DoubleTap("Item11031/Buy");
        Back();
        const bool draws = shop().GetDailyPurchasd(box.Index) == 0;
        shop().AddPurchaseHistory(box, int(box.LimitedCount));
        Run("open PopupRoulette");
        Run("wait 0.5");
        const bool spin = user().userOtherData.usedFreeRouletteCount == 0;
        user().userOtherData.OnUseDailyRoulette();
        Back();
        return std::tuple(Gems() - before, draws, spin);
    };
    const auto given = std::tuple(5, true, true);
    const auto none = std::tuple(0, false, false);
    EXPECT_EQ(takeTheDays(), given);

    const std::tuple<std::vector<int>, std::tuple<int, bool, bool>> steps[] = {
        {{-86400, 86400}, none},   // A day back and forward again.
        {{86400}, given},          // The next day.
        {{-86400}, none},          // Back to the day before,
        {{12 * 3600 + 180}, none}, // and on to the small hours of the day that had begun.
        {{30 * 3600}, given},      // The morning after.
    };
    for (const auto& [shifts, taken] : steps) {
        for (const int seconds : shifts) {
            Run(fmt::format("away {}", seconds));
            while (popups().IsPopup()) {
                popups().CurrentPopups().back()->ClosePopup();
            }
        }
        EXPECT_EQ(takeTheDays(), taken) << TimeHelper::GetCurrentDateTime().ToString();
    }
}

TEST_F(ShopTest, AShortageLeadsToTheGemsFromAnywhereInTheList)
{
    user().SetGoods(GoodsType::Dia, 0);
    Tap("Bar/Shop");
    PopupShop& screen = *popups().popupShop;
    screen.shopScrollRect->Reveal(*screen.node().Find("Item11003")->Get<Rect>());
    Tap("Item11003/Buy");
    Tap("DrawOne");
    Tap("GetMore");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop"));
    EXPECT_NEAR(screen.shopCategoryElements[PopupShop::GemLocation].shopElementTr->ScreenBox().min.y,
                screen.shopScrollRect->rect().ScreenBox().min.y, 1);

    Tap("Item11012/Buy");
    screen.SetScrollPosition(2);
    Tap("Item11021/Buy");
    EXPECT_EQ(Gems(), 30);
    Tap("Item11023/Buy");
    EXPECT_EQ(Gems(), 30);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop", "PopupLackItem"));
}

TEST_F(ShopTest, TheCarouselShowsUnlockedPackagesAndKeepsTurning)
{
    user().SetButtonShowState(ButtonType::RemoveInterstitialAD, ShowButtonState::Locked);
    Tap("Bar/Shop");
    ShopPackageCategory& carousel = *popups().popupShop->shopCategoryPackage;
    const int pages = carousel.PageCount();
    EXPECT_FALSE(Shows("Day Off"));

    Run("drag 150 450 600 450 0.1");
    Tap("ItemsTab"); // In the middle of the turn over the end.
    Run("drag 150 450 600 450 0.1");
    Run("wait 0.5");
    EXPECT_EQ(carousel.CurrentPackageOrder(), pages - 1);
    Run("wait 3.2");
    ASSERT_EQ(carousel.CurrentPackageOrder(), 0);

    Tap("Carousel/Window");
    ExpectGrants(GetTable<ShopTable>().GetData(Starter).ItemId, [&] { DoubleTap("Purchase"); });
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupShop", "PopupGetItem"));
    EXPECT_EQ(carousel.PageCount(), pages - 1);
    EXPECT_TRUE(StepUntil([&] { return carousel.CurrentPackageOrder() == 1; }, 4));
}

TEST_F(ShopTest, EveryPackageIsBoughtOnceFromItsHudButton)
{
    for (const auto& [button, row] : {std::pair{"Turtle", 10004},
                                      {"Shark", 10002},
                                      {"Promotion", 10020},
                                      {"RemoveAD_Thema_1", 10006},
                                      {"RemoveAD", 10005},
                                      {"RemoveInterstitialAD", 10001}}) {
        SCOPED_TRACE(button);
        Tap(button);
        ExpectGrants(GetTable<ShopTable>().GetData(row).ItemId, [&] { DoubleTap("Purchase"); });
        Back();
        EXPECT_THROW(Tap(button), drive::CommandError);
    }

    bool isPaid = false;
    TEMP_AD::ShowRewardAD(RecordBuffType::roulette, RecordBuffType_Kenro::roulette, [&] { isPaid = true; });
    EXPECT_TRUE(isPaid);
}

TEST_F(ShopTest, APassStopsInterstitialsInItsThemeAndTheDayOffForGood)
{
    const auto buy = [&](const std::string& button) {
        Tap(button);
        Tap("Purchase");
        Back();
    };
    // Waits out one cool-down, and closes the advertisement if one comes.
    const auto isInterrupted = [&] {
        popups().CloseAllPopup();
        TEMP_AD::RunInterstitialADProcess();
        if (!StepUntil([] { return LocalServices::Get().adScreen.Playing(); }, 15)) {
            return false;
        }
        driver().Step();
        Tap("Advertisement/Close");
        Run("wait 2");
        return true;
    };
    options.settingsFile = test::Folder() / "settings.toml";
    std::ofstream(options.settingsFile) << "device.region = 'US'\n[remote]\n"
                                           "AD_Interstitial_CoolTime = '{\"cooltime\": {}}'\n"
                                           "AD_Interstitial_CoolTime_Default = 10";
    Start();
    ASSERT_TRUE(isInterrupted());

    buy("RemoveAD_Thema_1");
    EXPECT_FALSE(isInterrupted());
    Run("stage 103");
    EXPECT_FALSE(isInterrupted());
    Run("stage 201");
    ASSERT_TRUE(isInterrupted());

    buy("RemoveInterstitialAD");
    EXPECT_FALSE(isInterrupted());
    Run("stage 301");
    Start();
    EXPECT_FALSE(isInterrupted());
}

TEST_F(ShopTest, TheMembershipPaysOnceADay)
{
    const int before = Gems();
    Tap("Bar/Shop");
    Tap("Join");
    DoubleTap("Purchase");
    EXPECT_EQ(Gems(), before);

    Tap("Membership/Claim");
    Back();
    Tap("Membership/Claim");
    EXPECT_EQ(Gems(), before + 30);

    TimeHelper::SetTestTime(TimeHelper::GetCurrentDateTime().AddDays(1));
    Tap("Membership/Claim");
    EXPECT_EQ(Gems(), before + 60);
}

TEST_F(ShopTest, StepsUnlockInTurnAndAnAdvertisementOutlivesThePopup)
{
    Tap("StepPackage/Steps");
    Tap("Step2/Take");
    EXPECT_FALSE(TEMP_AD::IsPlaying());
    ExpectGrants(7101, [&] { DoubleTap("Step1/Take"); });

    Tap("Step2/Take");
    ASSERT_TRUE(TEMP_AD::IsPlaying());
    popups().CurrentPopups().back()->ClosePopup();
    Run("wait 6");
    EXPECT_TRUE(shop().GetIsStepPackagePurchased(17002));

    Tap("StepPackage/Steps");
    ExpectGrants(7103, [&] { DoubleTap("Step3/Take"); });
    Tap("Step3/Info");
    EXPECT_TRUE(Shows("stays on duty"));
}

TEST_F(ShopTest, TimedOffersEndWhenTakenOrOutOfTime)
{
    StartOffer(CollectorGroup);
    ExpectGrants(7201, [&] { DoubleTap("Package1/Purchase"); });
    Back();
    StartOffer(ChoiceGroup);
    Back();

    // Two offers fold out of one button. Of a choice, no second package can be had as the popup closes.
    Tap("TimedOffers");
    driver().Tap(UIManager::Instance()->timePackageArea->Children().back()->Get<Rect>()->ScreenBox().Centre());
    Run("wait 0.5");
    const Ref<Button> other = popups().CurrentPopups().back()->node().Find("Package2")->Find("Purchase")->Get<Button>();
    ExpectGrants(7211, [&] {
        Run("tap Package1/Purchase");
        other->onClick();
    });
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Tap("TimedOffers");
    Run("wait 3602");
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("PopupTimingPackage")));
    EXPECT_THAT(shop().userTimingPackageRemainTimeData, IsEmpty());
    EXPECT_FALSE(UIManager::Instance()->timePackageButton->node().IsActive());
}

// The last second stays on the button, as "0:00", until the next tick ends the offer.
TEST_F(ShopTest, ATimedOfferShowsItsLastSecondUntilItEnds)
{
    StartOffer(CollectorGroup);
    const TimePackageButton& button = *UIManager::Instance()->timePackageButton;
    ASSERT_TRUE(StepUntil([&] { return button.remainTimeText->text() == "0:00"; }, 3601));
    EXPECT_TRUE(button.reaminTimeArea->IsActive());
    Run("wait 0.9");
    EXPECT_TRUE(button.node().IsActive());
    Run("wait 0.2");
    EXPECT_FALSE(button.node().IsActive());
}

// The countdown is the offer's end against the clock: game time that stands still (as during an advertisement) does
// not hold it up, an offer that ended while the clock moved on does not open, and one that ended while the game was
// away is over as it comes back and leaves the save, so that no clock set back can show it again.
TEST_F(ShopTest, ATimedOfferEndsByTheClockNotBySecondsOfPlay)
{
    StartOffer(CollectorGroup);
    Back();
    const TimePackageButton& button = *UIManager::Instance()->timePackageButton;
    Clock& clock = driver().engine().clock();
    clock.timeScale = 0;
    Run("wait 600");
    clock.timeScale = 1;
    EXPECT_THAT(button.remainTimeText->text(), testing::StartsWith("49:5"));

    clock.SetCalendar(clock.LocalNow() + std::chrono::hours(2)); // Nothing has counted since.
    button.button->onClick();
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(shop().userTimingPackageRemainTimeData, IsEmpty());

    StartOffer(CollectorGroup);
    Back();
    Run("away 7200");
    EXPECT_THAT(shop().userTimingPackageRemainTimeData, IsEmpty());
    EXPECT_FALSE(button.node().IsActive());
    Launch();
    options.calendarStart = *options.calendarStart - std::chrono::days(1);
    Start();
    EXPECT_THAT(shop().userTimingPackageRemainTimeData, IsEmpty());
}

// A clock set back while the game is away: as at a start, an offer that would begin later than now begins now, and
// nothing shows more than its length, neither the button, the record nor the popup left open; it ends one length on.
TEST_F(ShopTest, AClockSetBackDuringAPauseLengthensNoOffer)
{
    StartOffer(CollectorGroup);
    Back();
    Run("wait 601");
    Tap("TimedOffers");
    Run("wait 0.5");
    Run("away -86400");
    Run("wait 1.1");
    const TimePackageButton& button = *UIManager::Instance()->timePackageButton;
    const int length = GetTable<GroupTable>().GetData(CollectorGroup).LimitedDuration;
    // It has what it had left when the clock went back, and keeps it while the clock is behind where it had got to.
    const auto left = [&] { return shop().GetRunningOffers(); };
    ASSERT_THAT(left(),
                ElementsAre(testing::Field(&RunningOffer::remainSeconds,
                                           testing::AllOf(testing::Le(length - 601), testing::Ge(length - 603)))));
    EXPECT_THAT(button.remainTimeText->text(), testing::StartsWith("49:5"));
    const auto* popup = dynamic_cast<const PopupTimingPackage*>(&*popups().CurrentPopups().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(popup->remainTimeText->text(), testing::StartsWith("49m"));
    Run("wait 600");
    EXPECT_THAT(button.remainTimeText->text(), testing::StartsWith("49:5"));

    Run("away 86400");
    Run(fmt::format("wait {}", length - 601 + 2));
    EXPECT_THAT(shop().userTimingPackageRemainTimeData, IsEmpty());
    EXPECT_FALSE(button.node().IsActive());
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("PopupTimingPackage")));
}

// An offer handed over in its last second ends at the next tick, whatever the button showed before.
TEST_F(ShopTest, AnOfferHandedOverWithNoTimeLeftEndsAtTheNextTick)
{
    StartOffer(CollectorGroup);
    Back();
    StartOffer(ChoiceGroup);
    Back();
    const TimePackageButton& button = *UIManager::Instance()->timePackageButton;
    const RunningOffer lastSecond[] = {{ChoiceGroup, 0}};
    UIManager::Instance()->SetTimingPackageDatas(lastSecond, -1);
    EXPECT_FALSE(button.reaminTimeArea->IsActive());

    Run("wait 1.1");
    EXPECT_THAT(shop().GetRunningOffers(), ElementsAre(testing::Field(&RunningOffer::group, CollectorGroup)));
    EXPECT_TRUE(button.reaminTimeArea->IsActive());
}

// A sticker shows its row's words as they are written, the money offer's times keep their short units, and the steps
// their numbers and "FREE", in every language.
TEST_F(ShopTest, StickersAndTimesKeepTheirWordsInEveryLanguage)
{
    Run("language _String_Ja");
    Run("open PopupTimingPackage");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("1 of 3"));
    Back();
    Run("open PopupMoneyShop");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("10m"));
    EXPECT_FALSE(Shows("10分"));
    Back();
    Tap("StepPackage/Steps");
    EXPECT_TRUE(Shows("No. 1"));
    EXPECT_TRUE(Shows("FREE"));
}

TEST_F(ShopTest, ASpinPaysThePlaceUnderThePointerAndCannotBeInterrupted)
{
    user().AddItems(GameConfig::RemoveRewardADIndex, 1);
    Tap("Right/Roulette");
    PopupRoulette& screen = *popups().popupRoulette;
    screen.test_resultFixToggle->SetOn(true);
    for (const int place : {1, 5}) {
        const int before = Gems();
        screen.test_dropDown->SetValue(place);
        DoubleTap("Spin");
        Back();
        EXPECT_EQ(Gems(), before);
        // The wheel lands with the prize under the pointer, and then turns back for the next spin.
        Run("wait 0.5");
        float landing = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (screen.rouletteAxis->LocalRotation() == 0) {
                return true;
            }
            landing = screen.rouletteAxis->LocalRotation();
            return false;
        }));
        const float placeDegrees = 360.f / float(screen.rouletteItemList.size());
        EXPECT_EQ(std::lround(std::fmod(landing + 3600, 360) / placeDegrees), place);
        EXPECT_EQ(screen.rouletteItemList[size_t(place)].itemAmount->text(), fmt::format("x{}", Gems() - before));
        Run("wait 0.5");
        Tap("Result");
    }

    Tap("Spin"); // It is cooling down.
    EXPECT_EQ(user().userOtherData.usedADRouletteCount, 1);
    Run("wait 301");
    const int before = Gems();
    Tap("Spin");
    Start(); // In the middle of the turn.
    EXPECT_EQ(Gems(), before + 30);
}

// A game killed while the wheel turns keeps the spin with its prize, or neither: the flush that the spin asks for waits
// for the wheel to land, and going to the background pays the prize at once.
TEST_F(ShopTest, AKilledSpinIsOnTheDiskWithItsPrizeOrNotAtAll)
{
    constexpr size_t Place = 1;
    const struct {
        const char* ending; // Half a second into the turn.
        bool isKept;
    } endings[] = {{"away 1", true}, {"wait 3", false}, {"wait 4", true}};
    for (const auto& [ending, isKept] : endings) {
        Start();
        user().userOtherData.ResetRouletteUseCount();
        UserDataManager::RequestSave(SavePriority::Force);
        const int before = Gems();
        Tap("Right/Roulette");
        PopupRoulette& screen = *popups().popupRoulette;
        const RouletteTableData prize = GetTable<RouletteTable>().GetWheel(int(screen.rouletteItemList.size()))[Place];
        ASSERT_EQ(prize.ItemIndex, int(GoodsType::Dia));
        screen.test_resultFixToggle->SetOn(true);
        screen.test_dropDown->SetValue(int(Place));
        Tap("Spin");
        Run(ending);
        if (!isKept) {
            EXPECT_EQ(Gems(), before) << "the prize shows before the wheel lands";
        }
        Kill();
        Start();
        EXPECT_EQ(user().userOtherData.usedFreeRouletteCount, isKept ? 1 : 0) << ending;
        EXPECT_EQ(Gems(), before + (isKept ? prize.ItemAmount : 0)) << ending;
    }
}

// Every kind of offer sold for real money is on the disk as the purchase completes, with all that it gives and all that
// it changes, so that a game killed a second later has it at the next start.
TEST_F(ShopTest, APurchaseKilledASecondAfterItCompletesIsKept)
{
    // Whether the row is bought, and what the player holds of each item of the package.
    const auto holds = [](int row, int package) {
        std::vector<int64_t> held{shop().IsPurchased(row)};
        for (const PackageTableData& item : Packages::Contents(package)) {
            held.push_back(Held(item.ItemId));
        }
        return held;
    };
    const auto noSetUp = [] {};
    const struct {
        const char* kind;
        std::function<void()> setUp;
        std::function<void()> buy;
        std::function<std::vector<int64_t>()> gives;
    } purchases[] = {
        {"the starter pack", noSetUp,
         [&] {
             Tap("Top/Left/Starter");
             Tap("Purchase");
         },
         [&] { return holds(Starter, 7001); }},
        {"another package", noSetUp,
         [&] {
             Tap("Turtle");
             Tap("Purchase");
         },
         [&] { return holds(10004, 7003); }},
        {"the membership", noSetUp,
         [&] {
             Tap("Bar/Shop");
             Tap("Join");
             Tap("Purchase");
         },
         [] { return std::vector<int64_t>{shop().IsPurchased(15001), user().userOtherData.isMembershipPurchased}; }},
        {"a pack of gems", noSetUp,
         [&] {
             OpenGems();
             Tap("Item11013/Buy");
         },
         [] { return std::vector<int64_t>{Gems(), shop().GetDailyPurchasd(11013)}; }},
        {"a step of a step package",
         [] {
             for (const int step : {17001, 17002}) {
                 StepPackageElement::GiveElementReward(GetTable<StepPackageElementTable>().GetData(step), {});
             }
         },
         [&] {
             Tap("StepPackage/Steps");
             Tap("Step3/Take");
         },
         [&] {
             std::vector<int64_t> held = holds(17003, 7103);
             held.push_back(shop().GetIsStepPackagePurchased(17003));
             return held;
         }},
        {"a timed package", [&] { StartOffer(ChoiceGroup); }, [&] { Tap("Package1/Purchase"); },
         [&] {
             std::vector<int64_t> held = holds(16201, 7211);
             held.push_back(int64_t(shop().GetRunningOffers().size()));
             held.push_back(std::ranges::count(shop().userCurrentStageGroupData, 16201));
             return held;
         }},
        {"the piggy bank", [] { user().userOtherData.piggyBankCount = int(UserOtherData::GetMaxPiggyBankAmount()); },
         [&] {
             Open("PopupMeowBank");
             Tap("Buy");
         },
         [] {
             return std::vector<int64_t>{shop().IsPurchased(14001), user().userOtherData.piggyBankCount,
                                         Held(int(GameConfig::Const_Cat_Bank_Reward_Item()))};
         }},
    };
    for (const auto& [kind, setUp, buy, gives] : purchases) {
        SCOPED_TRACE(kind);
        Start();
        setUp();
        UserDataManager::RequestSave(SavePriority::Force);
        const std::vector<int64_t> before = gives();
        buy();
        const std::vector<int64_t> bought = gives();
        ASSERT_NE(bought, before) << "nothing was bought";
        Run("wait 1");
        Kill();
        Start();
        EXPECT_EQ(gives(), bought);
    }
}

// The cool-down of the advertisements starts with the spin that begins it, and counts while the wheel still turns.
TEST_F(ShopTest, TheCoolDownShowsFromTheStartOfTheSpin)
{
    user().AddItems(GameConfig::RemoveRewardADIndex, 1);
    Tap("Right/Roulette");
    const PopupRoulette& screen = *popups().popupRoulette;
    Tap("Spin"); // The free spin.
    Run("wait 5");
    Tap("Result");
    EXPECT_FALSE(screen.timerbubbleObj->IsActive()) << "the first spin for an advertisement waits for nothing";

    Tap("Spin");
    EXPECT_NE(screen.rouletteAxis->LocalRotation(), 0) << "still turning";
    EXPECT_TRUE(screen.timerbubbleObj->IsActive());
    const int whole = int(GameConfig::Time_Roulette_Cooltime() + GameConfig::Time_Roulette_SpinDuration());
    EXPECT_EQ(screen.timerCountbubbleText->text(), GameUtil::ConvertTimeToUnit(whole + 1, true, 2));
}

// The cool-down between spins for advertisements counts from the last spin by the clock while the roulette stays
// open: an absence counts as soon as the game is back, game time standing still holds nothing back, and a clock set
// back counts it from then, never more than its length.
TEST_F(ShopTest, TheCoolDownCountsAnAbsenceAndStilledTimeWhileTheRouletteIsOpen)
{
    user().AddItems(GameConfig::RemoveRewardADIndex, 1);
    Tap("Right/Roulette");
    const PopupRoulette& screen = *popups().popupRoulette;
    for (int spin = 0; spin < 2; ++spin) {
        Tap("Spin");
        Run("wait 5");
        Tap("Result");
    }
    const auto shows = [&] { return screen.timerCountbubbleText->text(); };
    const double whole = GameConfig::Time_Roulette_Cooltime() + GameConfig::Time_Roulette_SpinDuration();
    const auto leftByTheClock = [&] {
        const UserOtherData& record = user().userOtherData;
        const double since = TimeSpan(TimeHelper::GetUniversalTime() - record.lastDailyRouletteTime).TotalSeconds();
        return GameUtil::ConvertTimeToUnit(int(whole - std::floor(since)) + 1, true, 2);
    };
    ASSERT_TRUE(screen.timerbubbleObj->IsActive());
    ExpectCountsByTheClock(shows, leftByTheClock);

    // A clock set back holds the wait where it had got to, and leaves the last spin where it was.
    const int64_t lastSpin = user().userOtherData.lastDailyRouletteTime;
    const std::string before = leftByTheClock();
    Run("away -3600");
    Run("wait 2");
    EXPECT_EQ(shows(), before);
    EXPECT_EQ(user().userOtherData.lastDailyRouletteTime, lastSpin);

    Run("away 3600");
    Run(fmt::format("wait {}", whole + 0.5));
    EXPECT_FALSE(screen.timerbubbleObj->IsActive());
    Tap("Spin");
    EXPECT_EQ(user().userOtherData.usedADRouletteCount, 2);
}

// A store offer whose item is a draw box is granted at the tap, and its toast names the box as the draws do, in the
// player's language.
TEST_F(ShopTest, AStoreOfferOfADrawBoxIsGrantedAndNamedByItsItem)
{
    const std::tuple<int, int, const char*> cases[] = {
        {11011, 5002, "_String_En"}, {11012, 5003, "_String_DE"}, {11013, 5004, "_String_ru"}};
    std::vector<ShopTableData> rows(GetTable<ShopTable>().DataList().begin(), GetTable<ShopTable>().DataList().end());
    for (ShopTableData& row : rows) {
        for (const auto& [offer, box, language] : cases) {
            if (row.Index == offer) {
                row.ItemId = box;
                row.ItemValue = 1;
            }
        }
    }
    test::SetRows<ShopTable>(std::move(rows));

    for (const auto& [offer, box, language] : cases) {
        Run(fmt::format("language {}", language));
        OpenGems();
        Tap(fmt::format("Item{}/Buy", offer));
        const std::string name = GameUtil::GetDes(GetTable<GachaTable>().GetData(box).Name);
        EXPECT_TRUE(Shows(name + " x1")) << language;
        EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("PopupGachaSelect")));
        ASSERT_TRUE(StepUntil([] {
            popups().CloseAllPopup();
            return !popups().IsPopup();
        }));
    }
}

TEST_F(ShopTest, StartPopupsLeaveAPlaceForTheOfflineEarnings)
{
    popups().ShowStartPopups(false, true, false, true);
    Run("wait 0.5");
    Back();
    EXPECT_THAT(OpenPopups(), IsEmpty());

    popups().ShowStartPopups(false, false, false, true);
    Run("wait 0.5");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupRoulette"));
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupPackage"));
}

} // namespace

} // namespace fizz
