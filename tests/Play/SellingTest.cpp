/*
 * Plays whole stretches of the game through the bot and through scripted input, and checks the
 * live stage afterwards: what was bought, paid and shelved, where the birds walk, and how the
 * player moves and sounds. Each test begins with Start() and then lets the bot play, runs commands
 * or steps the driver by hand. The helpers read the current stage anew at each call, so the same
 * expression can be compared before and after a restart.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Purchases.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavSurface.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

class SellingTest : public test::PlayTest {
protected:
    // Asks for the current stage at each call, so no reference is carried over a second Start(). A
    // stage has to exist by then, since the pointer is dereferenced.
    static StageObject& stage() { return *StageObject::Current(); }

    // Lets the bot play for at most that long.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds)
    {
        drive::Bot& bot = driver().bot();
        const double end = bot.Time() + seconds;
        // Play() ends on either reason, so the condition is asked once more to tell them apart: a
        // run that only used up its time returns false.
        bot.Play([&] { return condition() || bot.Time() > end; });
        return condition();
    }

    static std::vector<FacilityDisplay*> Shelves()
    {
        return stage().GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display);
    }

    static std::map<int, int> Stock()
    {
        std::map<int, int> stock;
        for (const FacilityDisplay* shelf : Shelves()) {
            // An empty shelf keeps its entry with 0, so a shelf lost in a restart differs from one
            // that merely sold out.
            stock[shelf->StageLevel()] = shelf->productStacker->CurrentProductCount();
        }
        return stock;
    }

    // What is left to pay, by level.
    static std::vector<BigInt> Ledger()
    {
        std::vector<BigInt> ledger;
        // Leaves out the first facility. The others keep the stage's order, so two ledgers compare
        // place by place.
        for (const Ref<FacilityBase>& facility : stage().facilitys | std::views::drop(1)) {
            ledger.push_back(drive::RemainingCost(*facility));
        }
        return ledger;
    }
};

TEST_F(SellingTest, TheBotBuysTheWholeFirstStageAndARestartKeepsWhatWasBoughtPartPaidAndShelved)
{
    Start();
    Run("give 41002 100");
    // Waits until all three things to be kept exist at once: a second shelf, a next purchase paid
    // in part, and stock on some shelf. Otherwise the comparison after the restart could hold for
    // lack of anything to lose.
    const auto isPartPaidWithStock = [] {
        const FacilityBase* next = drive::NextPurchase();
        return Shelves().size() >= 2 && next && drive::RemainingCost(*next) < next->stageData.UnlockCost &&
               std::ranges::any_of(Stock(), [](const auto& shelf) { return shelf.second > 0; });
    };
    ASSERT_TRUE(PlayUntil(isPartPaidWithStock, 900));
    const Json bought = driver().State()["bought"];
    const std::vector<BigInt> ledger = Ledger();
    const std::map<int, int> stock = Stock();

    Start();
    Run("wait 0.5");
    EXPECT_EQ(driver().State()["bought"], bought);
    EXPECT_EQ(Ledger(), ledger);
    EXPECT_EQ(Stock(), stock);

    const auto hasBoughtAll = [] { return std::ranges::all_of(Ledger(), &BigInt::IsZero); };
    EXPECT_TRUE(PlayUntil(hasBoughtAll, 1200));
}

TEST_F(SellingTest, NoBirdWalksThroughWhatHasBeenBuilt)
{
    Start();
    Run("give 41002 1000000");
    ASSERT_TRUE(PlayUntil([] { return Shelves().size() >= 3; }, 200));
    Run("wait 3");

    std::vector<Box> footprints;
    for (const NavArea* area : stage().facilitysParent->GetAllInChildren<NavArea>()) {
        if (area->IsRunning() && area->kind == NavArea::Kind::Obstacle) {
            const std::vector<Vec2>& corners = area->shape.points;
            // Corners 0 and 2 span the area as opposite corners. The boxes are taken once, so what
            // the bot builds later is not watched.
            footprints.push_back(area->node().World().Bounds({corners[0], corners[2]}));
        }
    }
    ASSERT_FALSE(footprints.empty());
    const auto isInside = [&](const Character& bird) {
        return std::ranges::any_of(footprints, [&](const Box& box) { return box.Contains(bird.node().Position()); });
    };
    const auto hasTrespasser = [&] {
        return isInside(*game().player) ||
               std::ranges::any_of(game().currentCustomers, [&](const auto& bird) { return isInside(*bird); });
    };
    // False means that the full 90 seconds passed without a trespasser; the visitor count then
    // shows that customers really came and walked.
    EXPECT_FALSE(PlayUntil(hasTrespasser, 90));
    EXPECT_GT(user().userStageData.visitCustomer, 5);
}

TEST_F(SellingTest, TheBirdFollowsTheStickFromTheFirstStepAndFallsSilentThoughItMountedOnTheWay)
{
    Start();
    Player& player = *game().player;
    Input::Get().Press({375, 800});
    // Moves 50 to the right at the same height, so the whole speed shows in x, and each step must
    // cover it without a run-up.
    Input::Get().Move({425, 800});
    for (int step = 0; step < 10; ++step) {
        const float before = player.node().Position().x;
        driver().Step();
        ASSERT_NEAR(player.node().Position().x - before, player.Speed() * StepSeconds, 1e-4) << step;
    }
    EXPECT_TRUE(SoundManager::Instance()->IsPlaying(SFXType::SFX_Walk));

    player.SetVehicle(GameConfig::RobotCleanerIndex);
    driver().Step(10);
    Input::Get().Release({425, 800});
    driver().Step();
    EXPECT_FALSE(player.IsMoving());
    EXPECT_FALSE(SoundManager::Instance()->IsPlaying(SFXType::SFX_Walk));
}

TEST_F(SellingTest, CustomersGiveUpAtAnEmptyShelfAndStillCountAsVisitors)
{
    Start();
    Run("give 41002 100");
    ASSERT_TRUE(PlayUntil([] { return !game().currentCustomers.empty(); }, 100));
    const Ref<Customer> first = game().currentCustomers.front();
    Run("wait 15");
    EXPECT_EQ(user().userStageData.visitCustomer, 0);
    ASSERT_TRUE(StepUntil([] { return user().userStageData.visitCustomer > 0; }, 60));
    // The bag is checked on the customer seen first, which may have left the list by now: it goes
    // without a purchase.
    EXPECT_FALSE(first->paperBag->IsActive());
}

TEST_F(SellingTest, TheBotClosesPopupsAndGivesUpWhenItGetsNowhere)
{
    Start();
    Run("open PopupClose");
    Run("play 2");
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());

    // A player that cannot move gives the bot no progress, so the run can end only by the error.
    game().player->canMove = false;
    EXPECT_THAT([&] { Run("play until end"); },
                testing::ThrowsMessage<drive::CommandError>(testing::HasSubstr("for 15 minutes on stage 101")));
}

} // namespace
} // namespace fizz
