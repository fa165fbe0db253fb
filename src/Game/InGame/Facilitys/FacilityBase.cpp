/*
 * Takes a facility from hidden to offered to bought through SetPurchaseCondition, which also runs
 * the set-up when the facility is purchasable. While it is on offer, the purchase zone drives
 * PaymentStep, which asks the player to pay once it has stood still long enough, and each payment
 * sends a coin from the player to the zone. Subclasses hook in through the virtual steps of
 * InitFacility and through PurchasedCB, and let go of what they hold in KillCB.
 */
#include "Game/InGame/Facilitys/FacilityBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Tween/Tween.h"
#include "Game/Character/Player.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/PurchaseArea.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/FacilityIds.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"

namespace fizz {
namespace {

constexpr int TestProduct = 10112;

constexpr float CoinFlightSeconds = 0.5f;
constexpr float CoinEndScale = 1.2f;
constexpr float ArrowSeconds = 1.5f;
constexpr Vec2 ArrowOverPurchaseZone{0, 2};

} // namespace

Node& FacilityBase::PurchaseTransform() const
{
    return purchaseTrigger ? purchaseTrigger->node() : node();
}

void FacilityBase::SetPurchaseCondition(bool isPurchasable, bool isPurchased, bool isLoad)
{
    _isPurchased = isPurchased;
    node().SetActive(isPurchasable);
    if (purchaseTrigger) {
        purchaseTrigger->node().SetActive(!isPurchased);
    }
    bodyObject->SetActive(isPurchased);
    if (isPurchasable) {
        InitFacility();
    }
    // The footprint blocks the way only for a facility that is both purchasable and purchased, and
    // has no defaultWalkable. While it is merely offered the ground stays open, so the player can
    // reach the purchase zone.
    SetWalkable(!isPurchasable || !isPurchased || defaultWalkable);
    if (!isPurchased) {
        return;
    }

    WorldBubble::Release(purchaseBubble, KEY_PurchaseBubble);
    TutorialManager::Get().ClearTutorial_InGame_Purchase(*this);
    if (facilityType == FacilityType::Farm) {
        TutorialManager::Get().ShowTutorial_InGame(TutorialStep_InGame::Stack, PurchaseTransform());
    }
    PurchasedCB(isLoad);
    // Restoring a saved purchase must not log it or raise the review popup a second time.
    if (!isLoad) {
        LogManager::Log("m_open_machine", {{"layer", std::to_string(StageLevel())}});
        if (stageData.Stage == GameConfig::ReviewPopupStage && StageLevel() == GameConfig::ReviewPopupIndex) {
            PopupManager::Instance()->ShowSpecialPackageReview();
        }
    }
}

void FacilityBase::InitFacility()
{
    if (_isInit) {
        return;
    }
    _player = GameScene::Instance()->player;
    // Leaves _isInit unset, so a later call tries the whole set-up again once there is a player.
    if (!_player) {
        return;
    }
    InitStacker();
    InitTrigger();
    InitProcess();
    // Connected after the subclass steps, and only once thanks to _isInit; repeated calls of
    // SetPurchaseCondition add no further listeners.
    if (purchaseTrigger) {
        purchaseTrigger->onPlayerUpdate.Connect(this, &FacilityBase::PaymentStep);
        purchaseTrigger->onPlayerExit.Connect(this, &FacilityBase::LeavePurchaseZone);
    }
    _isInit = true;
}

void FacilityBase::PurchasedCB(bool isLoad)
{
    if (IsPaidNow(isLoad)) {
        CountMissionAndAny(MissionCategoryType::FACILITIES_OPEN, FacilityId::AsReported(stageData.ValueId1));
    }
}

void FacilityBase::KillCB()
{
    WorldBubble::Release(purchaseBubble, KEY_PurchaseBubble);
}

void FacilityBase::TestStart(int id)
{
    stageData.ValueId1 = id > 0 ? id : TestProduct;
    SetPurchaseCondition(true, true, true);
    SetWalkable(true);
}

// Only standing still counts, so that nobody pays by walking across.
void FacilityBase::PaymentStep()
{
    if (_player->IsMoving()) {
        return;
    }
    const float pretime = GameConfig::Time_Facility_Purchase_Pretime();
    // Dwell is reached only while the player stands still, so walking inside the zone pauses the
    // count and does not reset it; entering or leaving does. Once due, it stays due, and the
    // player is asked to pay in every further step that it stands there.
    const bool isDue = purchaseTrigger->Dwell(pretime);
    if (purchaseArea) {
        // With a pretime of 2 seconds, a timer of 0.5 shows 0.25. Past the pretime the progress is
        // held at 1.
        purchaseArea->SetProgress(isDue ? 1 : purchaseTrigger->timer / pretime);
    }
    if (isDue) {
        _player->TryPurchase(*this, {this, [this](bool hasPaid) {
                                         if (hasPaid) {
                                             MoneyPush(PurchaseTransform(), _player->node());
                                         }
                                     }});
    }
}

void FacilityBase::LeavePurchaseZone()
{
    if (_player) {
        _player->PurchaseExit();
    }
    if (purchaseArea) {
        purchaseArea->SetProgress(0);
    }
}

void FacilityBase::MoneyPush(const Node& endTarget, const Node& startTarget)
{
    Product& coin = Product::MakeCoin(node());
    coin.node().SetPosition(startTarget.Position());
    // One less than the depth opendPositionEvent would give something standing there: a start at y
    // 3 gives z 2.
    coin.node().SetZ(startTarget.Position().y - 1);
    tween::Scale(coin.node(), CoinEndScale, CoinFlightSeconds);
    // The coin is only for show. It returns to its pool on landing and credits nothing.
    tween::Move(coin.node(), endTarget.Position(), CoinFlightSeconds).OnComplete({&coin, &Product::Kill});
}

void FacilityBase::SetPurchaseBubble(const BigInt& remainCost)
{
    if (purchaseBubble) {
        purchaseBubble->SetGuageRemainCost(remainCost);
    }
}

void FacilityBase::SetWalkable(bool isWalkable)
{
    if (navMeshModifier) {
        // The modifier marks ground as blocked, hence the inversion.
        navMeshModifier->SetEnabled(!isWalkable);
    }
}

void FacilityBase::opendPositionEvent()
{
    if (position) {
        position->SetZ(position->Position().y);
    }
}

void FacilityBase::EnableFindLocationArrow()
{
    if (!findLocationArrow || !IsRunning()) {
        return;
    }
    // A bought facility has a place of its own for the arrow; before that the arrow hovers 2 units
    // above the purchase zone.
    findLocationArrow->SetPosition(_isPurchased ? findLocationArrowTransfrom->Position()
                                                : PurchaseTransform().Position() + ArrowOverPurchaseZone);
    // A call during an earlier showing starts the time afresh. Otherwise, with a second call after
    // 1 second, the first routine would hide the arrow only 0.5 seconds later.
    _findLocationArrowRoutine.Stop();
    _findLocationArrowRoutine = StartRoutine(FindLocationArrowProcess());
}

Routine FacilityBase::FindLocationArrowProcess()
{
    findLocationArrow->SetActive(true);
    co_await WaitSeconds(ArrowSeconds);
    findLocationArrow->SetActive(false);
}

void FacilityBase::CountMissionAndAny(MissionCategoryType category, int value)
{
    MissionManager::CountMission(category, value, 1);
    MissionManager::CountMission(category, 0, 1);
}

void FacilityBase::SetPurchaseAreaColor(std::string_view colorKey)
{
    if (purchaseArea) {
        purchaseArea->SetBirdStepColor(ColorManager::GetColor(colorKey));
    }
}

void FacilityBase::SetAnimatorTrigger(std::string_view trigger)
{
    if (processAnimator) {
        processAnimator->SetTrigger(trigger);
    }
}

void FacilityBase::KillProductsAt(const Ref<Node>& holder)
{
    if (holder) {
        for (Product* product : holder->GetAllInChildren<Product>()) {
            product->Kill();
        }
    }
}

} // namespace fizz
