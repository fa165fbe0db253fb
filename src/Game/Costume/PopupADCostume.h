#pragma once

#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The bank that advertisements fill. Once full it pays one reward a cycle: gems, or before the changeover a costume.
class PopupADCostume : public PopupBase {
public:
    Ref<CostumeSlotElement> costumeItem;
    Ref<ItemSlot> itemSlot;
    Ref<Node> infoText;
    Ref<Image> progressBarImage;
    Ref<Label> progressBarText;
    Ref<Node> remainTimeBubble;
    Ref<Label> remainTimeText;
    Ref<CommonButton> receiveButton;

    void ShowPopup() override;
    void Refresh();

    // For developers.
    void OnClickTestForceRefresh();
    void OnClickTestForceAdd();

private:
    void InitializePopup() override;

    void SetCostume();
    void SetProgressStatus();
    void SetRemainTime();
    Routine ICountRemainTime();
    void OnClickReceiveButton();

    int _costumeIndex = 0;
    bool _isReceiveEnabled = false;
    RoutineHandle _remainTimeCoroutine;
};

} // namespace fizz
