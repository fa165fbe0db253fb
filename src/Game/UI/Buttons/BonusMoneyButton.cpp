/*
 * Runs one offer: it prices the stage's revenue, lets the gauge run down, and waits for either its
 * end or a paid reward. A watched advertisement sets _isGetRewardMoney, sends coins flying and
 * leaves the sum owed with payout, which is told to settle after the flight.
 */
#include "Game/UI/Buttons/BonusMoneyButton.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Slider.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PendingPayout.h"
#include "Game/InGame/StageObject.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Text/Common.h"
#include "Game/UI/Common/LocalizedTime.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

#include <cmath>

namespace fizz {
namespace {

constexpr int FlyingCoins = 5;
constexpr float FlightSeconds = 1;

int RevenueSeconds()
{
    return int(GameConfig::Bonus_Money_Reward_Time());
}

BigInt PresentReward()
{
    const Ref<StageObject> stage = StageObject::Current();
    // Without a stage the reward is 0.
    return stage ? stage->GetTimeRevenue(RevenueSeconds()) : 0;
}

} // namespace

void BonusMoneyButton::Awake()
{
    ButtonBase::Awake();
    onClick.Connect(this, &BonusMoneyButton::GetRewardMoney);
}

Routine BonusMoneyButton::BonusMoneyRoutine()
{
    _isGetRewardMoney = false;
    _rewardMoney = PresentReward();
    rewardMoneyText->SetText(GameUtil::ConvertNumberToShort(_rewardMoney));
    LocalizedTime::Show(*timeText, RevenueSeconds(), 2);
    SetButtonInteractable(true);

    slider->SetValue(1);
    const auto show = [this](float value) { slider->SetValue(value); };
    // Tied to this button, so that Reset can end it by target. The time is cut to whole seconds:
    // 30.7 runs for 30.
    const Tween gauge =
        tween::Value(*this, 1.f, 0.f, std::trunc(GameConfig::Bonus_Money_Time()), show).SetEase(Ease::Linear);
    // Before the reward is won, the end of the gauge ends the offer; after that the gauge no
    // longer counts, and the wait lasts until payout owes nothing.
    co_await WaitUntil([this, gauge] { return _isGetRewardMoney ? !payout->IsOwed() : !gauge.IsActive(); });
}

void BonusMoneyButton::Reset()
{
    tween::Kill(*this);
    SetButtonInteractable(false);
    node().SetActive(false);
}

void BonusMoneyButton::GetRewardMoney()
{
    TEMP_AD::ShowRewardAD(RecordBuffType::bonus_money, RecordBuffType_Kenro::bonus_money,
                          {this, &BonusMoneyButton::GetTimeRewardMoney},
                          [] { UIManager::Instance()->ShowToastMessage(Text::AdFailed); });
}

void BonusMoneyButton::GetTimeRewardMoney()
{
    // A repeated success for the same offer stops here, so it pays once.
    if (std::exchange(_isGetRewardMoney, true)) {
        return;
    }
    SetButtonInteractable(false);
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins, node());
    // An offer that was made before anything was on sale is priced again.
    payout->Owe([offered = _rewardMoney] {
        // The amount was copied into the lambda, since the next offer overwrites _rewardMoney.
        UserData::Instance().AddGoods(GoodsType::Money, offered > 0 ? offered : PresentReward());
    });
    payout->SettleAfter(FlightSeconds);
}

} // namespace fizz
