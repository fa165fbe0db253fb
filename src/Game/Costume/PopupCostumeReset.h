#pragma once

#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Takes a costume back to level 1 for gems, and returns the cards of its levels.
class PopupCostumeReset : public PopupBase {
public:
    CostumeHeading heading;
    Ref<CostumeSlotElement> targetCostumeSlotElement;
    Ref<CostumeSlotElement> resultCostumeSlotElement;
    Ref<CostumeCardSlotElement> resultCostumeCardSlotElement;
    Ref<CommonButton> costCommonButton;

    void ShowCostumeResetPopup(const CostumeUserData& costumeUserData);

private:
    void Confirm(const CostumeUserData& costume, int price);
};

// Asks yes or no about some cards.
class PopupCostumeWarning : public PopupBase {
public:
    Ref<CostumeCardSlotElement> slotUI;
    Ref<CommonButton> leftButton;
    Ref<CommonButton> rightButton;

    void ShowWarningPopup(int cardidx, int quentity, Callback<bool> onCombineCB);
};

} // namespace fizz
