#include "Engine/Navigation/NavSurface.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Support/PlayTest.h"

#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Purchases.h"

namespace fizz {
namespace {

class SellingTest : public test::PlayTest {
protected:
    static StageObject& stage() { return *StageObject::Current(); }

    // Lets the bot play for at most that long.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds)
    {
        drive::Bot& bot = driver().bot();
        const double end = bot.Time() + seconds;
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
            stock[shelf->StageLevel()] = shelf->productStacker->CurrentProductCount();
        }
        return stock;
    }

    // What is left to pay, by level.
    static std::vector<BigInt> Ledger()
    {
        std::vector<BigInt> ledger;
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
    EXPECT_FALSE(PlayUntil(hasTrespasser, 90));
    EXPECT_GT(user().userStageData.visitCustomer, 5);
}

} // namespace
} // namespace fizz
