/*
 * Runs the opening of the first stage as a chain of mission callbacks. InitProcess waits for the
 * stage to start; StartTutorial then lays out the litter or, if the cleaning mission is no longer
 * open, goes on at once. OnCleanMissionGetReward buys this facility, and CheckThirdTutorial leads
 * from the counter to the boat and the last lesson. Both StartTutorial and CheckThirdTutorial go
 * by the missions' current state, so a restarted game picks up where it stood.
 */
#include "Game/InGame/Facilitys/FacilityTutorial.h"

#include "Engine/Base/Log.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/Opening.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr StageObject::FacilityKey CounterKey{opening::Counter, FacilityType::Counter};
constexpr StageObject::FacilityKey BoatKey{opening::Boat, FacilityType::Farm};

// Null unless it is in the current set and has not been claimed.
MissionPtr OpenMission(int index)
{
    for (const MissionPtr& mission : MissionManager::Instance()->CurrentStageMissionList()) {
        if (mission->MissionData().Index == index && mission->State() != MissionState::Complete) {
            return mission;
        }
    }
    return nullptr;
}

// A piece counts as it is thrown and pays as it lands. A game that ended in between must not leave the player short of
// the first mart.
void PayLostLitter()
{
    UserData& user = UserData::Instance();
    // Only the gap is paid: if the litter is worth 10 in all and 4 is recorded as income, 6 is
    // added.
    const BigInt owed = BigInt(opening::LitterCount * opening::LitterPrice) - user.userStageData.customerIncome;
    if (owed > 0) {
        user.AddGoods(GoodsType::Money, owed);
        user.userStageData.SaveInCome(owed);
    }
}

void ShowLesson(std::string_view key, Ref<Node> target = {})
{
    PopupManager::Instance()->ShowTutorialPopup(key, target, true);
}

} // namespace

void FacilityTutorial::InitProcess()
{
    purchaseTrigger->node().SetActive(false);
    // Without a current stage nothing is connected, and the lessons do not start.
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->onStartStageCallback.Connect(this, &FacilityTutorial::StartTutorial);
    }
}

void FacilityTutorial::StartTutorial()
{
    WorldBubble::Release(purchaseBubble, KEY_PurchaseBubble);
    const MissionPtr cleaning = OpenMission(opening::CleanMission);
    // In both cases all the litter has been thrown, so its full price is due. While the mission is
    // in progress, the litter is laid out again instead.
    if (!cleaning || cleaning->State() == MissionState::Reward) {
        PayLostLitter();
    }
    if (!cleaning) {
        return OnCleanMissionGetReward();
    }
    cleaning->onCompleteMission.Connect(this, &FacilityTutorial::OnCleanMissionGetReward);
    if (cleaning->State() == MissionState::Progress) {
        StageObject::Current()->AddTrash(node().Position(), true);
        StageObject::Current()->AddTrash(trashPosition->Position(), true);
        ShowLesson(KEY_UI_Popup_Tutorial_01);
    }
}

void FacilityTutorial::OnCleanMissionGetReward()
{
    // Comes before the check, as this purchase offers the counter that the check looks for.
    StageObject::Current()->SetPurchasedObject(StageLevel(), true, false, false);
    CheckThirdTutorial();
}

void FacilityTutorial::CheckThirdTutorial()
{
    const StageObject& stage = *StageObject::Current();
    const FacilityBase* counter = stage.FindFacility(CounterKey);
    if (!counter) {
        log::Error("The stage of the lessons has no counter");
        return;
    }
    if (!counter->IsPurchased()) {
        if (const MissionPtr mission = OpenMission(opening::CounterMission)) {
            // Claiming the reward runs this method again; with the counter bought by then, it
            // takes the boat branch.
            mission->onGetReward.ConnectOnce(this, &FacilityTutorial::CheckThirdTutorial);
            if (mission->State() == MissionState::Progress) {
                ShowLesson(KEY_UI_Popup_Tutorial_02, counter->PurchaseTransform());
            }
        }
    } else if (const MissionPtr mission = OpenMission(opening::BoatMission)) {
        const FacilityBase* boat = stage.FindFacility(BoatKey);
        if (!boat) {
            log::Error("The stage of the lessons has no boat");
        } else if (mission->State() == MissionState::Reward) {
            // The reward is already waiting here, so the lesson follows the camera's visit to the
            // boat and not the claim.
            CameraManager::Instance()->AddCameraEvent(boat->node(), {this, &FacilityTutorial::ShowSellingLesson});
        } else {
            mission->onGetReward.ConnectOnce(this, &FacilityTutorial::ShowSellingLesson);
        }
    }
}

void FacilityTutorial::ShowSellingLesson()
{
    ShowLesson(KEY_UI_Popup_Tutorial_03);
}

} // namespace fizz
