/*
 * Turns the bought gate's purchase zone into a marker: its player listeners go, so standing there
 * pays nothing, its node is switched on, and a bubble is set up on the spot.
 */
#include "Game/InGame/Facilitys/FacilityNextStage.h"

#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/InGame/ColliderTrigger.h"

namespace fizz {

void FacilityNextStage::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    purchaseTrigger->onPlayerUpdate.Clear();
    purchaseTrigger->onPlayerExit.Clear();
    purchaseTrigger->node().SetActive(true);

    purchaseBubble = WorldBubble::Take<PurchaseBubble>(KEY_PurchaseBubble);
    purchaseBubble->InitForNextStage(PurchaseTransform());
}

} // namespace fizz
