/*
 * Sells money for gems in two sizes of time. A purchase takes the gems first, then records the
 * money as owed and pays it after a delay. While it is owed, the offer cannot be bought again.
 */
#include "Game/Shop/Rewards/PopupMoneyShop.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float PaymentDelay = 1;
constexpr int FlyingCoins = 5;

} // namespace

void MoneyElement::Awake()
{
    buyButton->AddListener(this, &MoneyElement::OnClickBuy);
    // Gems can change outside this offer, for example through the other one, so each change checks
    // the price again.
    UserData::Instance().AddGoodsChangeCallback(GoodsType::Dia, this, &MoneyElement::ButtonSetting);
}

void MoneyElement::RefreshMoney(int time, int payValue)
{
    _time = time;
    _payValue = payValue;
    timeText->SetText(GameUtil::ConvertTimeToUnit(time, false, 2));
    buyButton->buttonText->SetText(std::to_string(payValue));
    ButtonSetting();
}

void MoneyElement::ButtonSetting()
{
    const bool isAffordable = UserData::Instance().GetGoods(GoodsType::Dia) >= _payValue;
    // A tap needs both conditions, but the colors follow the price alone, so an offer that waits
    // for its money keeps its enabled look.
    buyButton->SetInteractable(isAffordable && !IsOwed());
    if (isAffordable) {
        buyButton->SetEnableColor();
        buyButton->SetEnableText();
    } else {
        buyButton->SetDisableColor();
        buyButton->SetDisableText();
    }
}

void MoneyElement::OnClickBuy()
{
    // The price is passed as a negative amount, and a false result means that no money follows.
    if (!IsOwed() && UserData::Instance().AddGoods(GoodsType::Dia, -_payValue)) {
        GetTimeRewardMoney();
    }
}

void MoneyElement::GetTimeRewardMoney()
{
    Owe({this, [this] {
             // The amount of this item is a time in seconds, here 600 or 3600.
             UserData::Instance().AddItems(GameConfig::TimeRevenueIndex, _time);
             ButtonSetting();
         }});
    SettleAfter(PaymentDelay);
    // The debt is recorded by now, so this locks the button; the same call in the payout checks it
    // again.
    ButtonSetting();
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins, buyButton->node());
}

void PopupMoneyShop::ShowPopup()
{
    PopupBase::ShowPopup();
    money10minElement->RefreshMoney(10 * 60, int(GameConfig::Time_Money_Shop_10min_PayValue()));
    money60minElement->RefreshMoney(60 * 60, int(GameConfig::Time_Money_Shop_60min_PayValue()));
}

} // namespace fizz
