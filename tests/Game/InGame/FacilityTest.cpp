/*
 * Tests facilities by letting scene time pass while goods grow or are made, fly to a stack, are
 * carried by the player's bird, and are sold and paid for. The fixture fills the tables, registers
 * sounds and templates and parks the bird out of reach. A test then builds a facility with Build,
 * puts goods on stacks with Fill and moves the bird onto a trigger with StandIn. Pushed goods need
 * time to land, so checks on landed stock come after a StepFor.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Character/Customer.h"
#include "Game/Character/Player.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/CounterBubbles.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/Templates/FacilityParts.h"
#include "Game/UI/Hud/UIManager.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

constexpr int Fish = 10111;
constexpr int Orange = 10112;
constexpr int Stew = 10131;
constexpr Vec2 FarAway{50, 50};

// An empty floor with the player's bird, and three products: two from farms, and one that is made of both.
class FacilityTest : public test::RecordTest {
protected:
    FacilityTest()
    {
        Tables::Create_Editor();
        test::SetSettings({{"Const_Player_Stack", 4}, {"Const_Product_Stack_Max_Counter", 5}});
        SetModel(MachineModel::Pot);
        SetFirstPrice(15);
        // The value of 200 makes for 2 seconds of work, the same as the MakeTime of Fish.
        test::SetRows<ProductMakeTimeTable>({{.Index = 1, .GroupIndex = 101, .TimeValue = 200}});
        user.userStageData.AddCurrentProduct(Fish);

        RegisterSounds(SoundManager::Register());
        PrefabManager& prefabs = PrefabManager::Register();
        RegisterFacilityTemplates(prefabs);
        RegisterCharacterTemplates(prefabs);
        SoundManager::InitLocal();
        PrefabManager::InitLocal();

        engine.scene().Build([&] {
            auto& game = Spawn<GameScene>();
            game.SetEnabled(false);
            game.player = player = BuildPlayer(Root());
            auto& ui = Spawn<UIManager>();
            ui.SetEnabled(false);
            ui.inGameUITransform = Root().AddChild("Bubbles").Add<Canvas>(Canvas::Mode::World).node();
        });
        player->Init();
        // Far from where the facilities are built, so that nothing is picked up or paid until
        // StandIn moves the bird.
        player->SetPosition(FarAway);
    }

    // Each call replaces the whole table, so all three rows are given anew for another model.
    // Orange has no make time and no price index.
    static void SetModel(MachineModel model)
    {
        const int icon = Sprite::NumberOf("Fish");
        test::SetRows<ProductTable>({{.Index = Fish, .Icon = icon, .MakeTime = 2, .PriceIndex = 1},
                                     {.Index = Orange, .Icon = icon},
                                     {.Index = Stew,
                                      .Icon = icon,
                                      .MaterialId1 = Fish,
                                      .MaterialId2 = Orange,
                                      .MakeMachine = int(model),
                                      .UpradeMakeTime = 101}});
    }

    static void SetFirstPrice(const BigInt& profit)
    {
        test::SetRows<ProductPriceTable>({{.Index = 1, .Level = 1, .Profit = profit}});
    }

    FacilityBase& BuildHidden(FacilityKind kind, int product)
    {
        const auto build = [&](Node& parent) -> Node& { return BuildFacility(parent, {kind, {}, product}).node(); };
        return *Instantiate(build, Root()).Get<FacilityBase>();
    }

    template <class T = FacilityBase>
    T& Build(FacilityKind kind, int product = 0, bool isBought = true)
    {
        // The cast to a reference throws std::bad_cast if the kind does not build a T, so a wrong
        // pair fails at once.
        T& facility = dynamic_cast<T&>(BuildHidden(kind, product));
        facility.stageData = {.Level = 1, .ValueId1 = product, .UnlockCost = 300};
        facility.SetPurchaseCondition(true, isBought, true);
        return facility;
    }

    // Pushes without regard to the stack's limit and leaves the goods in flight; they can be taken
    // only after some steps.
    void Fill(ProductStacker& stack, int product, int count)
    {
        for (int i = 0; i < count; ++i) {
            stack.Push(&Product::Make(product, Root()));
        }
    }

    // Packs that many fish for one customer, who then leaves.
    void Sell(FacilityCounter& counter, int count)
    {
        for (int i = 0; i < count; ++i) {
            counter.CounterPop(&Product::Make(Fish, Root()));
        }
        StepFor(1);
        counter.RemoveWaitCustomer(NewCustomer());
    }

    Customer& NewCustomer() { return *PrefabManager::Instance()->GetPrefab<Customer>(KEY_Customer, Root()); }
    void StandIn(const Ref<ColliderTrigger>& zone) { player->SetPosition(zone->node().Position()); }
    ProductStacker& Carried() { return *player->productStacker; }
    BigInt Money() { return user.GetGoods(GoodsType::Money); }

    Ref<Player> player;
};

TEST_F(FacilityTest, AnItemInFlightTakesUpRoomButCannotBeTakenYet)
{
    ProductStacker& stack = AddStack(Root(), {{0, 0}, {100, 0}});
    stack.Init({.productIndex = Fish, .layout = ProductStacker::Layout::Display});
    Fill(stack, Fish, 2);
    EXPECT_TRUE(stack.IsMax());
    EXPECT_FALSE(stack.CanPop(Fish));

    Fill(stack, Fish, 4);
    StepFor(1);
    EXPECT_EQ(stack.CurrentProductCount(), 6);
    EXPECT_FALSE(stack.CanPop(Orange));
    // The sixth item has index 5 and would be in a third row of two columns; it is expected at
    // place 3, the second row of the second column. The 100 of that column's point is 1 in the
    // scene.
    EXPECT_EQ(stack.Top()->node().Position(), (Vec2{1, 0} + stack.GetStackLocalPosition(3))) << "two rows at most";
}

// A staff bird waits at a full shelf of what a machine made, even while all that fills it is still on its way.
TEST_F(FacilityTest, AShelfIsOfMachineMadeGoodsAsSoonAsTheyAreOnTheirWay)
{
    ProductStacker& stack = AddStack(Root(), {{0, 0}, {100, 0}});
    for (const auto& [product, isMachineMade] : {std::pair{Stew, true}, {Fish, false}}) {
        stack.Init({.productIndex = product, .layout = ProductStacker::Layout::Display});
        EXPECT_FALSE(stack.IsExpensiveProduct());
        Fill(stack, product, 2);
        ASSERT_TRUE(stack.IsMax());
        EXPECT_EQ(stack.IsExpensiveProduct(), isMachineMade) << product << " in flight";
        StepFor(1);
        EXPECT_EQ(stack.IsExpensiveProduct(), isMachineMade) << product << " landed";
    }
}

TEST_F(FacilityTest, ItemsPushedTogetherFlyToTheFirstFreePlaceAndOneThatIsTakenRestsAtItsColumnsFoot)
{
    ProductStacker& stack = AddStack(Root(), {{3, 0}});
    stack.Init({.productIndex = Fish});
    Fill(stack, Fish, 3);
    Step(2);
    const auto flying = stack.node().GetAllInChildren<Product>();
    ASSERT_EQ(flying.size(), 3u);
    // Two frames in, nothing has landed, so the first and the third both head for place 0, the
    // first free one, and share a position. They get places of their own on landing.
    EXPECT_EQ(flying[0]->node().LocalPosition(), flying[2]->node().LocalPosition());
    EXPECT_NE(flying[0]->node().LocalPosition(), stack.GetStackLocalPosition(0)) << "still in flight";

    StepFor(1);
    EXPECT_EQ(stack.Top()->node().LocalPosition(), stack.GetStackLocalPosition(2));
    EXPECT_EQ(stack.Pop()->node().LocalPosition(), Vec2{});
}

TEST_F(FacilityTest, ACarriedStackKeepsItsBooksWhenAnItemLeavesFromTheMiddleOrInFlight)
{
    for (const int product : {Fish, Orange, Fish}) {
        Fill(Carried(), product, 1);
    }
    StepFor(1);
    Carried().Pop(Orange)->Kill();
    EXPECT_EQ(Carried().Top()->node().LocalPosition(), Carried().GetStackLocalPosition(1));

    Fill(Carried(), Orange, 1);
    // Two fish and an orange, less the popped item, leave 2. Both counters have to agree on that
    // once the flight time is over.
    Carried().Pop()->Kill();
    StepFor(1);
    EXPECT_EQ(Carried().CurrentProductCount(), 2);
    EXPECT_EQ(Carried().TempProductCount(), 2);

    Fill(Carried(), Orange, 1);
    // An orange is still on its way here; it must not land on the emptied stack a moment later and
    // be counted.
    Carried().Kill();
    StepFor(1);
    EXPECT_EQ(Carried().CurrentProductCount(), 0);
    EXPECT_THAT(player->node().GetAllInChildren<Product>(), testing::IsEmpty());
}

TEST_F(FacilityTest, StandingOnAPurchaseZonePaysWhatThereIsAndTheGaugeMovesInWholePercent)
{
    FacilityBase& counter = Build(FacilityKind::Counter, 0, false);
    WorldBubble::Take<PurchaseBubble>(KEY_PurchaseBubble)->Init(counter);
    user.SetGoods(GoodsType::Money, 101);
    StandIn(counter.purchaseTrigger);
    StepFor(0.3f);
    EXPECT_EQ(Money(), 101);

    StepFor(3);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(counter.purchaseBubble->costText->text(), "199");
    // Paid are 101 of 300, or 0.3367, which the gauge cuts to 0.33.
    EXPECT_FLOAT_EQ(counter.purchaseBubble->guageFill->fillAmount, 0.33f);
    EXPECT_THAT(counter.node().GetAllInChildren<Product>(), testing::IsEmpty()) << "the coins have landed";
    EXPECT_FALSE(counter.navMeshModifier->IsEnabled());
}

TEST_F(FacilityTest, AFarmGrowsUntilItIsFullAndAgainWhenItIsPicked)
{
    auto& tree = Build<FacilityFarm>(FacilityKind::Tree, Fish);
    // At 2 seconds each, items are ready at 2 and 4, so 2 are there at 4.5. Another 20 seconds
    // would bring 10 more, but the stack stops at 4.
    StepFor(4.5f);
    EXPECT_EQ(tree.productStacker->CurrentProductCount(), 2);
    StepFor(20);
    EXPECT_EQ(tree.productStacker->CurrentProductCount(), 4);

    StandIn(tree.productTrigger);
    StepFor(1.5f);
    EXPECT_EQ(Carried().CurrentProductCount(), 4);
    EXPECT_TRUE(tree.productStacker->IsZero());
    // Growth goes on once there is room. The 1.5 and 1 seconds cover one period of 2 but not two,
    // and the bird is full with 4, so one item is left on the tree.
    StepFor(1);
    EXPECT_EQ(tree.productStacker->CurrentProductCount(), 1);
}

TEST_F(FacilityTest, AFarmWithAFakeProductWaitsForEachOneToBeTaken)
{
    auto& field = Build<FacilityFarm>(FacilityKind::Field, Fish, false);
    field.fakeProduct = AddArt(*field.position, "Field_Wheat");
    field.fakeProduct->node().SetActive(false);
    field.SetPurchaseCondition(true, true, true);
    // Ten seconds are time for five, but the one that is there holds back the next until it is
    // popped.
    StepFor(10);
    EXPECT_EQ(field.productStacker->CurrentProductCount(), 1);

    field.productStacker->Pop()->Kill();
    EXPECT_FALSE(field.fakeProduct->node().IsActive());
    StepFor(10);
    EXPECT_EQ(field.productStacker->CurrentProductCount(), 1);
}

TEST_F(FacilityTest, AShelfTakesOnlyItsProductAndItsSavedStockOutlastsItsTeardown)
{
    auto& shelf = Build<FacilityDisplay>(FacilityKind::Shelf, Fish);
    Fill(Carried(), Fish, 2);
    Fill(Carried(), Orange, 1);
    StandIn(shelf.productTrigger);
    StepFor(2);
    EXPECT_EQ(shelf.productStacker->CurrentProductCount(), 2);
    EXPECT_EQ(Carried().CurrentProductCount(), 1);
    EXPECT_TRUE(shelf.processAnimator->IsInState("Open"));

    shelf.SetProductCount(1);
    shelf.KillCB();
    StepFor(1);
    EXPECT_THAT(user.GetAllUserData(), testing::HasSubstr(R"("10111":2)"));
}

TEST_F(FacilityTest, CustomersFillAShelfsFreePlacesBeforeTheyShareOne)
{
    auto& shelf = Build<FacilityDisplay>(FacilityKind::Shelf, Fish);
    std::vector<Customer*> customers;
    for (int i = 0; i < 3; ++i) {
        shelf.AddWaitCustomer(*customers.emplace_back(&NewCustomer()));
    }
    shelf.RemoveWaitCustomer(*customers[1]);
    // Place 1 became free in the middle and goes to the next customer. With one more after that, 3
    // - 1 + 1 + 1 = 4 are waiting.
    EXPECT_EQ(&shelf.AddWaitCustomer(NewCustomer()), shelf.customerRallyPoints[1].Get());
    shelf.AddWaitCustomer(NewCustomer());
    EXPECT_EQ(shelf.WaitCustomerCount(), 4);
}

TEST_F(FacilityTest, AMachineNeedsBothIngredientsAndStopsAtAFullOutput)
{
    auto& machine = Build<FacilityMaker>(FacilityKind::DoubleMachine, Stew);
    Fill(Carried(), Fish, 4);
    StandIn(machine.inputTrigger);
    StepFor(5);
    EXPECT_EQ(machine.inputStackers[0]->CurrentProductCount(), 4);
    EXPECT_TRUE(machine.outputStacker->IsZero());

    Fill(*machine.inputStackers[0], Fish, 2);
    Fill(*machine.inputStackers[1], Orange, 6);
    // Six of each would make six stews in 12 seconds, but the output is full at 4, which leaves 6
    // - 4 = 2 of the Orange.
    StepFor(20);
    EXPECT_EQ(machine.OutputStackerCurrentCount(), 4);
    EXPECT_EQ(machine.inputStackers[1]->CurrentProductCount(), 2);

    StandIn(machine.outputTrigger);
    StepFor(1);
    EXPECT_EQ(Carried().Top()->ProductIndex(), Stew);
}

TEST_F(FacilityTest, BuffsShortenAMachinesTimeEvenToNothingAndWidenAllItsStacks)
{
    auto& machine = Build<FacilityMaker>(FacilityKind::DoubleMachine, Stew);
    user.AddBoostBuff(BuffType::AddFacilityStack, 2);
    EXPECT_EQ(machine.inputStackers[1]->maxProductCount, 6);

    user.AddCurrentCostumeBuff(BuffType::MachineSpeed, 50);
    EXPECT_FLOAT_EQ(machine.MaxProcessTime(), 1);
    // Together the two buffs take off 100 percent, so the time is 0. The machine still turns six
    // of each into six stews, and a gauge that shows a share of that time has nothing to divide by
    // and must read 0.
    user.AddCurrentCostumeBuff(BuffType::MachineSpeed, 50);
    Fill(*machine.inputStackers[0], Fish, 6);
    Fill(*machine.inputStackers[1], Orange, 6);
    StepFor(3);
    EXPECT_EQ(machine.OutputStackerCurrentCount(), 6);
    for (const ProductsBubble* bubble : Root().GetAllInChildren<ProductsBubble>()) {
        EXPECT_TRUE(!bubble->guageFill || bubble->guageFill->fillAmount == 0);
    }
}

TEST_F(FacilityTest, EveryMachineModelSoundsWhileItWorksAndOnlyThen)
{
    const auto isSounding = [](const FacilityMaker& machine) {
        return std::ranges::any_of(EnumValues<SFXType>(), [&](SFXType type) {
            const Ref<Node> place = machine.processAnimator->node();
            const SoundManager& sound = *SoundManager::Instance();
            // The effect may have been started by type or by name, and the sound manager treats
            // these as separate keys, so both are asked for.
            return sound.IsPlaying(type, place) || sound.IsPlaying(std::string(ToString(type)), place);
        });
    };
    for (const MachineModel model : EnumValues<MachineModel>()) {
        SCOPED_TRACE(ToString(model));
        SetModel(model);
        auto& machine = Build<FacilityMaker>(FacilityKind::Machine, Stew);
        Fill(*machine.inputStackers[0], Fish, 1);
        // The fish has to fly in first, so the 2 seconds of work are not over yet; the 3 seconds
        // further down see them end.
        StepFor(2);
        EXPECT_TRUE(machine.processAnimator->IsInState("Process"));
        EXPECT_TRUE(isSounding(machine));
        StepFor(3);
        EXPECT_FALSE(isSounding(machine));
    }
}

TEST_F(FacilityTest, ASaleMultipliesWithoutOverflowAndRoundsEachPercentageDown)
{
    user.AddBoostBuff(BuffType::SalesRevenue, 10);
    user.AddBoostBuff(BuffType::ADBoosterRevenue, 10);
    // Each 10 percent is added and cut in turn: 15 gives 16.5, so 16, and 16 gives 17.6, so 17.
    // Adding both at once would give 18.
    EXPECT_EQ(GetSalePrice(Fish), 17);
    EXPECT_EQ(GetSalePrice(Orange), 0) << "not on offer";

    user.AddBoostBuff(BuffType::IncreaseSalesRevenue, 2'000'000'000);
    // The factor comes first: 15 * 2,000,000,000 is 30,000,000,000, and two rises of 10 percent
    // make 36,300,000,000, beyond 32 bits. Applied last, to 17, it would give 34,000,000,000.
    EXPECT_EQ(GetSalePrice(Fish), 36'300'000'000);
}

TEST_F(FacilityTest, ARefundIsHalfTheFirstPriceWithHalvesToEven)
{
    const BigInt huge = BigInt::Pow(10, 30);
    // Halves go to the even neighbour: 3 gives 1.5, so 2, and 5 gives 2.5, so 2 as well. The last
    // price has 31 digits, more than a double or a 64-bit integer can hold exactly.
    for (const auto& [price, refund] :
         std::vector<std::pair<BigInt, BigInt>>{{1, 0}, {3, 2}, {5, 2}, {7, 4}, {8, 4}, {huge + 3, huge / 2 + 2}}) {
        SetFirstPrice(price);
        EXPECT_EQ(GetRefund(Fish), refund) << price;
    }
}

// Five layers of four coins and ten spare ones are shown; the sales past them are only amounts until they are paid.
TEST_F(FacilityTest, EverySaleIsOnThePileAndWhatThePileCannotShowIsPaidInBulk)
{
    auto& counter = Build<FacilityCounter>(FacilityKind::Counter);
    EXPECT_FALSE(counter.CanCalculate());
    StandIn(counter.productTrigger);
    Step();
    EXPECT_TRUE(counter.CanCalculate());

    Sell(counter, 35);
    StepFor(5);
    const Label& bubble = *counter.node().GetInChildren<CounterBubble>()->moneyText;
    EXPECT_EQ(counter.PileCoins(), 35);
    EXPECT_EQ(counter.moneyStacker->CurrentProductCount(), 30);
    // The bubble names the worth of the whole pile, 35 * 15 = 525, and not just of the 30 coins
    // shown.
    EXPECT_EQ(bubble.text(), "525");

    StandIn(counter.moneyTrigger);
    ASSERT_TRUE(StepUntil([&] { return Money() > 0; }));
    // The 5 coins beyond the 30 shown are paid first, in one sum of 75; the other 450 follow from
    // the shown ones.
    EXPECT_EQ(Money(), 5 * 15);
    StepFor(5);
    EXPECT_EQ(Money(), 525);
    EXPECT_EQ(bubble.text(), "0");
    EXPECT_FALSE(SoundManager::Instance()->IsPlaying(SFXType::SFX_Get_Money));
}

TEST_F(FacilityTest, ACoinInFlightAtATeardownPaysNothingAndLeavesTheBird)
{
    auto& counter = Build<FacilityCounter>(FacilityKind::Counter);
    Sell(counter, 1);
    StandIn(counter.moneyTrigger);
    // A coin on its way to the bird hangs under the player's node, which is how the test catches
    // one in flight. Destroying the counter's node does not reach it there, so the teardown has to
    // see to it.
    ASSERT_TRUE(StepUntil([&] { return player->node().GetInChildren<Product>(); }));
    counter.KillCB();
    counter.node().Destroy();
    StepFor(1);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(player->node().GetInChildren<Product>());
}

TEST_F(FacilityTest, ARepeatedTeardownLeavesABubbleWithItsNewOwner)
{
    auto& first = Build<FacilityMaker>(FacilityKind::Machine, Stew);
    first.KillCB();
    Build<FacilityMaker>(FacilityKind::Machine, Stew);
    // The first machine gave its bubble back in KillCB, and the second now uses it. Switching the
    // first off tears it down again, which must not take the bubble from the second.
    first.node().SetActive(false);

    const auto bubbles = Root().GetAllInChildren<ProductsBubble>();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_TRUE(bubbles[0]->IsRunning());

    for (const FacilityKind kind : EnumValues<FacilityKind>()) {
        // Teardown must also work for a facility of each kind that was never given stage data or a
        // purchase state.
        BuildHidden(kind, Fish).KillCB();
    }
}

} // namespace
} // namespace fizz
