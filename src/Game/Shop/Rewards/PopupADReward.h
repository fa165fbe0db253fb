#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class PendingPayout;

// The gems for a watched interstitial. It closes by itself, and pays them once however it ends.
class PopupADReward : public PopupBase {
public:
    Ref<Label> rewardText;
    Ref<PendingPayout> payout;

    void ShowADRewardPopup(int reward);

    void OnClickClose() override;

private:
    void OnDisable() override;

    Routine CloseProcess();
};

} // namespace fizz
