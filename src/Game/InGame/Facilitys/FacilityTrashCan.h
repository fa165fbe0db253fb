#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

class Product;

// Swallows whatever the player carries, item by item, and the trash that staff bring.
class FacilityTrashCan : public FacilityBase {
public:
    // Set by the template.
    Ref<Node> trashCanTransform;
    Ref<ColliderTrigger> trashCanTrigger;
    float tweenProcessTime = 0;
    Ref<Node> glowEffect; // Shown while the cleaning mission is open.
    Ref<Node> staffRallyPoint;

    // With `isGetMoney` a product pays half of its first price. Trash pays its own reward, whoever throws it.
    void PushToTrashCan(Product* product, bool isGetMoney);
    void IdleToTrashCan();

    void OnCleanMissionGetReward();

    void KillCB() override;

private:
    void InitFacility() override;
    void InitTrigger() override;

    void ThrowStep();
    void Refund(const Product& product);

    bool _isPoping = false;
};

} // namespace fizz
