#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// Asks a player who has not bought the advertisements away to go online. Nothing opens it at present.
class PopupWifiCheck : public PopupBase {
public:
    Ref<CommonButton> retryButton;
    Ref<CommonButton> noadsButton;

    // Shows only while the game may not go on. The first callback that it is given hears `false` whenever it may.
    void ShowWifiPopup(Callback<bool> cb);

    // Whether the game may go on.
    static bool CheckNetworkStatus();

private:
    void InitializePopup() override;

    void Retry();
    void OfferNoAds();

    Callback<bool> _networkCallback;
};

} // namespace fizz
