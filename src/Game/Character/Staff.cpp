/*
 * Brings pooled staff birds onto the stage, sends them to work, runs the cashier and takes birds
 * back. Take hands out a hidden bird, Appear resets and shows it, and its body follows once the
 * colour is ready. SetStageData then waits for the navigation mesh before the role's work begins:
 * a cashier walks to its counter, while stockers and makers start their rounds. Kill undoes the
 * connections made on the way and returns the node to the pool.
 */
#include "Game/Character/Staff.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/Bubbles/CounterBubbles.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"

// Coming and going, and the cashier.
namespace fizz {
namespace {

constexpr float AppearSeconds = 0.2f;

// A bird that is nearer than this to walkable ground finds its way from where it is.
constexpr float MostOffMesh = 1;

} // namespace

Staff& Staff::Take()
{
    Staff& staff = *PrefabManager::Instance()->GetPrefab<Staff>(KEY_Staff, *GameScene::Instance()->staffParent);
    staff.node().SetActive(false);
    return staff;
}

void Staff::ShowHireEffect(Ref<Node> point, Callback<> callback)
{
    if (!point) {
        return;
    }
    // The point is held by value and checked again, because it may be gone or hidden when the
    // effect gets this far; the callback is then dropped.
    const auto appear = [point, callback] {
        if (point && point->IsActiveInHierarchy()) {
            callback();
        }
    };
    EffectManager::Instance()
        ->ShowVFX(VFX_Type::VFX_Spawn_NPC, point->Position())
        ->InsertCallback(AppearSeconds, appear);
}

void Staff::Awake()
{
    Chaser::Awake();
    // The player wakes a sleeping bird by coming up to it.
    repairTrigger->onPlayerUpdate.Connect(this, &Staff::WakeIfAsleep);
}

void Staff::Place(int npcIndex, Vec2 position)
{
    Appear(npcIndex, position, "", std::nullopt);
}

void Staff::Appear(int npcIndex, Vec2 position, std::string_view nameSuffix, std::optional<BirtColorType> color)
{
    node().name = fmt::format("Staff_{}{}", npcIndex, nameSuffix);
    node().SetActive(true);
    StandAt(position);
    InitStaff(GetTable<NPCTable>().GetData(npcIndex));
    GameScene::Instance()->currentStaffs.emplace_back(this);

    // Hidden until SetCostume, so the bird is not seen before its colour is set.
    bodyTransform->SetActive(false);
    birdBodyManager->SetBirdColor(color.value_or(_npcData.Prefab), {this, &Staff::SetCostume});
}

// The bird comes from a pool, so whatever an earlier stay left behind is reset here. Clearing
// _isKill arms the cleanup in Kill again.
void Staff::InitStaff(const NPCTableData& npcTableData)
{
    Chaser::Init(nullptr);
    Face(true);
    _npcData = npcTableData;
    _inGameIndex = npcTableData.Index;
    _staffWaitPoint = nullptr;
    _terms = {};
    _remainHireTime = 0;
    _isHired = false;
    _isSleep = false;
    _isKill = false;

    // Comes after _npcData and _terms, which decide the buffs and the doubling; the stamina is
    // filled last because ApplyBuffs sets its maximum.
    ListenToBuffs(true);
    ApplyBuffs();
    _currentStamina = _maxStamina;
}

void Staff::SetCostume()
{
    bodyTransform->SetActive(true);
    bodyAnimator->Play(bird::State::Idle);
    birdBodyManager->currentBirdBody->InitBirdBody(false);
}

void Staff::SetStageData(Ref<Node> waitPoint)
{
    StartRoutine(WaitForNavMeshAndInitialize(waitPoint));
}

Routine Staff::WaitForNavMeshAndInitialize(Ref<Node> waitPoint)
{
    co_await WaitWhile([] { return GameScene::Instance()->IsUpdatingNavMesh(); });
    co_await NextFrame();
    const Vec2 walkable = SmartPositionCorrection(_initPosition).value_or(_initPosition);
    // Small gaps are left alone: a bird 0.4 off the mesh stays, one 1.7 off is moved to the
    // walkable point. If no such point is found, it stays as well.
    StandAt(glm::distance(walkable, _initPosition) > MostOffMesh ? walkable : _initPosition);
    ContinueStageDataSetup(*waitPoint);
}

void Staff::ContinueStageDataSetup(Node& waitPoint)
{
    _staffWaitPoint = waitPoint;
    // A bird of another type gets its wait point but no work.
    if (_npcData.Type == StaffType::Cashier) {
        InitCashier();
    } else if (_npcData.Type == StaffType::Stocker || _npcData.Type == StaffType::Maker) {
        InitProcess();
    }
}

void Staff::Kill(bool killByScene)
{
    pendingPlacement = nullptr;
    // The cleanup runs once per stay. A bird that is already marked, such as one that has not
    // appeared yet, only goes back to the pool.
    if (!std::exchange(_isKill, true)) {
        // With killByScene the entry in currentStaffs is left to the caller.
        if (!killByScene) {
            std::erase(GameScene::Instance()->currentStaffs, Ref<Staff>(this));
        }
        if (const Ref<StageObject> stage = StageObject::Current()) {
            stage->facilityAddCallback.Disconnect(this);
            stage->stageLoadCallback.Disconnect(this);
        }
        if (const Ref<FacilityCounter> counter = std::exchange(_counter, nullptr)) {
            // Disconnected first, so that IsEmpty no longer counts this bird.
            counter->cashierWork.Disconnect(this);
            counter->SetHasStaff(!counter->cashierWork.IsEmpty());
        }
        WorldBubble::Release(_cashierBubble, KEY_CashierBubble);
        // The member is already empty when the old route gives up its claim.
        std::exchange(_route, {}).ReleaseClaim();
        ListenToBuffs(false);
        Chaser::Kill(killByScene);
    }
    PrefabManager::Instance()->KillPrefab(KEY_Staff, node());
}

// Its load goes on leaning until the next product comes or goes.
void Staff::ReachProcess()
{
    _isMoving = false;
    bodyAnimator->SetTrigger(productStacker->IsZero() ? bird::Trigger::Stop : bird::Trigger::StopCarrying);
    // Comes last, since the event may set a trigger of its own, as TakeCounter does, which the
    // stop trigger must not follow.
    _destinationReachedEvent();
}

void Staff::InitCashier()
{
    const auto counters = StageObject::Current()->GetPurchasedFacilitys<FacilityCounter>(FacilityType::Counter);
    // Groups count from 1, so group 2 takes counters[1]. A group without a purchased counter
    // leaves the bird where it stands.
    if (_npcData.Group >= 1 && _npcData.Group <= std::ssize(counters)) {
        _counter = counters[size_t(_npcData.Group) - 1];
        _destinationReachedEvent = {this, &Staff::TakeCounter};
        SetDestination(*_counter->productStacker->staffRallyPoint);
    }
}

// Only a counter's first cashier is told of its work.
void Staff::TakeCounter()
{
    _destinationReachedEvent = nullptr;
    Face(false);
    bodyAnimator->SetTrigger(bird::Trigger::CashierIdle);
    _counter->SetHasStaff(true);
    if (_counter->cashierWork.IsEmpty()) {
        _counter->cashierWork.Connect(this, &Staff::CashierWork);
    }
    // A bubble from an earlier arrival goes back first, or its reference would be overwritten.
    WorldBubble::Release(_cashierBubble, KEY_CashierBubble);
    _cashierBubble = WorldBubble::Take<CashierBubble>(KEY_CashierBubble);
    _cashierBubble->InitCashierBubble(node().Position());
}

void Staff::CashierWork(int currentCount, int allCount)
{
    // The gauge is given the difference: a currentCount of 2 with an allCount of 8 passes 6 and 8.
    _cashierBubble->UpdateCash(GaugeFill(float(allCount - currentCount), float(allCount)));
    bodyAnimator->SetTrigger(bird::Trigger::CashierWork);
}

} // namespace fizz
