#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/UI/Buttons/ButtonBase.h"

namespace fizz {

class Label;
class PendingPayout;
class Slider;

// Offers some of the stage's revenue for an advertisement, until its gauge has run down.
class BonusMoneyButton : public ButtonBase {
public:
    // Set by the template.
    Ref<Slider> slider;
    Ref<Label> rewardMoneyText;
    Ref<Label> timeText;
    Ref<PendingPayout> payout; // On the HUD, so that it pays whether or not the button still shows.

    // One offer. It ends when the gauge is empty, or the money has been paid.
    Routine BonusMoneyRoutine();
    bool IsGetRewardMoney() const { return _isGetRewardMoney; }
    // Withdraws the offer, and hides the button.
    void Reset();

    // The request for the advertisement, and its success.
    void GetRewardMoney();
    void GetTimeRewardMoney();

private:
    void Awake() override;

    BigInt _rewardMoney;
    bool _isGetRewardMoney = false;
};

} // namespace fizz
