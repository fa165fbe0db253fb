/*
 * Plays through the working life of hired staff and checks it by what ends up on shelves, in
 * stacks, at the counter and in the hire timers. A test starts the game, builds out a stage with
 * BuyAll, usually with the customer table emptied so that stock stays where staff put it, and then
 * hires through HireManager. Nothing happens between two lines unless Run, StepUntil or a driver
 * step lets game time pass, so each check follows a wait long enough for its effect. The accessors
 * look up the stage and staff afresh on every call, because a restart or stage change puts others
 * in their place.
 */
#include "Game/Character/Staff.h"

#include "Game/Character/Player.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

constexpr int Fish = 10111;
constexpr int Orange = 10112;
constexpr int Juice = 10131;
// A staff index, not a product id: HireStaff and IsHire go by the product, while the user's time
// record and StaffIndex go by this.
constexpr int FishStocker = 31001;

class Staffing : public test::PlayTest {
protected:
    static StageObject& stage() { return *game().currentStage; }
    static HireManager& hires() { return *HireManager::Instance(); }
    static Staff_Guard& guard() { return *game().currentStaffGuard; }

    template <class T>
    static T& Facility(int product, FacilityType type)
    {
        // Both steps throw, at() on a facility the stage lacks and the reference cast on one of
        // another type, so a wrong id fails the test here instead of handing back a null.
        return dynamic_cast<T&>(*stage().unlockFacilityDic.at({product, type}));
    }
    static FacilityDisplay& Shelf(int product) { return Facility<FacilityDisplay>(product, FacilityType::Display); }
    static ProductStacker& Farm(int product)
    {
        return *Facility<FacilityFarm>(product, FacilityType::Farm).productStacker;
    }

    // The stockers and makers on the stage.
    static std::vector<Ref<Staff>> Workers()
    {
        // Works on a copy, so that dropping the cashier does not touch the game's own list. The
        // cashier comes with the counter and not through a hire, and would keep "no workers left"
        // from ever being true.
        std::vector<Ref<Staff>> workers = game().currentStaffs;
        std::erase_if(workers, [](const Ref<Staff>& staff) { return staff->NpcData().Type == StaffType::Cashier; });
        return workers;
    }

    void BuyAll()
    {
        // Levels double as indices into the facility list. Counting starts at 1, so entry 0 is
        // never bought.
        for (int level = 1; level < std::ssize(stage().facilitys); ++level) {
            stage().SetPurchasedObject(level, false, false, false);
        }
        Run("wait 2");
    }

    // Stage 101, built out, and without customers to empty its shelves.
    void StartQuietMart()
    {
        Start();
        test::SetRows<CustomerTable>({});
        BuyAll();
    }

    // Hires and returns the new bird. With 0 seconds the hire has no countdown and lasts until it
    // is fired or the stage goes.
    Staff& Hire(int product, int64_t seconds, int level = 0)
    {
        EXPECT_TRUE(hires().HireStaff(product, seconds, level));
        // The bird appears a little after the hire is accepted. Without the wait, back() would
        // give an older bird, or be called on an empty list.
        Run("wait 0.4");
        return *game().currentStaffs.back();
    }

    // Steps the game for the given time and refills each slot as soon as its hire has run out, so
    // no product goes unstaffed for long.
    void KeepEverySlotHiredFor(double seconds)
    {
        const auto renew = [] {
            for (const auto& [product, isPrepared] : stage().cachedProductData) {
                for (const int level : {0, 1}) {
                    if (!hires().IsHire(product, level)) {
                        // Level 0 gets 100 seconds and level 1 gets 130, so the two birds of a
                        // product do not keep leaving at the same moment.
                        EXPECT_TRUE(hires().HireStaff(product, 100 + 30 * level, level));
                    }
                }
            }
            // Never true, so StepUntil uses up all its time and its result means nothing.
            return false;
        };
        std::ignore = StepUntil(renew, seconds);
    }

    // Coins lie on the counter until the player comes for them, so with the player elsewhere this
    // figure only grows with sales.
    static int Coins() { return stage().GetNearestCounter({})->PileCoins(); }

    // Sales go on to the end, and every bird goes home when its time is up.
    void ExpectMartRunsItself(int stageIndex, int periods, double periodSeconds)
    {
        Start();
        Run(fmt::format("stage {}", stageIndex));
        BuyAll();
        for (int period = 0; period < periods; ++period) {
            const int before = Coins();
            KeepEverySlotHiredFor(periodSeconds);
            // Asks for more than one coin per ten seconds: over 60 in a period of 600 seconds,
            // over 12 in one of 120. Checking every period catches a mart that stalls halfway.
            EXPECT_GT(Coins(), before + periodSeconds / 10) << "period " << period;
        }
        // The longest hire is 130 seconds and may have been renewed just now, so 160 leaves some
        // 30 for the walk home.
        EXPECT_TRUE(StepUntil([] { return Workers().empty(); }, 160));
        EXPECT_EQ(game().currentStaffs.size(), 1u);

        const BigInt money = user().GetGoods(GoodsType::Money);
        // Standing at the money stack is what collects the coins, which shows that the sales can
        // really be cashed in.
        game().player->SetPosition(stage().GetNearestCounter({})->moneyStacker->node().Position());
        EXPECT_TRUE(StepUntil([&] { return user().GetGoods(GoodsType::Money) > money; }));
    }
};

using LongRunStaffing = Staffing;

TEST_F(LongRunStaffing, AMartRunsItselfForAnHour)
{
    // Six periods of 600 seconds make the hour.
    ExpectMartRunsItself(102, 6, 600);
}

TEST_F(Staffing, ACashierAndHiresSellWithoutThePlayer)
{
    ExpectMartRunsItself(101, 1, 120);
}

TEST_F(Staffing, AChefFetchesBothIngredientsOneOfThemFromAnotherMachine)
{
    constexpr int Chocolate = 10432;
    constexpr int ChocoBanana = 10433;
    Start();
    Run("stage 104");
    test::SetRows<CustomerTable>({});
    BuyAll();
    // Chocolate needs a maker of its own, since it is an ingredient of the other product and comes
    // out of a machine, not off a farm.
    Hire(Chocolate, 0);
    Hire(ChocoBanana, 0);
    EXPECT_TRUE(StepUntil([] { return Shelf(ChocoBanana).productStacker->IsMax(); }, 300));
}

TEST_F(Staffing, AChefFeedsItsMachineAndFillsTheShelf)
{
    StartQuietMart();
    Hire(Juice, 0);
    EXPECT_TRUE(StepUntil([] { return Shelf(Juice).productStacker->IsMax(); }, 180));
    // Nobody is hired to stock oranges, so the fruit for the juice must have come to the machine
    // by the chef alone, and none of it may end up on the orange shelf.
    EXPECT_TRUE(Shelf(Orange).productStacker->IsZero());
}

// What a machine made is worth waiting for: the chef neither throws it away nor leaves before it is on the shelf.
TEST_F(Staffing, AChefWhoseHireEndsAtAFullShelfWaitsThereWithItsGoods)
{
    StartQuietMart();
    Staff& chef = Hire(Juice, 1000);
    ProductStacker& load = *chef.productStacker;
    ProductStacker& shelf = *Shelf(Juice).productStacker;
    ASSERT_TRUE(StepUntil([&] { return load.Top() && load.Top()->ProductIndex() == Juice; }, 300));
    // Fills exactly the room that is left. TempProductCount also counts goods still on their way,
    // so the shelf is not overfilled.
    Shelf(Juice).SetProductCount(shelf.maxProductCount - shelf.TempProductCount());
    const Node& rally = *shelf.staffRallyPoint;
    // The load is counted only once the chef stands still at the shelf. Counted earlier, it could
    // still change for reasons that have nothing to do with the firing.
    ASSERT_TRUE(
        StepUntil([&] { return !chef.IsMoving() && glm::distance(chef.node().Position(), rally.Position()) < 1; }));
    const int carried = load.TempProductCount();
    hires().FireStaff(Juice, 0);
    Run("wait 20");
    ASSERT_EQ(Workers().size(), 1u);
    EXPECT_EQ(load.TempProductCount(), carried);

    // Makes room for just what the chef holds. It can then unload and leave, and the shelf is full
    // again only if none of the goods were lost.
    for (int i = 0; i < carried; ++i) {
        shelf.Pop()->Kill();
    }
    EXPECT_TRUE(StepUntil([] { return Workers().empty(); }, 60));
    EXPECT_TRUE(shelf.IsMax());
}

TEST_F(Staffing, AHireCountsDownEndsAndRefusesWhatItShould)
{
    StartQuietMart();
    std::vector<int> told;
    ASSERT_TRUE(hires().HireStaff(Fish, 4, 0, [&](int seconds) { told.push_back(seconds); }));
    EXPECT_FALSE(hires().HireStaff(Fish, 60, 0)) << "the slot is counting down";
    EXPECT_FALSE(hires().HireStaff(99999, 60, 0)) << "no such product";
    Run("wait 1");
    EXPECT_EQ(Shelf(Fish).npcCount, 1);
    EXPECT_TRUE(user().userTimeData.IsHired(FishStocker));

    EXPECT_TRUE(StepUntil([] { return Workers().empty(); }, 30));
    // The first report comes after a second has gone, so a hire of 4 seconds tells 3 and never 4,
    // and 0 is told exactly once.
    EXPECT_THAT(told, testing::ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(Shelf(Fish).npcCount, 0);
    EXPECT_FALSE(user().userTimeData.IsHired(FishStocker));
    EXPECT_FALSE(Farm(Fish).currentStaff);

    // Hires level after level until one is refused. Success at level 3 fails the test, which also
    // keeps the loop from running forever.
    for (int level = 0; hires().HireStaff(Fish, 0, level); ++level) {
        ASSERT_LT(level, 3) << "the slots never run out";
    }
}

TEST_F(Staffing, TimeAwayCountsAgainstAHireAndAClockSetBackGivesNone)
{
    StartQuietMart();
    struct Case {
        int away;
        int left; // Of 99 seconds, after the countdown's first step.
    };
    // Away for 40 seconds, 99 - 40 = 59 and one more second gone gives 58; for 93 it is 6, then 5.
    // At 94 only 5 would remain, and the hire is ended instead. A clock set back by 500 counts as
    // no time away, so 99 becomes 98.
    for (const auto [away, left] : {Case{40, 58}, Case{93, 5}, Case{94, 0}, Case{500, 0}, Case{-500, 98}}) {
        hires().StopTimer();
        // The case before may have left its hire running, and a slot that is counting down refuses
        // a new one.
        hires().FireStaff(Fish, 0);
        int told = -1;
        ASSERT_TRUE(hires().HireStaff(Fish, 100, 0, [&](int seconds) { told = seconds; }));
        hires().OnPause(true);
        TimeHelper::SetTestTime(DateTime(TimeHelper::GetCurrentTime(true) + away * TimeSpan::TicksPerSecond));
        // The clock has already moved here. The second pause must not restart the time away from
        // the new time, or nothing would be deducted.
        hires().OnPause(true); // As a quit does.
        hires().OnPause(false);
        EXPECT_EQ(told, left) << away;
        EXPECT_EQ(hires().IsHire(Fish, 0), left > 0) << away;
    }
    // The last case still has 98 seconds to run, and its callback refers to a variable that went
    // with the loop body.
    hires().StopTimer();
}

TEST_F(Staffing, ARestartBringsBackTheCashierAndTimedHires)
{
    StartQuietMart();
    Hire(Fish, 100, 1); // Behind an empty slot.
    Hire(Orange, 0);
    Run("wait 20");
    Start();
    Run("wait 10");
    EXPECT_TRUE(stage().GetNearestCounter({})->HasStaff());
    // The waits take 20 and 10 seconds and the two hires just under one, so about 69 remain at
    // most; 61 to 71 leaves room for the restart.
    EXPECT_NEAR(double(hires().RemainTime(Fish, 1)), 66, 5);
    // The orange bird had no end time and is not brought back.
    ASSERT_EQ(Workers().size(), 1u);
    EXPECT_EQ(Workers()[0]->StaffIndex(), FishStocker);
}

// A cloud copy taken while a hire runs brings it back when it is loaded, less the time since, also while the same hire
// runs on this device: the stage that goes takes only its own hires along, and the copy's stay in the record.
TEST_F(Staffing, ACloudCopyKeepsItsTimedHireThroughALoadWhileTheSameHireRuns)
{
    StartQuietMart();
    SignIn();
    Hire(Fish, 100);
    Run("wait 10");
    SaveToCloud();
    Run("wait 20");
    ASSERT_TRUE(hires().IsHire(Fish, 0));
    LoadFromCloud();
    EXPECT_TRUE(hires().IsHire(Fish, 0));
    // Accepts 62 to 70. A hire restored with what it had when the copy was made would show about
    // 90.
    EXPECT_NEAR(double(hires().RemainTime(Fish, 0)), 100 - 10 - 20 - 4, 4);

    Start();
    Run("wait 1");
    EXPECT_TRUE(hires().IsHire(Fish, 0)) << "after a restart";
    EXPECT_NEAR(double(hires().RemainTime(Fish, 0)), 100 - 10 - 20 - 6, 5);
}

TEST_F(Staffing, ABirdFiredBeforeItHasStartedNeverStays)
{
    StartQuietMart();
    // Fires after 0 to 19 steps, so that the firing falls at each moment of the bird's arrival,
    // also before it exists.
    for (int steps = 0; steps < 20; ++steps) {
        ASSERT_TRUE(hires().HireStaff(Fish, 0, 0));
        for (int step = 0; step < steps; ++step) {
            driver().Step();
        }
        hires().FireStaff(Fish, 0);
        Run("wait 0.5");
        ASSERT_TRUE(StepUntil([] { return Workers().empty(); }, 30)) << steps;
    }
    // Twenty hires and twenty firings have to cancel out in the shelf's count.
    EXPECT_EQ(Shelf(Fish).npcCount, 0);
}

TEST_F(Staffing, WhatAShelfRefusesOrHasNoRoomForGoesIntoTheTrashCan)
{
    StartQuietMart();
    Staff& stocker = Hire(Fish, 0);
    ProductStacker& load = *stocker.productStacker;
    ProductStacker& shelf = *Shelf(Fish).productStacker;
    // An orange in the hands of a fish stocker fits no place on its round, so it can only get rid
    // of it in the can.
    load.Push(&Product::Make(Orange, stocker.node()));
    EXPECT_TRUE(StepUntil([&] { return load.IsZero(); }, 30));

    ASSERT_TRUE(StepUntil([&] { return load.IsMax(); }, 30));
    // Fills the shelf while the stocker is fully loaded. Unlike a chef with goods from its
    // machine, it does not wait for room.
    Shelf(Fish).SetProductCount(shelf.maxProductCount - shelf.TempProductCount());
    EXPECT_TRUE(StepUntil([&] { return load.IsZero(); }, 30));
    EXPECT_EQ(shelf.TempProductCount(), shelf.maxProductCount);
}

TEST_F(Staffing, BuffsReachTheBirdsOfTheirRole)
{
    StartQuietMart();
    const Staff& stocker = Hire(Fish, 0);
    const Staff& chef = Hire(Juice, 0);
    const float speed = chef.currentMoveSpeed;
    const int load = chef.productStacker->maxProductCount;
    user().AddBoostBuff(BuffType::StaffSpeed, 50);
    user().AddBoostBuff(BuffType::StockerSpeed, 50);
    user().AddBoostBuff(BuffType::ChefStack, 2);
    // Buffs add up before they are applied: 1 + 0.5 + 0.5 = 2, where multiplying would give 2.25.
    // The chef gets only the general one, hence 1.5. Its values serve as the base for both birds,
    // which start out equal.
    EXPECT_FLOAT_EQ(stocker.currentMoveSpeed, speed * 2);
    EXPECT_FLOAT_EQ(chef.currentMoveSpeed, speed * 1.5f);
    EXPECT_EQ(stocker.productStacker->maxProductCount, load);
    EXPECT_EQ(chef.productStacker->maxProductCount, load + 2);
}

TEST_F(Staffing, TheGuardIsHiredInItsZoneAndWakesASleeper)
{
    Start();
    Run("stage 102");
    BuyAll();
    Run("wait 8");
    Staff& cashier = *game().currentStaffs.at(0);
    cashier.StartRoutine(cashier.SleepProcess());
    ASSERT_TRUE(StepUntil([&] { return cashier.IsSleep() && guard().IsOffered(); }, 30));

    // Added before the guard is taken on, so that its time on duty is already half as long again
    // when it starts.
    user().AddBoostBuff(BuffType::GuardDuration, 50);
    game().player->SetPosition(guard().node().Position());
    ASSERT_TRUE(StepUntil([] { return guard().IsOnDuty(); }));
    EXPECT_NEAR(guard().RemainDuration(), float(Staff_Guard::ADData().RewardValue2) * 1.5f, 1);
    EXPECT_FALSE(guard().IsOffered());
    EXPECT_TRUE(StepUntil([&] { return !cashier.IsSleep(); }));
    EXPECT_TRUE(stage().IssueList().empty());
}

TEST_F(Staffing, AStageChangeTakesEveryBirdAndHireAlong)
{
    Start();
    // The second visit enters the same stage while hires from the first are still running, so
    // anything carried over would show up in the checks.
    for (int visit = 0; visit < 2; ++visit) {
        Run("stage 102");
        EXPECT_TRUE(game().currentStaffs.empty());
        EXPECT_FALSE(game().currentStaffGuard);
        BuyAll();
        EXPECT_FALSE(hires().IsEnableTimer());
        KeepEverySlotHiredFor(20);
    }

    // Without the loading screen's delay, so that one hire has not appeared yet.
    const int product = stage().cachedProductData.front().first;
    // Frees the slot first, as it may still be counting down and would refuse the hire.
    hires().FireStaff(product, 0);
    ASSERT_TRUE(hires().HireStaff(product, 0, 0));
    user().userStageData = {};
    user().userStageData.ChangeStageIndex(101);
    game().InitStage(true);
    Run("wait 3");
    EXPECT_TRUE(game().currentStaffs.empty());
    // Looks at the nodes too: a bird that appeared late could be missing from the list and still
    // stand in the scene.
    EXPECT_TRUE(game().staffParent->Children().empty());
}

} // namespace
} // namespace fizz
