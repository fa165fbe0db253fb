/*
 * Follows each offer from its first appearance to its payment. SetUp gives every test the same
 * start, with a VIP already parked. Payouts crosses three sources of money with seven
 * interruptions: Earn returns in the step in which the reward is earned, the test interrupts at
 * once, and the money is compared with the sum from before. The remaining tests follow the timing,
 * buffs and texts of single offers and end with a change of stage while everything is busy.
 */
#include "Game/Table/Offers.h"

#include "Engine/Base/Random.h"
#include "Engine/Widgets/Label.h"
#include "Game/Character/Player.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/CameraManager.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityATM.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Vip/FacilityVIPCustomer.h"
#include "Game/InGame/Vip/VipOrder.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/AllTables.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/ADMain.h"
#include "Game/UI/Buttons/BonusMoneyButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

// The VIP, the ATM, the boosts and the bonus money, on a second stage that is all bought and has no customers.
namespace fizz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public test::PlayTest {
protected:
    void SetUp() override
    {
        Start();
        // Without customers no sale brings in money during the waits, so sums can be compared
        // exactly. Rows and settings are replaced before the stage is built.
        test::SetRows<CustomerTable>({});
        test::SetSettings({{"Time_VIP_Customer_InitAppearTime", 1}, {"Bonus_Money_Mission_Hold_Time", 1}});
        Run("stage 102");
        for (int level = 1; level < std::ssize(stage().facilitys); ++level) {
            stage().SetPurchasedObject(level, true, false, false);
        }
        CameraManager::Instance()->KillCameraEvent();
        ASSERT_TRUE(StepUntil([] { return vip().IsParked(); }));
    }

    // These helpers look their object up at each call, because a restart or a change of stage
    // replaces it. A reference kept across one would point to the old game.
    static StageObject& stage() { return *game().currentStage; }
    static UserStageData& record() { return user().userStageData; }
    static UIManager& hud() { return *UIManager::Instance(); }
    static FacilityVIPCustomer& vip() { return *FacilityVIPCustomer::Current(); }
    static FacilityATM& atm() { return *stage().GetPurchasedFacilitys<FacilityATM>(FacilityType::ATM).at(0); }
    static BigInt Money() { return user().GetGoods(GoodsType::Money); }

    static IdMap<int> Order()
    {
        IdMap<int> order;
        for (const auto& [product, line] : record().GetVIPCustomerData()) {
            // Takes what was ordered, not what is still missing, so the result stays the same
            // while products are delivered.
            order[product] = line.wanted;
        }
        return order;
    }

    // Returns in the step in which the advertisement ends. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void WatchAd()
    {
        ASSERT_TRUE(StepUntil(TEMP_AD::IsPlaying, 3));
        ASSERT_TRUE(StepUntil([] { return !TEMP_AD::IsPlaying(); }));
    }
};

enum class Source { Vip, Atm, BonusMoney };
// Going to the background writes the save while the reward may still be on its way; so does a copy for the cloud.
enum class Interruption { None, StageChange, Quit, CloudLoad, CloudCopy, Background, BackgroundAndKill };

class Payouts : public Offers, public testing::WithParamInterface<std::tuple<Source, Interruption>> {
protected:
    // Returns in the very step in which the reward has been earned, with its amount.
    BigInt Earn(Source source)
    {
        BigInt amount;
        if (source == Source::Vip) {
            amount = VipReward(Order(), false);
            // Leaves nothing to be delivered, which makes the order complete, so that Collect can
            // be tapped.
            vip().ClearProduct();
            Tap("Bar/Vip");
            Run("tap Collect");
        } else if (source == Source::Atm) {
            atm().SetATM(true);
            amount = atm().Reward();
            Run("wait 0.5");
            Run("tap AtmOffer");
            WatchAd();
        } else {
            amount = stage().GetTimeRevenue(120);
            hud().StartBonusMoney();
            Run("wait 2");
            Run("tap Bonus");
            WatchAd();
            // Ends the offer, so that it does not come back during the waits of the test.
            hud().StopBonusMoney();
        }
        return amount;
    }
};

TEST_P(Payouts, ArePaidExactlyOnce)
{
    const auto [source, interruption] = GetParam();
    // Signs in beforehand, because the copy must be made right after the reward is earned. Signing
    // in at that point would give the money time to arrive.
    if (interruption == Interruption::CloudCopy) {
        SignIn();
    }
    const BigInt before = Money();
    const BigInt amount = Earn(source);
    // With an amount of 0 the checks below would pass without any payment.
    ASSERT_GT(amount, 0);

    switch (interruption) {
    case Interruption::None:
        // Long enough for the reward to arrive, and for a second payment to show up if there were
        // one.
        Run("wait 10");
        EXPECT_EQ(Money(), before + amount);
        EXPECT_EQ(record().vipCustomerIncome, source == Source::Vip ? amount : 0);
        break;
    case Interruption::Quit:
        Start();
        Run("wait 6");
        EXPECT_EQ(Money(), before + amount);
        // A VIP who has been paid is gone after the restart. With the other two sources he is
        // still parked.
        EXPECT_EQ(vip().IsParked(), source != Source::Vip);
        break;
    case Interruption::StageChange: {
        BigInt atSwitch;
        // Reads the money in the callback, since the new stage begins with a sum of its own. The
        // reward must be in by then, and nothing may follow it into the new stage.
        game().stageSwitchCallBack.Connect(&game(), [&] { atSwitch = Money(); });
        Run("stage 102");
        EXPECT_EQ(atSwitch, before + amount);
        const BigInt startingMoney = Money();
        Run("wait 10");
        EXPECT_EQ(Money(), startingMoney);
        break;
    }
    case Interruption::CloudLoad:
        // The 7 plays the part of the money in a loaded copy. The reward was earned in the game
        // that the load replaced, so it must be dropped.
        user().SetGoods(GoodsType::Money, 7);
        game().cloudLoadCallBack();
        Run("wait 10");
        EXPECT_EQ(Money(), 7);
        break;
    case Interruption::CloudCopy:
        SaveToCloud();
        // The copy must already hold the reward, and the running game must still be paid it just
        // once.
        EXPECT_EQ(CloudCopy()["_userGoodsData"][std::to_string(int(GoodsType::Money))].AsBigInt(), before + amount);
        Run("wait 10");
        EXPECT_EQ(Money(), before + amount);
        break;
    case Interruption::Background:
        Run("away 1");
        Run("wait 10");
        EXPECT_EQ(Money(), before + amount);
        break;
    case Interruption::BackgroundAndKill:
        Run("away 1");
        // Nothing can be saved after this, so the reward has to be in the save written on going to
        // the background.
        Kill();
        Start();
        Run("wait 6");
        EXPECT_EQ(Money(), before + amount);
        EXPECT_EQ(vip().IsParked(), source != Source::Vip);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Payouts,
                         testing::Combine(testing::Values(Source::Vip, Source::Atm, Source::BonusMoney),
                                          testing::Values(Interruption::None, Interruption::StageChange,
                                                          Interruption::Quit, Interruption::CloudLoad,
                                                          Interruption::CloudCopy, Interruption::Background,
                                                          Interruption::BackgroundAndKill)));

TEST_F(Offers, AnOrderHoldsTheDearestProductAndStaysWithinItsLimit)
{
    test::SetSettings({{"Const_VIP_Customer_ProductType_Min", 1},
                       {"Const_VIP_Customer_ProductType_Max", 3},
                       {"Const_VIP_Customer_ProductList_Max", 5}});
    Random random(1);
    for (int draw = 0; draw < 200; ++draw) {
        // The list names 9 twice, so the draw has to cope with a repeated product. The first line
        // must be 9, the front of the list. The fixed seed gives the same 200 draws in every run.
        const IdMap<int> order = DrawVipOrder(std::array{9, 9, 7, 5, 3}, random);
        int sum = 0;
        for (const auto& [product, count] : order) {
            EXPECT_TRUE(count >= 1 && count <= 3);
            sum += count;
        }
        EXPECT_EQ(order.begin()->first, 9);
        EXPECT_LE(sum, 5);
    }
}

TEST_F(Offers, AnOrderIsFilledByHandFromStockAndForGemsAndAnAdvertisementRaisesItsReward)
{
    const IdMap<int> order = Order();
    const auto [product, wanted] = *order.begin();
    ProductStacker& carried = *game().player->productStacker;
    carried.Push(&Product::Make(product, carried.node()));
    // Standing on the trigger hands over the one carried product, so one less than the wanted
    // number remains.
    game().player->SetPosition(vip().productTrigger->node().Position());
    ASSERT_TRUE(StepUntil([&] { return vip().RemainProduct(product) == wanted - 1; }, 2));

    auto& shelf = dynamic_cast<FacilityDisplay&>(*stage().unlockFacilityDic.at({product, FacilityType::Display}));
    // The shelf gets the full wanted number, but the order lacks one less, so a single product
    // stays behind. Without gems the first attempt to fill by gems only opens the popup for
    // lacking goods.
    shelf.SetProductCount(wanted);
    Tap("Bar/Vip");
    Tap("FillForGems");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupVIPCustomer", "PopupLackItem"));
    Run("back");
    Run("wait 0.5");
    Tap("FillFromStock");
    EXPECT_EQ(vip().RemainProduct(product), 0);
    EXPECT_EQ(shelf.productStacker->CurrentProductCount(), 1);

    user().SetGoods(GoodsType::Dia, 6);
    Tap("FillForGems");
    // Filling the rest costs 5 of the 6 gems.
    EXPECT_EQ(user().GetGoods(GoodsType::Dia), 1);

    test::SetSettings({{"Const_VIP_Reward_Basic_Bonus", 10}, {"Const_VIP_Reward_AD_Bonus", 50}});
    user().AddBoostBuff(BuffType::VIPCustomerReward, 20);
    // The bonuses are added, not multiplied: 100 + 10 + 50 + 20 = 180 percent, so an order worth
    // 200 pays 360. Multiplying them would give 198 percent.
    const BigInt expected = Money() + VipOrderValue(order) * 180 / 100;
    Run("tap CollectMore");
    WatchAd();
    Run("wait 8");
    EXPECT_EQ(Money(), expected);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(Offers, AnOrderSurvivesARestartAndACompleteOneWaitsForEver)
{
    const IdMap<int> order = Order();
    const auto [product, wanted] = *order.begin();
    vip().AddProduct(product);
    Run("wait 20");
    const int time = record().vipDuration;

    Start();
    ASSERT_TRUE(StepUntil([] { return vip().IsParked(); }, 3));
    EXPECT_EQ(Order(), order);
    EXPECT_EQ(vip().RemainProduct(product), wanted - 1);
    EXPECT_NEAR(record().vipDuration, time, 3);

    vip().ClearProduct();
    // With no time left, a complete order must still keep the VIP. The 70 seconds are longer than
    // the 62 in which the next test sees an incomplete order run out.
    record().SetVIPDuration(0);
    Start();
    Run("wait 70");
    EXPECT_TRUE(vip().IsOrderComplete());
    EXPECT_EQ(Order(), order);
}

TEST_F(Offers, AVipWhoseTimeIsUpLeavesUnpaidAndLateAnswersDoNothing)
{
    const BigInt before = Money();
    ASSERT_TRUE(StepUntil([] { return !vip().IsParked(); }, 62));
    // These three calls come after the VIP has left, like answers that arrive late: they complete
    // the order, add time and pay. The duration must stay 0 and the money unchanged.
    vip().ClearProduct();
    vip().AddVIPDuration(60);
    vip().ExitProcess(true, true);
    EXPECT_EQ(record().vipDuration, 0);

    Run("wait 115");
    EXPECT_FALSE(vip().IsParked());
    // Together with the wait above, the next VIP comes between 115 and 127 seconds later.
    EXPECT_TRUE(StepUntil([] { return vip().IsParked(); }, 12));
    EXPECT_EQ(record().visitVipCustomer, 1);
    EXPECT_EQ(Money(), before);
}

TEST_F(Offers, TheBotServesAVip)
{
    Run("play 240");
    EXPECT_GT(record().vipCustomerIncome, 0);
}

TEST_F(Offers, TheAtmFollowsItsTimesAndItsBuffAndASkippedAdvertisementPaysNothing)
{
    const ADTableData row = GetTable<ADTable>().GetData(AdRow::Atm);
    ASSERT_TRUE(StepUntil([] { return atm().IsOpen(); }, row.FirstAppearTime));
    user().AddBoostBuff(BuffType::ATMReward, 50);
    // A buff of 50 percent makes the reward 3/2 of the plain revenue.
    EXPECT_EQ(atm().Reward(), stage().GetTimeRevenue(row.RewardValue1) * 3 / 2);

    const BigInt before = Money();
    game().player->SetPosition(atm().atmTrigger->node().Position());
    ASSERT_TRUE(StepUntil(TEMP_AD::IsPlaying, 2));
    Run("wait 1");
    Tap("Advertisement/Close");
    // The player still stands on the trigger, but the closed advertisement must not come straight
    // back. WatchAd below then waits for it to start again without a step being taken.
    EXPECT_FALSE(StepUntil(TEMP_AD::IsPlaying, 2));
    EXPECT_EQ(Money(), before);

    WatchAd();
    EXPECT_FALSE(StepUntil([] { return atm().IsOpen(); }, row.AppearTime - 1));
    EXPECT_EQ(Money(), before + atm().Reward());
    // Moves the player off the trigger, so that the ATM can open and run out its time unused.
    game().player->SetPosition(stage().playerStartPoint->Position());
    EXPECT_TRUE(StepUntil([] { return atm().IsOpen(); }, 2));
    EXPECT_TRUE(StepUntil([] { return !atm().IsOpen(); }, row.KeepTime + 1));
}

TEST_F(Offers, ABoostCountsDownWhileFoldedAndASecondOneReplacesTheFirst)
{
    const ADTableData row = GetTable<ADTable>().GetData(AdRow::PlayerSpeed);
    const auto speed = [] { return user().GetBuff(BuffType::PlayerSpeed); };
    Run("wait 0.5");
    // While the group is folded its buttons cannot be tapped, and the command throws.
    EXPECT_ANY_THROW(Run("tap SpeedBoost"));
    Tap("Right/Boosts");
    Run("tap SpeedBoost");
    WatchAd();
    Run("wait 1.5");
    EXPECT_EQ(speed(), row.RewardValue1);
    EXPECT_TRUE(Shows("02:59"));

    Tap("Right/Boosts");
    // The group is folded again here, so the warning has to show on the group's own button. It
    // comes about five seconds before the end, which is why 5.5 more see the boost over.
    ASSERT_TRUE(StepUntil([] { return hud().adBuffGroupButton->timeWarningIcon->IsActive(); }, row.RewardValue2));
    Run("wait 5.5");
    EXPECT_EQ(speed(), 0);
    EXPECT_FALSE(hud().adBuffButtons[0]->IsBuffWork());
    EXPECT_FALSE(hud().adBuffGroupButton->timeWarningIcon->IsActive());

    // 10 percent for 2 seconds, then 30 for 4. After 3 seconds the buff must be 30, not 40, and
    // the end of the first must not take the second away. After 4.5 it is 0.
    hud().AddBoostProcess(row.RewardId, 10, 2);
    hud().AddBoostProcess(row.RewardId, 30, 4);
    Run("wait 3");
    EXPECT_EQ(speed(), 30);
    Run("wait 1.5");
    EXPECT_EQ(speed(), 0);
}

// Hidden with the HUD, a boost's countdown stops, but its buff does not: it comes back counting what the buff has left.
TEST_F(Offers, AHiddenBoostComesBackCountingDownItsBuff)
{
    const ADTableData row = GetTable<ADTable>().GetData(AdRow::PlayerSpeed);
    const ADMain& boost = *hud().adBuffButtons[0];
    const auto shows = [&](std::string_view text) {
        // The text is captured as a view, so it has to outlive the predicate, as a literal does.
        return [&boost, text] { return boost.buttonText->text() == text; };
    };
    Run("wait 0.5");
    Tap("Right/Boosts");
    Run("tap SpeedBoost");
    WatchAd();
    Node& column = *hud().adBuffGroupButton->node().Parent();
    column.SetActive(false);
    // Leaves about 12 seconds of the buff. A countdown that simply went on from where it stopped
    // would come back showing nearly three minutes.
    Run(fmt::format("wait {}", row.RewardValue2 - 12));
    column.SetActive(true);
    Run("wait 0.5");
    EXPECT_TRUE(boost.IsBuffWork());
    Run("tap SpeedBoost");
    // Tapping a boost that is running must not start another advertisement.
    EXPECT_FALSE(StepUntil(TEMP_AD::IsPlaying, 1));

    EXPECT_TRUE(StepUntil(shows("00:07"), 5));
    EXPECT_TRUE(StepUntil([] { return hud().adBuffGroupButton->timeWarningIcon->IsActive(); }, 3));
    // Once the buff is over, the button offers its full length again.
    EXPECT_TRUE(StepUntil(shows("3m"), 6));
    EXPECT_EQ(user().GetBuff(BuffType::PlayerSpeed), 0);
    EXPECT_FALSE(boost.IsBuffWork());
}

// The HUD's lengths of time, the boosts' and the guard's, are written with the units of the language.
TEST_F(Offers, TheHudsLengthsOfTimeFollowTheLanguage)
{
    ASSERT_TRUE(StepUntil([] { return hud().guardADMain->node().IsActive(); }));
    Run("language _String_Ja");
    for (const Ref<ADMain>& offer : {hud().adBuffButtons[0], hud().guardADMain}) {
        // A lower-case Latin letter here would be a unit such as m or s that was not translated.
        EXPECT_THAT(offer->buttonText->text(), testing::Not(testing::ContainsRegex("[a-z]")));
    }
    EXPECT_EQ(hud().adBuffButtons[0]->buttonText->text(), "3分");
}

TEST_F(Offers, BonusMoneyComesBackUntilItIsTaken)
{
    // Offered for 3 seconds and away for 2; the waits below allow one second more than each.
    test::SetSettings({{"Bonus_Money_Time", 3}, {"Bonus_Money_Routine_Time", 2}});
    const auto isOffered = [] { return hud().bonusMoneyButton->node().IsActive(); };
    hud().StartBonusMoney();
    ASSERT_TRUE(StepUntil(isOffered, 2));
    ASSERT_TRUE(StepUntil(std::not_fn(isOffered), 4));
    ASSERT_TRUE(StepUntil(isOffered, 3));
    Run("wait 0.5");
    Run("tap Bonus");
    WatchAd();
    Run("wait 2");
    // Ten seconds cover two full rounds, so an offer that still came back would be seen.
    EXPECT_FALSE(StepUntil(isOffered, 10));
}

TEST_F(Offers, AStageChangeLeavesNothingOfABusyStageBehind)
{
    Run("tap RewardBoost/Boost");
    WatchAd();
    EXPECT_GT(user().GetBuff(BuffType::ADBoosterRevenue), 0);
    ASSERT_TRUE(StepUntil([] { return hud().guardADMain->node().IsActive(); }));
    Run("wait 0.5");
    Run("tap GuardOffer");
    WatchAd();
    EXPECT_TRUE(game().currentStaffGuard->IsOnDuty());
    // Hires for each product of the stage, so that staff are at work when it is left.
    for (const auto& [product, isPrepared] : stage().cachedProductData) {
        EXPECT_TRUE(HireManager::Instance()->HireStaff(product, 100, 0));
    }
    Run("wait 5");
    atm().SetATM(true);
    Tap("Bar/Vip");
    ASSERT_TRUE(vip().IsParked());

    // The stage goes while the VIP's popup, the ATM, the guard and the boost are all active.
    Run("stage 101");
    // Changes both buffs just after the switch, which must not reach the ATM or the VIP of the
    // stage left behind.
    user().AddBoostBuff(BuffType::ATMReward, 50);
    user().AddBoostBuff(BuffType::VIPCustomerReward, 50);
    Run("open PopupVIPCustomer");
    Run("wait 5");
    // The popup has to show the wait for the next VIP, not the order from the other stage.
    EXPECT_TRUE(Shows("Next VIP in"));
    EXPECT_FALSE(hud().atmADMain->node().IsActive());
    EXPECT_FALSE(hud().guardADMain->node().IsActive());
    EXPECT_EQ(user().GetBuff(BuffType::ADBoosterRevenue), 0);
    // Plays on for a while, so that anything left behind has the chance to cause an error.
    Run("play 30");
}

} // namespace
} // namespace fizz
