/*
 * Marks a spot whose trigger opens the in-house popup, and shows a bubble over it while at least
 * one reward is unclaimed. The bubble is taken once, reused on later calls and released in
 * OnDestroy.
 */
#include "Game/InGame/InhouseObject.h"

#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

namespace {

// Both ends are included, so seven rewards are checked.
constexpr int FirstReward = 9990;
constexpr int LastReward = 9996;

} // namespace

void InhouseObject::InitObject()
{
    trigger->onPlayerEnter.ConnectOnce(this, &InhouseObject::ActiveInhouse);
    InhouseBubble();
}

void InhouseObject::InhouseBubble()
{
    if (!_inhouseBubble) {
        _inhouseBubble = WorldBubble::Take<ProductsBubble>(KEY_Product_Bubble_Inhouse);
    }
    _inhouseBubble->node().SetPosition(bubblePos->Position());
    SetActiveInhouse();
}

void InhouseObject::SetActiveInhouse()
{
    // Reads the rewards afresh, so a claim shows only after the next call.
    _inhouseBubble->node().SetActive(RemainReward());
}

void InhouseObject::ActiveInhouse()
{
    PopupManager::Instance()->ShowInhousePopup();
}

bool InhouseObject::RemainReward()
{
    for (int reward = FirstReward; reward <= LastReward; ++reward) {
        if (!UserData::Instance().CheckInhouseReward(reward)) {
            return true;
        }
    }
    return false;
}

void InhouseObject::OnDestroy()
{
    WorldBubble::Release(_inhouseBubble, KEY_Product_Bubble_Inhouse);
}

} // namespace fizz
