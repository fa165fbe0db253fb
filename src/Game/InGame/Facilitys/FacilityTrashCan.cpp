/*
 * Takes products into the can and pays for them. While the player stands in the trigger, ThrowStep
 * pops one product at a time and hands it to PushToTrashCan, which moves it to the can and, on
 * landing, refunds it if asked and discards it. _isPoping links the two: it is set at the throw
 * and cleared at the landing. Apart from this, the can's glow follows the cleaning mission.
 */
#include "Game/InGame/Facilitys/FacilityTrashCan.h"

#include "Game/Character/Player.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void FacilityTrashCan::InitFacility()
{
    FacilityBase::InitFacility();
    // The can glows while the cleaning mission runs, and while its reward waits to be claimed.
    const MissionPtr cleaning = MissionManager::FindStageMission(TutorialMission::Litter);
    if (!cleaning) {
        return;
    }
    switch (cleaning->State()) {
    case MissionState::Progress:
    case MissionState::Reward:
        cleaning->onGetReward.ConnectOnce(this, &FacilityTrashCan::OnCleanMissionGetReward);
        glowEffect->SetActive(true);
        break;
    case MissionState::Complete:
        glowEffect->SetActive(false);
        break;
    default:
        break;
    }
}

void FacilityTrashCan::OnCleanMissionGetReward()
{
    glowEffect->SetActive(false);
}

void FacilityTrashCan::InitTrigger()
{
    if (trashCanTrigger) {
        trashCanTrigger->onPlayerUpdate.Connect(this, &FacilityTrashCan::ThrowStep);
        trashCanTrigger->onPlayerExit.Connect(this, &FacilityTrashCan::IdleToTrashCan);
    }
}

void FacilityTrashCan::KillCB()
{
    FacilityBase::KillCB();
    KillProductsAt(trashCanTransform);
}

void FacilityTrashCan::ThrowStep()
{
    // Dwell comes first in the condition, so it is called on each update, even while an item is
    // still moving.
    if (!trashCanTrigger->Dwell(GameConfig::Time_TrashCan_Pretime()) || _isPoping) {
        return;
    }
    Product* product = _player->productStacker->Pop();
    // Counted at the throw, not at the landing. With nothing to pop, the null goes on to
    // PushToTrashCan, which returns the can to idle.
    if (product) {
        CountMissionAndAny(MissionCategoryType::TRASH_DROP, product->ProductIndex());
    }
    PushToTrashCan(product, true);
}

void FacilityTrashCan::PushToTrashCan(Product* product, bool isGetMoney)
{
    if (!product) {
        IdleToTrashCan();
        return;
    }
    _isPoping = true;
    SetAnimatorTrigger("Process");
    product->HandTo(*trashCanTransform);
    const auto swallow = [this, product, isGetMoney] {
        if (isGetMoney && !product->IsTrash()) {
            // Must come before ThrowAway, as it still reads the product.
            Refund(*product);
        }
        _isPoping = false;
        product->ThrowAway();
    };
    tween::LocalMove(product->node(), {}, tweenProcessTime).OnComplete({this, swallow});
}

void FacilityTrashCan::IdleToTrashCan()
{
    SetAnimatorTrigger("Idle");
}

void FacilityTrashCan::Refund(const Product& product)
{
    // A first price of 7 pays 4 and one of 5 pays 2.
    const BigInt refund = GetRefund(product.ProductIndex());
    UserData& user = UserData::Instance();
    user.AddGoods(GoodsType::Money, refund);
    user.userStageData.SaveInCome(refund);
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, 1, *trashCanTransform);
}

} // namespace fizz
