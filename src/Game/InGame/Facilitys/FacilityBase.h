#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Table/Enums.h"
#include "Game/Table/StageTables.h"

namespace fizz {

class Animator;
class ColliderTrigger;
class NavArea;
class Player;
class PurchaseArea;
class PurchaseBubble;

// What all facilities share. One is hidden, then offered on its purchase zone, and then bought: its body shows, and its
// own work starts.
class FacilityBase : public Component {
public:
    // Set by the template. Only the body is a must.
    FacilityType facilityType = FacilityType::None;
    Ref<Node> bodyObject;
    Ref<Node> position; // The standing part of the body, which is sorted with the birds.
    Ref<Animator> processAnimator;
    Ref<ColliderTrigger> purchaseTrigger;
    Ref<PurchaseArea> purchaseArea;
    Ref<NavArea> navMeshModifier; // The footprint.
    bool defaultWalkable = false;
    Ref<Node> findLocationArrow;
    Ref<Node> findLocationArrowTransfrom;
    Ref<Node> vfxPoint;

    // Set by the stage, and by the bubble itself.
    StageTableData stageData;
    Ref<PurchaseBubble> purchaseBubble;

    int StageLevel() const { return stageData.Level; }
    bool IsPurchased() const { return _isPurchased; }
    Node& BodyTransform() const { return *bodyObject; }
    Node& PurchaseTransform() const;
    Node& VFXPoint() const { return vfxPoint ? *vfxPoint : node(); }

    // `isLoad`: restored from the record, not bought now.
    void SetPurchaseCondition(bool isPurchasable, bool isPurchased, bool isLoad);
    void SetPurchaseBubble(const BigInt& remainCost);
    void SetWalkable(bool isWalkable);

    // Sets the body's depth from where it stands.
    void opendPositionEvent();

    // Points the facility out for a moment.
    void EnableFindLocationArrow();

    // Lets go of bubbles and listeners. Harmless when repeated, and before the set-up. An override calls this one.
    virtual void KillCB();

    // A developer's short cut: shows the facility as bought, for that product or a usual one.
    virtual void TestStart(int id);

protected:
    // The set-up, once: it runs the next three in their order.
    virtual void InitFacility();
    virtual void InitStacker() {}
    virtual void InitTrigger() {}
    virtual void InitProcess() {}

    virtual void PurchasedCB(bool isLoad);

    void OnDisable() override { KillCB(); }

    // The product of a farm, a machine or a shelf.
    int ProductIndex() const { return stageData.ValueId1; }

    // Whether a purchase is one that the missions hear of.
    bool IsPaidNow(bool isLoad) const { return !isLoad && stageData.UnlockCost > 0; }

    // Counts one under that value, and one under 0 for the missions that take any.
    static void CountMissionAndAny(MissionCategoryType category, int value);

    void SetPurchaseAreaColor(std::string_view colorKey);
    void SetAnimatorTrigger(std::string_view trigger);

    // Sends what is on its way to that holder back to its pool, without the arrival.
    static void KillProductsAt(const Ref<Node>& holder);

    Ref<Player> _player;

private:
    void PaymentStep();
    void LeavePurchaseZone();
    void MoneyPush(const Node& endTarget, const Node& startTarget);
    Routine FindLocationArrowProcess();

    RoutineHandle _findLocationArrowRoutine;
    bool _isPurchased = false;
    bool _isInit = false;
};

} // namespace fizz
