#include "Game/Character/Staff.h"

#include "Game/Core/GameConfig.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/ProductTables.h"

// The rounds of stockers and makers.
namespace fizz {

void Staff::InitProcess()
{
    StageObject& stage = *StageObject::Current();
    stage.facilityAddCallback.ConnectOnce(this, &Staff::RefreshStaff);
    _route = StaffRoute(*this, stage);
    _route.RegisterStackers();
    _currentStaffProcess = StartRoutine(StaffProcess());
}

// One purchase can bring several facilities, so the bird looks round once, a frame later.
void Staff::RefreshStaff(int productIndex)
{
    if (_route.Handles(productIndex) && !_refreshRoutine.IsRunning()) {
        _refreshRoutine = StartRoutine(RefreshProcess());
    }
}

Routine Staff::RefreshProcess()
{
    co_await NextFrame();
    _route.RegisterStackers();
}

Routine Staff::StaffProcess()
{
    co_await WaitSeconds(1);
    while (true) {
        co_await WaitUntil([this] { return _route.HasProduct() || IsHireOver(); });
        _route.FindPopStacker();
        _route.FindPushStacker();
        co_await PopProcess();
        co_await PushProcess();
        _route.EndRound();
        if (IsHireOver()) {
            break;
        }
        if (_currentStamina > 0) {
            _route.SetNextProductOrder();
        }
    }
    co_await HireEndProcess();
}

// Takes no more than the target has room for, and gives up when it has stood idle for too long.
Routine Staff::PopProcess()
{
    if (!_route.Source() || !_route.Target()) {
        co_return;
    }
    const float waitTime = GameConfig::Time_Staff_Wait();
    for (float patience = waitTime; _route.Target()->IsMax();) {
        if (!_isMoving && (patience -= Tick) <= 0) {
            co_return;
        }
        co_await WaitSeconds(Tick);
    }

    SetDestination(*_route.Source()->staffRallyPoint);
    for (float patience = waitTime; productStacker->TempProductCount() < GetPopCount();) {
        co_await UntilStopped();
        if (_route.Source()->IsZero()) {
            if (_npcData.Type == StaffType::Stocker) {
                _route.FindPopStacker();
                SetDestination(*_route.Source()->staffRallyPoint);
            }
            if ((patience -= Tick) <= 0) {
                co_return;
            }
        } else {
            if (!productStacker->hasPlayer && productStacker->TryPop(_route.Source().Get())) {
                patience = waitTime;
            }
            productStacker->currentPushCooltime += Tick;
        }
        co_await WaitSeconds(Tick);
    }
    _route.ReleaseClaim();
}

int Staff::GetPopCount() const
{
    const ProductStacker& target = *_route.Target();
    return std::min(productStacker->maxProductCount, target.maxProductCount - target.TempProductCount());
}

// What the target has no room or no use for is thrown away. Only what a machine has made is worth waiting with, and
// only while the hire lasts.
Routine Staff::PushProcess()
{
    const Ref<ProductStacker> target = _route.Target();
    if (!target || productStacker->IsZero()) {
        co_return;
    }
    co_await WalkTo(target->staffRallyPoint);
    while (target) {
        // What a machine made is worth waiting for at a full shelf; anything else goes to the trash.
        if (target->IsMax()) {
            if (!target->IsExpensiveProduct() || _route.CurrentProduct().MaterialId2 > 0) {
                break;
            }
            co_await WaitUntil([target] { return !target || !target->IsMax(); });
        }
        // A load that the target will not take goes to the trash too, or the bird would stand there for good.
        const bool hasAllLanded = productStacker->CurrentProductCount() == productStacker->TempProductCount();
        if (!target || (hasAllLanded && !productStacker->CanPop(target->CurrentProductIndex()))) {
            break;
        }
        if (!productStacker->hasPlayer) {
            productStacker->TryPush(target.Get());
        }
        productStacker->currentPopCooltime += Tick;
        if (productStacker->IsZero()) {
            co_return SetDestination(*_staffWaitPoint);
        }
        co_await WaitSeconds(Tick);
        co_await UntilStopped();
    }
    co_await TrashProcess();
}

// Without a trash can the bird keeps its load.
Routine Staff::TrashProcess()
{
    const Ref<FacilityTrashCan> can = StageObject::Current()->GetNearestTrashCan(node().Position());
    if (!can || productStacker->IsZero()) {
        co_return;
    }
    co_await WalkTo(can->staffRallyPoint);
    while (Product* product = productStacker->Pop()) {
        can->PushToTrashCan(product, false);
        co_await WaitSeconds(Tick);
    }
    can->IdleToTrashCan();
    co_await WalkTo(_staffWaitPoint);
}

} // namespace fizz
