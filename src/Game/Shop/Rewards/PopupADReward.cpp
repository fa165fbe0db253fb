/*
 * Records a gem reward as owed, shows it, and closes after a short wait. Closing or being
 * disabled, whichever comes first, pays it.
 */
#include "Game/Shop/Rewards/PopupADReward.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/PendingPayout.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float ShowSeconds = 1.2f;

} // namespace

void PopupADReward::ShowADRewardPopup(int reward)
{
    ShowPopup();
    payout->Owe([reward] { UserData::Instance().AddGoods(GoodsType::Dia, reward); });
    rewardText->SetText(Format("X {0}", reward));
    StartRoutine(CloseProcess());
}

Routine PopupADReward::CloseProcess()
{
    co_await WaitSeconds(ShowSeconds);
    OnClickClose();
}

void PopupADReward::OnClickClose()
{
    // A close during an animation leaves the reward owed, for a later close or OnDisable to
    // settle. Gems that OnDisable pays do not fly.
    if (!IsAnim() && payout->IsOwed()) {
        payout->Settle();
        EffectManager::Instance()->EarnGoodsEffect(GoodsType::Dia, 1, *panel);
    }
    PopupBase::OnClickClose();
}

void PopupADReward::OnDisable()
{
    PopupBase::OnDisable();
    payout->Settle();
}

} // namespace fizz
