#include "Game/Shop/Rewards/PopupADReward.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/EffectManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float ShowSeconds = 1.2f;

} // namespace

void PopupADReward::ShowADRewardPopup(int reward)
{
    ShowPopup();
    _owed += reward;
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
    if (!IsAnim() && Pay()) {
        EffectManager::Instance()->EarnGoodsEffect(GoodsType::Dia, 1, *panel);
    }
    PopupBase::OnClickClose();
}

bool PopupADReward::Pay()
{
    return _owed > 0 && UserData::Instance().AddGoods(GoodsType::Dia, std::exchange(_owed, 0));
}

} // namespace fizz
