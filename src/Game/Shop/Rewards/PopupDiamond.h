#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// The offer for a gem that lies on the stage: closing takes that one, an advertisement brings more, and a tap beside
// the popup leaves it lying.
class PopupDiamond : public PopupBase {
public:
    Ref<CommonButton> adsButton;

    void ShowPopup() override;
    void OnClickClose() override { Take(1); }
    void OnClickClose_DimButton();

private:
    void InitializePopup() override;
    void OnClickAds();
    void Take(int gems);

    bool _isSettled = false; // This showing has had its answer.
};

} // namespace fizz
