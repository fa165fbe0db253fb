#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The gems for a watched interstitial. It closes by itself, and pays them once however it ends.
class PopupADReward : public PopupBase {
public:
    Ref<Label> rewardText;

    void ShowADRewardPopup(int reward);

    void OnClickClose() override;

private:
    void OnDisable() override { Pay(); }
    void OnApplicationQuit() override { Pay(); }

    Routine CloseProcess();
    bool Pay();

    int _owed = 0;
};

} // namespace fizz
