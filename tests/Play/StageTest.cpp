/*
 * Plays a stage through buying, stocking, customers and litter, and checks what must survive a
 * restart and what must vanish with the stage. Progress comes from levels bought in order, which
 * decide what is offered next and when customers arrive. Several tests put the player on a spot
 * and step the game until the effect shows, since paying, picking up and shelving all happen by
 * standing there. The teardown tests first bring about an awkward state, such as goods in flight
 * or a queue, and then call InitStage.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/InteractiveObject.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Trash.h"
#include "Game/Table/CharacterTables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Support/PlayTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

constexpr int Fish = 10111;
constexpr int Orange = 10112;

class Stage : public test::PlayTest {
protected:
    static StageObject& stage() { return *game().currentStage; }
    static ProductStacker& carried() { return *game().player->productStacker; }
    static BigInt Money() { return user().GetGoods(GoodsType::Money); }

    static FacilityBase& Facility(int valueId, FacilityType type)
    {
        // Throws if the stage has no such facility. Facilities not yet bought can be looked up as
        // well, which lets a test ask for their level.
        return *stage().unlockFacilityDic.at({valueId, type});
    }
    static FacilityDisplay& Shelf(int product)
    {
        return dynamic_cast<FacilityDisplay&>(Facility(product, FacilityType::Display));
    }

    // Buys the levels in order, up to that facility's, and lets the camera finish its visits.
    void BuyThrough(const FacilityBase& last)
    {
        for (int level = 1; level <= last.StageLevel(); ++level) {
            stage().SetPurchasedObject(level, true, false, false);
        }
        // While the camera is still visiting new facilities, play has not settled. ASSERT leaves
        // only this helper when it fails, and the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return CameraManager::Instance()->FollowingPlayer(); }));
    }

    void PickUpTrash(bool isTutorial)
    {
        const int count = carried().CurrentProductCount();
        Run("wait 0.5");
        // Dropped right at the player's feet, so that it is picked up without walking. The count
        // from before tells the new piece from what was already carried.
        stage().AddTrash(game().player->node().Position(), isTutorial);
        ASSERT_TRUE(StepUntil([&] { return carried().CurrentProductCount() > count; }));
    }
};

TEST_F(Stage, WhatWasBoughtPartPaidAndShelvedIsBackAfterARestart)
{
    Start();
    test::SetRows<CustomerTable>({}); // Customers would empty the shelf.
    BuyThrough(Facility(Fish, FacilityType::Farm));
    const int offered = Facility(Orange, FacilityType::Farm).StageLevel();
    const BigInt cost = stage().facilitys[size_t(offered)]->stageData.UnlockCost;
    // Seven short of the price, so standing at the offer spends all the money and leaves a part
    // payment with 7 still to pay.
    user().SetGoods(GoodsType::Money, cost - 7);
    game().player->SetPosition(stage().facilitys[size_t(offered)]->PurchaseTransform().Position());
    ASSERT_TRUE(StepUntil([] { return Money() == 0; }));

    game().player->SetPosition(Facility(Fish, FacilityType::Farm).node().Position());
    ASSERT_TRUE(StepUntil([] { return carried().CurrentProductCount() >= 2; }));
    // The player can unload from the place where staff stand to fill the shelf.
    game().player->SetPosition(Shelf(Fish).productStacker->staffRallyPoint->Position());
    ASSERT_TRUE(StepUntil([] { return Shelf(Fish).productStacker->CurrentProductCount() >= 2; }));
    const int shelved = Shelf(Fish).productStacker->CurrentProductCount();
    // Taken as a copy before the restart, to be compared with what the loaded game reports.
    const Json bought = driver().State()["bought"];

    Start();
    EXPECT_EQ(driver().State()["bought"], bought);
    EXPECT_TRUE(Shelf(Fish).IsPurchased());
    EXPECT_TRUE(stage().cachedProductData.at(Fish));
    EXPECT_THAT(stage().PurchasableLevels(), testing::Contains(offered));
    // Levels beyond the one on offer must stay hidden after loading.
    EXPECT_FALSE(Shelf(Orange).node().IsActive());
    EXPECT_EQ(user().userStageData.GetFacilityRemainCost(offered), 7);
    // Counts goods on their way as well, so the shelf may be refilled at once or piece by piece.
    EXPECT_EQ(Shelf(Fish).productStacker->TempProductCount(), shelved);
}

TEST_F(Stage, ARunOfFreeLevelsStaysVisibleAndNothingIsBoughtTwice)
{
    Start();
    std::vector<StageTableData> steps;
    std::ranges::copy(GetTable<StageTable>().GetStageData(101), std::back_inserter(steps));
    // Chains the levels so that each follows the one before, without camera visits, and makes all
    // free but those for oranges. Entering the stage then buys the free run by itself and stops at
    // the first level that costs 10.
    for (StageTableData& step : steps) {
        step.UnlockLevel = step.Level - 1;
        step.UnlockUICamera = 0;
        step.UnlockCost = step.ValueId1 == Orange ? 10 : 0;
    }
    test::SetRows<StageTable>(steps);
    // The stage has to be entered again, as the one that is standing was built from the old rows.
    Run("stage 101");

    FacilityBase& boat = Facility(Fish, FacilityType::Farm);
    EXPECT_TRUE(boat.bodyObject->IsActiveInHierarchy());
    EXPECT_TRUE(Shelf(Fish).bodyObject->IsActiveInHierarchy());

    const std::vector<int> offered = stage().PurchasableLevels();
    ASSERT_EQ(offered.size(), 1u);
    const size_t nodes = driver().engine().scene().NodeCount();
    // Buys a level that is already bought, offers that same level, and offers again the one
    // already on offer. None of it may change the lists, and the node count shows whether
    // something was built a second time.
    stage().SetPurchasedObject(boat.StageLevel(), true, false, false);
    stage().SetPurchasableObject(boat.StageLevel());
    stage().SetPurchasableObject(offered[0]);
    EXPECT_EQ(stage().PurchasedLevels(FacilityType::Farm).size(), 1u);
    EXPECT_EQ(stage().PurchasableLevels(), offered);
    EXPECT_EQ(driver().engine().scene().NodeCount(), nodes);
}

TEST_F(Stage, CustomersComeOnceAProductIsReadyAndNoMoreThanAreInvited)
{
    Start();
    // Few customers in the first row and far more than the shelves can take in the second, so that
    // each of the two limits is met in turn.
    test::SetRows<CustomerTable>({{1, 2}, {2, 50}});
    BuyThrough(Shelf(Fish));
    Run("wait 10");
    // A shelf alone draws nobody as long as nothing supplies it.
    EXPECT_TRUE(game().currentCustomers.empty());

    // They give up at the empty shelves, and others take their places.
    const auto mostWithin = [&](double seconds) {
        size_t most = 0;
        // The comma makes the condition false every time: it only records the highest number seen,
        // and StepUntil runs for the full time.
        std::ignore = StepUntil([&] { return most = std::max(most, game().currentCustomers.size()), false; }, seconds);
        return most;
    };
    BuyThrough(Facility(Fish, FacilityType::Farm));
    EXPECT_EQ(mostWithin(90), 2u);
    BuyThrough(Shelf(Orange));
    // Two shelves with five customers each make 10, well under the 50 of the second row.
    EXPECT_EQ(mostWithin(200), 10u) << "five to a shelf";
}

TEST_F(Stage, TrashPaysOnceAndAReusedPieceIsAnOrdinaryOne)
{
    Start();
    const BigInt before = Money();
    PickUpTrash(true);
    Trash& piece = dynamic_cast<Trash&>(*carried().Pop());
    piece.ThrowAway();
    // The second call on the same piece must not pay again: the sum stays at one reward of 50.
    piece.ThrowAway();
    EXPECT_EQ(Money(), before + 50);

    PickUpTrash(false);
    // The pool hands back the very same piece. If it kept its mark as a tutorial piece, it would
    // pay another 50.
    ASSERT_EQ(carried().Pop(), &piece);
    piece.ThrowAway();
    EXPECT_EQ(Money(), before + 50) << "no product has a price yet";
}

TEST_F(Stage, LitterThatNeverReachedACanPaysNothingWhenTheStageIsBuiltAgain)
{
    Start();
    Run("stage 102");
    // Leaves one piece in the player's hands, one on the ground and one event object, so that
    // clearing the stage meets each kind.
    PickUpTrash(true);
    stage().AddTrash({1, -1}, true);
    stage().AddEventObject({2, -1});
    const BigInt money = Money();
    const BigInt eventGoods = user().GetGoods(GoodsType::EventCount);

    game().InitStage(false);
    // There may be no current stage while the new one is being built, so it is tested before it is
    // used.
    ASSERT_TRUE(StepUntil([] { return game().currentStage && stage().HasStarted(); }));
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(user().GetGoods(GoodsType::EventCount), eventGoods);
    EXPECT_TRUE(stage().TrashList().empty());
}

TEST_F(Stage, AChangeInMidPlayLeavesNothingBehind)
{
    Start();
    BuyThrough(Shelf(Orange));
    for (const int product : {Fish, Orange}) {
        Shelf(product).SetProductCount(8);
    }
    // Waits until someone stands second or later in the line, so that the change hits a real queue
    // and not just a customer being served.
    ASSERT_TRUE(StepUntil(
        [] {
            const FacilityCounter& counter = *stage().GetNearestCounter({});
            return std::ranges::any_of(game().currentCustomers, [&](const Ref<Customer>& customer) {
                return counter.GetWaitCustomerIndex(*customer) >= 1;
            });
        },
        120));
    PickUpTrash(true);
    stage().AddEventObject(game().player->node().Position());
    Run("wait 0.5");
    for (const float x : {1.f, 2.f, 3.f}) {
        stage().AddTrash({x, -1}, true);
    }
    game().player->SetPosition(Facility(Orange, FacilityType::Farm).node().Position());
    // More goods counted than have arrived means that some are in the air right now.
    ASSERT_TRUE(StepUntil([] { return carried().TempProductCount() > carried().CurrentProductCount(); }));

    // Without the loading screen's delay, so that the goods are still in flight.
    user().userStageData = {};
    user().userStageData.ChangeStageIndex(102);
    game().InitStage(true);
    ASSERT_TRUE(StepUntil([] { return game().currentStage && stage().HasStarted(); }));
    Run("wait 3");
    EXPECT_TRUE(game().currentCustomers.empty());
    EXPECT_TRUE(carried().IsZero());
    // One button for each toy of the new stage; any more would be left from the old one.
    EXPECT_EQ(UIManager::Instance()->interactiveTransform->Children().size(), stage().interactiveObjectList.size());

    // Whatever stood in a pool twice would now be handed out twice.
    Node& holder = game().node().AddChild("Holder");
    // Kept inactive, so that the hundreds of things taken out below do not come to life in the
    // scene.
    holder.SetActive(false);
    for (const char* key : {KEY_Trash, KEY_EventObject, KEY_Product, KEY_Customer, KEY_PurchaseBubble,
                            KEY_Product_Bubble_Customer, KEY_UI_Bubble_Product_Price, KEY_Interactive_Button}) {
        std::set<Node*> taken;
        for (int count = 0; count < 100; ++count) {
            // Nothing is given back in between, so 100 draws must give 100 different nodes. An
            // insert that fails means that the pool held the same node twice.
            EXPECT_TRUE(taken.insert(PrefabManager::Instance()->GetPrefab(key, holder)).second) << key;
        }
    }
}

TEST_F(Stage, ATapMakesAToyHop)
{
    Start();
    Run("stage 102");
    const InteractiveObject& toy = *stage().interactiveObjectList.front();
    // Near enough for the toy to take a tap.
    game().player->SetPosition(toy.node().Position() + Vec2{1.5f, 0});
    Run("wait 2");
    // The screen position is worked out after the wait, because the camera moves with the player.
    // The small offset aims above the toy's base point.
    driver().Tap(View::Current().WorldToScreen(toy.node().Position() + Vec2{0, 0.3f}));
    EXPECT_TRUE(toy.animator->IsInState("Action"));
}

} // namespace
} // namespace fizz
