#pragma once

#include "Game/Core/PendingPayout.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// One offer of money for gems: what the mart earns in some time. The money follows the gems after a second, or sooner
// when the offer, the stage or the game ends first.
class MoneyElement : public PendingPayout {
public:
    Ref<CommonButton> buyButton;
    Ref<Label> timeText;

    void RefreshMoney(int time, int payValue);

private:
    void Awake() override;
    void OnDisable() override { Settle(); }

    void ButtonSetting();
    void OnClickBuy();
    void GetTimeRewardMoney();

    int _time = 0;
    int _payValue = 0;
};

// Offers ten and sixty minutes of the mart's revenue.
class PopupMoneyShop : public PopupBase {
public:
    Ref<MoneyElement> money10minElement;
    Ref<MoneyElement> money60minElement;

    void ShowPopup() override;
};

} // namespace fizz
