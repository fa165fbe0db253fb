/*
 * Runs a customer's visit from its spawn to its return to the pool. Init flies it in and walks it
 * to a door, where RunLifeProcess takes over: it shops, pays if it holds anything, and hands over
 * to Leave, which ends in Kill. Legs of the journey are chained through _destinationReachedEvent,
 * while the shopping and paying routines poll _isMoving instead. _holdTime measures the patience
 * at a shelf and later decides the mood in which the bird leaves.
 */
#include "Game/Character/Customer.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/ClickableObject.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/MartDoor.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float Tick = 0.1f;      // Of shopping and paying.
constexpr float RetrySeconds = 2; // Before it looks for a shelf or a counter again.
constexpr float ThrowSeconds = 2; // From deciding to drop something to dropping it.
// One point takes 67 moving steps, as 66 of them add up to only 0.99.
constexpr float PointsPerStep = 0.015f;
constexpr int MostWaitingAtShelf = 4; // With more it goes elsewhere.

MartDoor& DoorNearest(const Node& bird)
{
    const StageObject& stage = *StageObject::Current();
    return *stage.martDoors.at(stage.GetNearestDoor(bird.Position()));
}

} // namespace

void Customer::Init(Ref<Node> martDoorTransform)
{
    KillBubble();
    UserData& user = UserData::Instance();
    user.AddBuffChangeCallback(BuffType::CustomerSpeed, this, &Customer::OnSpeedBuff, true);
    user.AddBoostChangeCallback(BuffType::CustomerSpeed, this, &Customer::OnSpeedBoost);
    clickableObject->SetClickAction({this, &Customer::OnCustomerTouch});

    paperBag->SetActive(false);
    node().SetActive(true);
    // Null keeps the bird where it is; the first leg is started below, once the state of the last
    // life is cleared.
    Chaser::Init(nullptr);
    productStacker->maxProductCount = int(GameConfig::Const_Customer_ProductList_Max());

    _currentShoppingList.clear();
    _currentDisplay = nullptr;
    currentContainerOrder = 0;
    isUseTipBox = false;
    // Drops are armed for one life only, so SetThrowTrash and SetThrowEventObject take effect only
    // when called after Init.
    _trash.isPending = false;
    _eventObject.isPending = false;
    _holdTime = 0;
    _moveTime = 0;
    _movePoint = 0;

    // Set before GoTo, because SetDestination plans the route at once and reads this flag:
    // straight in flight, along the mesh on foot.
    _isFly = true;
    GoTo(*martDoorTransform, [this] {
        _isFly = false;
        GoTo(*DoorNearest(node()).martDoorPosition, [this] { StartRoutine(RunLifeProcess()); });
    });
}

void Customer::Kill(bool killByScene)
{
    if (!killByScene) {
        std::erase(GameScene::Instance()->currentCustomers, Ref<Customer>(this));
    }
    // Dropped without being called: a customer that is killed early does not report that it left.
    // Leave takes the callback out and runs it before it comes here.
    customerOutCallback = nullptr;
    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::CustomerSpeed, this, &Customer::OnSpeedBuff);
    user.RemoveBoostChangeCallback(BuffType::CustomerSpeed, this, &Customer::OnSpeedBoost);
    _speedAura.Hide();
    KillBubble();
    Chaser::Kill(false);
    // Comes last, since it gives the node up.
    PrefabManager::Instance()->KillPrefab(KEY_Customer, node());
}

void Customer::OnSpeedBuff(int value)
{
    // The value is a percentage on top of the base: 20 gives 1.2 times the configured speed.
    currentMoveSpeed = GameConfig::Const_Customer_Speed() * float(100 + value) / 100;
}

void Customer::OnSpeedBoost(bool isOn)
{
    _speedAura.Set(isOn, VFX_Type::VFX_Buff_NPC, *bodyTransform);
}

void Customer::OnCustomerTouch()
{
    PlaySound(SFXType::SFX_Bird_chirp, bodyTransform);
}

void Customer::GoTo(const Node& place, Callback<> onArrival)
{
    // Must be assigned before SetDestination, which runs it inside the call when the bird is
    // already at the place.
    _destinationReachedEvent = std::move(onArrival);
    SetDestination(place);
}

void Customer::OnStep(Vec2 /*direction*/)
{
    if (_isFly) {
        bodyAnimator->overlayWeight = 0;
    }
    bodyAnimator->SetTrigger(_isFly ? bird::Trigger::Fly : bird::Trigger::Run);

    // Steps count only on the way to a shelf, as _currentDisplay is null on the other walks.
    if (_currentDisplay && (_moveTime += PointsPerStep) >= 1) {
        _moveTime = 0;
        ++_movePoint;
        for (Drop* drop : {&_trash, &_eventObject}) {
            // The drop stays pending until it has really fallen, so one that was called off is
            // tried again at a later point.
            if (drop->isPending && _movePoint >= drop->point) {
                Throw(*drop);
            }
        }
    }
}

// Takes the place of the base version rather than calling it, so that a bird with products stops
// in its carrying pose.
void Customer::ReachProcess()
{
    _isMoving = false;
    if (bodyAnimator->IsEnabled()) {
        bodyAnimator->SetTrigger(productStacker->IsZero() ? bird::Trigger::Stop : bird::Trigger::StopCarrying);
    }
    productStacker->ReturnShakeStacker();
    // Runs last because it may start the next leg, which sets _isMoving again.
    _destinationReachedEvent();
}

Routine Customer::RunLifeProcess()
{
    // Otherwise each arrival at a shelf would run the door's handler again and start a second life
    // process.
    _destinationReachedEvent = nullptr;
    co_await ShoppingProcess();

    for (Drop* drop : {&_trash, &_eventObject}) {
        // This is the last try, so the flag is cleared here whether or not the throw succeeds.
        if (std::exchange(drop->isPending, false)) {
            Throw(*drop);
        }
    }
    StageObject::Current()->SetMaxThrowTrashPoint(_movePoint);

    if (!productStacker->IsZero()) {
        // Forgets the wait at the shelves, so a bird that has paid leaves content even if its
        // patience ran out while shopping.
        _holdTime = 0;
        co_await CalculateProcess();
    }

    if (IsCrossHoldTime()) {
        _customerBubble->SetProductEcts(ProductsEmotion::Emotion::Embarrassment, true);
    } else {
        bodyAnimator->overlayWeight = 1;
        paperBag->SetActive(true);
        _customerBubble->node().SetActive(false);
    }
    // Chosen from where the bird stands now, so it need not be the door it came in by.
    Leave(DoorNearest(node()));
}

void Customer::Leave(Ref<MartDoor> door)
{
    // Runs two legs later, long after this call has returned, and therefore holds the door by
    // value.
    const auto flyOff = [this, door] {
        _isFly = true;
        GoTo(*door->npcSpawnPosition, [this] {
            // Taken out before it runs, so Kill finds it empty and it cannot run twice.
            std::exchange(customerOutCallback, nullptr)();
            UserData::Instance().userStageData.CountCustomer();
            Kill(false);
        });
    };
    GoTo(*door->martDoorPosition, [this, door, flyOff] { GoTo(*door->npcFlyPosition, flyOff); });
}

Routine Customer::ShoppingProcess()
{
    while (true) {
        _currentDisplay = GetNextDisplay();
        if (!_currentDisplay) {
            // With something in hand the bird goes to pay; empty-handed it keeps looking for a
            // shelf.
            if (!productStacker->IsZero()) {
                co_return;
            }
            co_await WaitRealSeconds(RetrySeconds);
            continue;
        }

        const int productIndex = _currentDisplay->productStacker->CurrentProductIndex();
        const int wanted =
            Rng().Range(int(GameConfig::Const_ProductType_Min()), int(GameConfig::Const_ProductType_Max()) + 1);
        // Noted before the walk, so this product is not chosen again even if the bird gets none of
        // it.
        _currentShoppingList.push_back(productIndex);
        ShowWish(productIndex, wanted);
        // No arrival handler is set here; TakeFromDisplay waits for _isMoving to fall.
        SetDestination(_currentDisplay->AddWaitCustomer(*this));
        co_await TakeFromDisplay(productIndex, wanted);

        std::exchange(_currentDisplay, nullptr)->RemoveWaitCustomer(*this);
        if (productStacker->IsMax() || IsCrossHoldTime()) {
            co_return;
        }
    }
}

// A shelf that it has not been to, as long as it has room to spare; otherwise null.
FacilityDisplay* Customer::GetNextDisplay() const
{
    const float threshold =
        Rng().Value() > 0.4f ? GameConfig::Const_ProductType_Max() : GameConfig::Const_ProductType_Max_B();
    // The room left must exceed the threshold: with a maximum of 10, 7 held and a threshold of 3,
    // the bird stops shopping.
    if (productStacker->maxProductCount - productStacker->TempProductCount() <= int(threshold)) {
        return nullptr;
    }
    const StageObject& stage = *StageObject::Current();
    auto shelves = stage.GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display);
    std::erase_if(shelves, [&](const FacilityDisplay* shelf) {
        const int productIndex = shelf->productStacker->CurrentProductIndex();
        // Visits are compared by product, so a second shelf with the same product is skipped too.
        // A shelf with four waiting still takes a fifth customer.
        return std::ranges::count(_currentShoppingList, productIndex) > 0 ||
               shelf->WaitCustomerCount() > MostWaitingAtShelf || !ValueOr(stage.cachedProductData, productIndex);
    });
    return shelves.empty() ? nullptr : Rng().Pick(shelves);
}

// Ends when it has them all, can hold no more, or has waited too long.
Routine Customer::TakeFromDisplay(int productIndex, int remainCount)
{
    _holdTime = 0;
    // The walk does not use up patience, as _holdTime grows only in the loop below.
    while (_isMoving) {
        co_await WaitSeconds(Tick);
    }
    while (remainCount > 0) {
        if (productStacker->TryPop(_currentDisplay->productStacker.Get())) {
            // Each product renews the patience, so the limit applies to the wait for one product
            // and not to the whole stay.
            _holdTime = 0;
            _currentDisplay->PlayDoorAnimation();
            _customerBubble->ChangeRemainCount(productIndex, --remainCount);
        }
        if (productStacker->IsMax()) {
            co_return;
        }
        _holdTime += Tick;
        if (IsCrossHoldMessageTime()) {
            _customerBubble->SetProductEcts(ProductsEmotion::Emotion::Embarrassment, true);
        }
        if (IsCrossHoldTime()) {
            co_return;
        }
        // This loop drives the stacker's cooldown, and must add the same time as it waits.
        productStacker->currentPushCooltime += Tick;
        co_await WaitSeconds(Tick);
    }
}

bool Customer::IsCrossHoldTime() const
{
    return _holdTime >= GameConfig::Const_Customer_Hold_Time();
}

bool Customer::IsCrossHoldMessageTime() const
{
    return _holdTime >= GameConfig::Const_Customer_Hold_Message_Time();
}

Routine Customer::CalculateProcess()
{
    _customerBubble->SetCashierEmotion();
    Ref<FacilityCounter> counter;
    // The assignment is the test: the bird stands and asks again until there is a counter.
    while (!(counter = StageObject::Current()->GetNearestCounter(node().Position()))) {
        co_await WaitSeconds(RetrySeconds);
    }
    SetDestination(counter->LastCustomerRallyPoint());
    co_await NextFrame();
    // It joins the queue soon after setting out, not on arrival, so _isMoving has to be checked
    // before it is served.
    counter->AddWaitCustomer(*this);
    counter->SortWaitCustomers();

    // Fixed before the first product is handed over, as cashierWork gets it each time beside the
    // current count.
    const int countAtArrival = productStacker->TempProductCount();
    while (true) {
        co_await WaitSeconds(Tick);
        if (_isMoving) {
            continue;
        }
        Face(true);
        // Only the head of the queue is served, and only while the counter can work; the others
        // try again at the next tick.
        if (counter->GetWaitCustomerIndex(*this) != 0 || !counter->CanCalculate()) {
            continue;
        }
        Product* product = productStacker->Pop();
        counter->paperBag->SetActive(product != nullptr);
        // One product goes over per tick, and an empty pop ends the sale: three products take four
        // passes, the last of which hides the counter's bag.
        if (!product) {
            break;
        }
        counter->CounterPop(product);
        PlaySound(SFXType::SFX_Package, bodyTransform);
        counter->cashierWork(productStacker->StackProductsCount(), countAtArrival);
    }

    // Leaving the queue lets the next customer reach index 0.
    counter->RemoveWaitCustomer(*this);
    counter->SortWaitCustomers();
    PlaySound(SFXType::SFX_Cashier_Force, bodyTransform);
}

void Customer::SetThrowTrash(int point)
{
    _trash.isPending = true;
    _trash.point = point;
}

void Customer::SetThrowEventObject(int point)
{
    _eventObject.isPending = true;
    _eventObject.point = point;
}

void Customer::Throw(Drop& drop)
{
    // At most one routine runs for each drop; a new throw starts the delay afresh.
    drop.routine.Stop();
    drop.routine = StartRoutine(ThrowProcess(&drop));
}

// Nothing is dropped by a bird that stands, nor from the air, where it might fall out of the player's reach.
Routine Customer::ThrowProcess(Drop* drop)
{
    co_await WaitRealSeconds(ThrowSeconds);
    // Checked after the delay, since what counts is the state at the moment of dropping.
    if (!_isMoving || _isFly) {
        co_return;
    }
    drop->isPending = false;
    if (drop == &_trash) {
        StageObject::Current()->AddTrash(node().Position(), false);
    } else {
        StageObject::Current()->AddEventObject(node().Position());
    }
}

void Customer::ShowWish(int productIndex, int count)
{
    // One bubble serves all the shelves of a visit and stays until KillBubble.
    if (!_customerBubble) {
        _customerBubble = WorldBubble::Take<ProductsBubble>(KEY_Product_Bubble_Customer);
    }
    _customerBubble->SetProductList({{productIndex, count}});
    _moveCB = [this] { _customerBubble->node().SetPosition(node().Position()); };
    // Places the bubble at once, as a bird that is already at the shelf takes no step that would
    // do it.
    _moveCB();
}

void Customer::KillBubble()
{
    // Cleared before the release, because this callback uses the bubble at every step.
    _moveCB = nullptr;
    WorldBubble::Release(_customerBubble, KEY_Product_Bubble_Customer);
}

} // namespace fizz
