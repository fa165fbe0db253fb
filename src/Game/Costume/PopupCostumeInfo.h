#pragma once

#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The detail of one costume: an owned one with what can be done with it, or any one by its row, just to look at.
class PopupCostumeInfo : public PopupBase {
public:
    CostumeHeading heading;
    Ref<CostumeSlotElement> costumeSlotElement;
    Ref<Label> costumeLevelText;
    Ref<Label> mainBuffName;
    Ref<Label> mainBeforeBuffValue;
    Ref<Node> mainBuffArrowImage;
    Ref<Label> mainAftherBuffValue;
    CostumeSubBuffs subBuffs;
    Ref<Node> buttonArea;
    Ref<CommonButton> resetButton;
    Ref<CommonButton> equipButton;
    Ref<CommonButton> levelUpButton;
    Ref<Button> infoButton;
    Ref<Node> toolTip;

    void ShowCostumeInfoPopup(const CostumeUserData& costumeUserData, bool isEquiped);
    void ShowCostumeInfoPopup(const CostumeTableData& costumeTableData);
    void ClosePopup() override;

private:
    void InitializePopup() override;

    void Show(const CostumeTableData& row, int level, int nextLevel);
    void SetButtons(bool isOnlyShow);
    void SetCostumeLevelData(const CostumeUserData& costume);
    bool HasNextLevel() const;
    void OnClickEquip();
    void OnClickLevelUp();
    void OnClickReset();

    CostumeUserData _costumeUserData; // Without an id while only a row is shown.
    bool _isEquiped = false;
};

} // namespace fizz
