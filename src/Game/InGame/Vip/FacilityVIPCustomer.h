#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

class PendingPayout;
class PopupVIPCustomer;
class ProductStacker;
class VipBubble;

// The parking spot where a VIP lands now and then with an order. A VIP waits for a limited time; one whose order is
// complete waits until the reward is taken, and leaves a present. The order and its time are kept in the stage's
// record, and shown over the car, on the order screen and on the HUD.
class FacilityVIPCustomer : public FacilityBase {
public:
    // The current stage's, bought or not; empty when it has none.
    static Ref<FacilityVIPCustomer> Current();

    // Set by the template. The car parks on its parent's point, and the zone is optional.
    Ref<Node> carBody;
    Ref<Node> exitTransform; // Where the car comes from and flies back to.
    float moveTime = 0;
    Ref<ProductStacker> productStacker; // Deliveries fly to it, and are gone.
    Ref<ColliderTrigger> productTrigger;
    float productThreshold = 0; // Seconds between two deliveries.
    float tweenProcessTime = 0;
    Ref<Node> presentObject;
    Ref<Node> presentPos;
    Ref<Animator> presentAnimator;
    Ref<PendingPayout> payout;

    // Whether the last car has landed; it may have left since.
    bool IsMoveComplete() const { return _isMoveComplete; }
    bool IsParked() const { return bool(_vipBubble); }
    bool IsOrderComplete() const;
    int RemainProduct(int productIndex) const { return ValueOr(_cachedVIPCustomerData, productIndex); }

    // A VIP arrives now; the second is for one that cuts the wait short.
    void EnterProcess();
    void ResetVIPCooltime();

    // These do nothing unless a VIP is parked. ClearProduct counts all that remains as delivered.
    void AddProduct(int productIndex);
    void ClearProduct();
    void CheckDone();
    void AddVIPDuration(float duration);
    void ExitProcess(bool reward, bool isAd);

    void KillCB() override;

private:
    void InitTrigger() override;
    void PurchasedCB(bool isLoad) override;

    // The visit.
    void InitVIPProcess(bool isLoad);
    void StartWaiting(float cooltime);
    Routine WaitNextVIP(float remain);
    void Land();
    Routine WaitThisVIP();
    void ShowTime(float seconds) const;
    void EndVisit();
    void FlyAway();
    Routine co_VipPresent();

    // The order.
    void ListOrder();
    void ShowRemainCount(int productIndex) const;
    void Deliver(int productIndex);

    // The zone.
    void SetZoneActive(bool isActive) const;
    void OfferReward() const;
    void DeliveryStep();
    void PlayerTryPop(ProductStacker& playerStacker);

    Ref<PopupVIPCustomer> _vipPopup;   // Known from the purchase to the teardown.
    Ref<VipBubble> _vipBubble;         // Held while a VIP is parked.
    IdMap<int> _cachedVIPCustomerData; // What remains of the order, by product.
    float _vipCustomerCurrentDuration = 0;
    RoutineHandle _waitProcess;
    RoutineHandle _waitNextProcess;
    RoutineHandle _vipPresent;
    bool _isMoveComplete = false;
};

} // namespace fizz
